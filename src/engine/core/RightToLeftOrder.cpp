/*
 * Sorts code points into kinds by range, then cuts a line's kinds into blocks that cover every
 * unit once, without gaps or overlap; a unit outside a left-to-right run gets a block of its own.
 */
#include "engine/core/RightToLeftOrder.h"

namespace engine {

RightToLeftOrder::Kind RightToLeftOrder::KindOf(char32_t c) {
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return Kind::RightToLeft;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
        (c >= 0xC0 && c < 0x0590 && c != 0xD7 && c != 0xF7))
        return Kind::LeftToRight;
    return Kind::Neutral;
}

std::vector<RightToLeftOrder::Block> RightToLeftOrder::Blocks(const std::vector<Kind>& kinds) {
    std::vector<Block> blocks;
    std::size_t i = 0;
    while (i < kinds.size()) {
        std::size_t last = i;
        // A run goes on through neutrals up to its last left-to-right unit.
        if (kinds[i] == Kind::LeftToRight) {
            // Kinds L, N, L, N, R give [0,3), [3,4), [4,5): the neutral after the last letter is
            // not drawn into the run.
            for (std::size_t k = i + 1; k < kinds.size() && kinds[k] != Kind::RightToLeft; ++k) {
                if (kinds[k] == Kind::LeftToRight)
                    last = k;
            }
        }
        blocks.push_back({i, last + 1});
        i = last + 1;
    }
    return blocks;
}

}  // namespace engine
