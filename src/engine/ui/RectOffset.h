#pragma once

#include <cstdint>

namespace engine {

// Padding inside a rectangle, in pixels. A plain value type.
struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    constexpr int32_t Horizontal() const { return left + right; }
    constexpr int32_t Vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
