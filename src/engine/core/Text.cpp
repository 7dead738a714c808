/*
 * Reads UTF-8 text by code points or UTF-16 units, with a few small formatting helpers at the end.
 * DecodeOne is the single decoder: decoding, sanitising, measuring and cutting all loop over it,
 * so they agree on where a code point ends and how many U+FFFD a broken sequence gives. It
 * advances by at least one byte per call, which is what ends those loops. Ill-formed input raises
 * no error; it becomes U+FFFD.
 */
#include "engine/core/Text.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at s[i] and advances i past it; an ill-formed
// subsequence yields U+FFFD and advances past the maximal subpart only, so
// that the byte which broke it starts the next read.
char32_t DecodeOne(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;

    int more = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // The lead byte fixes the length and supplies the top bits; each later byte adds six. C3 A9
    // gives 3, then (3 << 6) | 0x29 = U+00E9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;  // overlong
        if (lead == 0xED)
            high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;  // overlong
        if (lead == 0xF4)
            high = 0x8F;  // above U+10FFFF
    } else {
        return kReplacement;  // continuation byte, C0, C1, F5..FF
    }

    for (int k = 0; k < more; ++k) {
        if (i >= s.size())
            return kReplacement;
        const unsigned char b = byte(i);
        const unsigned char lo = k == 0 ? low : 0x80;
        const unsigned char hi = k == 0 ? high : 0xBF;
        // Returns without advancing past b. E2 82 41 therefore gives one U+FFFD and then "A", so a
        // broken sequence does not swallow the character after it.
        if (b < lo || b > hi)
            return kReplacement;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Code points above U+FFFF take a surrogate pair in UTF-16.
int32_t Utf16Units(char32_t cp) {
    return cp > 0xFFFF ? 2 : 1;
}

}  // namespace

std::u32string Utf8Decode(std::string_view s) {
    std::u32string out;
    // Enough for any input, as each code point uses up at least one byte.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();)
        out.push_back(DecodeOne(s, i));
    return out;
}

// Well-formed text comes back unchanged. The result can be longer than the input, since a single
// bad byte becomes the three bytes of U+FFFD.
std::string Utf8Sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();)
        AppendUtf8(out, DecodeOne(s, i));
    return out;
}

int32_t Utf16Length(std::string_view s) {
    int64_t units = 0;
    for (std::size_t i = 0; i < s.size();)
        units += Utf16Units(DecodeOne(s, i));
    // Counted in 64 bits and capped, so a huge text cannot wrap to a negative length.
    return static_cast<int32_t>(std::min<int64_t>(units, INT32_MAX));
}

std::string Utf16Substr(std::string_view s, int32_t start, int32_t count) {
    std::string out;
    if (count <= 0)
        return out;
    // A negative start moves to 0 without shortening count: start -2 with count 3 gives the first
    // three units.
    const int64_t begin = std::max<int32_t>(start, 0);
    // Added in 64 bits, so a count of INT32_MAX meaning "the rest" does not overflow.
    const int64_t end = begin + count;
    int64_t unit = 0;  // index of the code point's first unit
    for (std::size_t i = 0; i < s.size() && unit < end;) {
        const char32_t cp = DecodeOne(s, i);
        const int32_t units = Utf16Units(cp);
        const int64_t next = unit + units;
        if (next > begin) {
            // For "a", U+1F600, "b" the pair fills units 1 and 2. Start 0 with count 2 ends inside
            // it, and start 2 cuts off its first half; both give U+FFFD in its place.
            if (units == 2 && (unit < begin || next > end)) {
                AppendUtf8(out, kReplacement);  // only one half of the pair is inside
            } else {
                AppendUtf8(out, cp);
            }
        }
        unit = next;
    }
    return out;
}

// True for empty text. Ill-formed bytes decode to U+FFFD, which is not white space, so they make
// it false.
bool IsEmptyOrWhiteSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (!IsWhiteSpace(byte))
                return false;
            ++i;
            continue;
        }
        // An ASCII byte never continues a sequence, so a run of other bytes
        // decodes the same on its own as within the whole text.
        std::size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80)
            ++end;
        for (char32_t c : Utf8Decode(text.substr(i, end - i))) {
            if (!IsWhiteSpace(c))
                return false;
        }
        i = end;
    }
    return true;
}

bool IsWhiteSpace(char32_t c) {
    if (c >= 0x09 && c <= 0x0D)
        return true;
    if (c < 0x80)
        return c == 0x20;
    switch (c) {
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// ASCII white space only: a no-break space (U+00A0) is not blank here, though IsWhiteSpace accepts
// it.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

std::string LowerHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        // High half first, so 0x0A gives "0a" and every byte takes two digits.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine
