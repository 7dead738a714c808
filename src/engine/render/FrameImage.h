#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The pixels of one drawn frame, 8-bit RGBA, rows from the top. A plain
// value type (tests read it; Snapshot writes it as PNG).
struct FrameImage {
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // width x height, row after row from the top

    // The pixel at screen point (x, y) with the origin at the bottom left
    // and y up, as the engine counts; a transparent black pixel outside.
    Pixel At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return {};
        return pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace engine
