#include "engine/localisation/RightToLeftText.h"

#include <vector>

namespace engine {

namespace {

// The byte length of the UTF-8 sequence that starts with lead (1 for a byte
// that cannot start one).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string RightToLeftText::ToDisplayOrder(std::string_view text) {
    // Units that move as a whole: one character, or one run of digits.
    std::vector<std::string_view> units;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        if (IsDigit(text[i])) {
            while (end < text.size() && IsDigit(text[end]))
                ++end;
        } else {
            const size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
            bool whole = i + length <= text.size();
            for (size_t k = 1; whole && k < length; ++k)
                whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            end = whole ? i + length : i + 1;
        }
        units.push_back(text.substr(i, end - i));
        i = end;
    }
    std::string out;
    out.reserve(text.size());
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        out += *it;
    return out;
}

}  // namespace engine
