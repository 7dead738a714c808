#pragma once

namespace engine {

// One of the nine alignments of a text or of a layout group's children,
// row by row from the top.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The horizontal part: 0 left, 0.5 centre, 1 right.
inline float HorizontalAlignmentOf(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// The vertical part measured from the top: 0 upper, 0.5 middle, 1 lower.
inline float VerticalAlignmentFromTopOf(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
