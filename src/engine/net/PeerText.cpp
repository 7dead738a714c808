#include "engine/net/PeerText.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

const char kHex[] = "0123456789ABCDEF";

// The length of the well-formed UTF-8 sequence at text[at], or 0 when the
// byte there does not start one (overlong forms, surrogates and values over
// U+10FFFF are ill-formed).
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    const auto continuation = [&](size_t i, uint8_t low = 0x80, uint8_t high = 0xBF) {
        return at + i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const uint8_t lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
        const uint8_t high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
        const uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// U+2028, U+2029 (line and paragraph separators, which some viewers break
// the line at) and the bidirectional embeddings, overrides and isolates
// U+202A..U+202E and U+2066..U+2069 (which make a line read otherwise than
// it is written): the code point of the three-byte sequence at text[at], or
// 0 for any other.
uint32_t SeparatorOrBidiControl(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    if (byte(0) != 0xE2)
        return 0;
    const uint32_t code = 0x2000u | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    if ((code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069))
        return code;
    return 0;
}

std::string ByteEscape(uint8_t b) {
    return std::string("\\x") + kHex[b >> 4] + kHex[b & 15];
}

}  // namespace

std::string PeerText::ForLog(std::string_view text, size_t maxBytes) {
    return ForLog(text, maxBytes, text.size());
}

std::string PeerText::ForLog(std::string_view text, size_t maxBytes, size_t bytesInAll) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes));
    size_t at = 0;
    while (at < text.size()) {
        const auto b = static_cast<uint8_t>(text[at]);
        std::string token;
        size_t length = SequenceLength(text, at);
        if (length == 0) {
            token = ByteEscape(b);
            length = 1;
        } else if (b == '\n') {
            token = "\\n";
        } else if (b == '\r') {
            token = "\\r";
        } else if (b == '\t') {
            token = "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            token = ByteEscape(b);
        } else if (length == 2 && b == 0xC2 && static_cast<uint8_t>(text[at + 1]) < 0xA0) {
            // U+0080..U+009F: C1 controls, which some terminals obey.
            const auto c = static_cast<uint8_t>(text[at + 1]);
            token = std::string("\\u00") + kHex[c >> 4] + kHex[c & 15];
        } else if (const uint32_t code = length == 3 ? SeparatorOrBidiControl(text, at) : 0;
                   code != 0) {
            token = std::string("\\u") + kHex[(code >> 12) & 15] + kHex[(code >> 8) & 15] +
                    kHex[(code >> 4) & 15] + kHex[code & 15];
        } else {
            token.assign(text.substr(at, length));
        }
        if (out.size() + token.size() > maxBytes) {
            out += "\xE2\x80\xA6 (" + std::to_string(bytesInAll) + " bytes in all)";
            return out;
        }
        out += token;
        at += length;
    }
    return out;
}

}  // namespace engine
