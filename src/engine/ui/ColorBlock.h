#pragma once

#include "engine/core/Color.h"

namespace engine {

// The tints of a selectable's colour transition, one per state. The chosen
// tint times ColorMultiplier multiplies the target graphic's colour. A plain
// value type.
struct ColorBlock {
    Color NormalColor{1, 1, 1, 1};
    Color HighlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color PressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color SelectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color DisabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float ColorMultiplier = 1;
    // Seconds; the tint is applied at once until tweened transitions exist.
    float FadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace engine
