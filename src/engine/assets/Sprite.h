#pragma once

#include <array>
#include <filesystem>
#include <utility>

#include "engine/core/Vector2.h"

namespace engine {

// A sprite: its image file and the metadata the catalogue gives it (pivot as
// a fraction of the size, border left/bottom/right/top in pixels, pixels per
// unit). The image is decoded by the renderer, not here.
class Sprite {
public:
    static constexpr const char* TypeName = "Sprite";

    Sprite(std::filesystem::path file, Vector2 pivot, std::array<float, 4> border,
           float pixelsPerUnit)
        : m_file(std::move(file)),
          m_pivot(pivot),
          m_border(border),
          m_pixelsPerUnit(pixelsPerUnit) {}

    const std::filesystem::path& File() const { return m_file; }
    Vector2 Pivot() const { return m_pivot; }
    const std::array<float, 4>& Border() const { return m_border; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    std::filesystem::path m_file;
    Vector2 m_pivot;
    std::array<float, 4> m_border;
    float m_pixelsPerUnit;
};

}  // namespace engine
