#include "engine/localisation/RightToLeftText.h"

#include <vector>

#include "engine/core/RightToLeftOrder.h"
#include "engine/core/Text.h"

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

}  // namespace

std::string RightToLeftText::ToDisplayOrder(std::string_view text) {
    // Units: one character each (a byte that starts no whole sequence is one
    // neutral unit), ordered by the engine's right-to-left rule.
    std::vector<std::string_view> units;
    std::vector<RightToLeftOrder::Kind> kinds;
    size_t i = 0;
    while (i < text.size()) {
        const size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        bool whole = i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        const size_t end = whole ? i + length : i + 1;
        const std::u32string decoded = whole ? Utf8Decode(text.substr(i, end - i)) : U"";
        kinds.push_back(decoded.size() == 1 ? RightToLeftOrder::KindOf(decoded[0])
                                            : RightToLeftOrder::Kind::Neutral);
        units.push_back(text.substr(i, end - i));
        i = end;
    }
    std::string out;
    out.reserve(text.size());
    const std::vector<RightToLeftOrder::Block> blocks = RightToLeftOrder::Blocks(kinds);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        for (size_t k = block->begin; k < block->end; ++k)
            out += units[k];
    }
    return out;
}

}  // namespace engine
