#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The engine's one rule for drawing a right-to-left line (the text
// component's right-to-left lines and RightToLeftText both follow it): a
// small rule of our own, not the Unicode bidirectional algorithm. Read in
// logical order, each unit takes the next place to the left, except that a
// run of left-to-right letters and digits, with the neutral units between
// them, keeps its own order as one block. Brackets are not mirrored.
class RightToLeftOrder {
public:
    RightToLeftOrder() = delete;

    // What a unit is to the rule. A unit that is no character (a sprite)
    // counts as RightToLeft: it stands alone and ends a run.
    enum class Kind { RightToLeft, LeftToRight, Neutral };

    // Hebrew, Arabic and the scripts between them (U+0590..U+08FF) and their
    // presentation forms are right to left; digits, Latin, Greek and Cyrillic
    // letters (not the signs x and /) are left to right; the rest is neutral.
    static Kind KindOf(char32_t codePoint);

    // Units [begin, end) that move as one block, in their own order.
    struct Block {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    // The units of these kinds (in logical order) as blocks in reading
    // order: the first block is drawn rightmost, the last leftmost.
    static std::vector<Block> Blocks(const std::vector<Kind>& kinds);
};

}  // namespace engine
