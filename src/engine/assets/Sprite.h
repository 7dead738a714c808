#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture;

// A sprite: a rectangle of an image with a pivot (a fraction of the
// rectangle's size), a border (left/bottom/right/top, in pixels) and pixels
// per unit. Two kinds exist:
// - a record of an image file (catalogue entries, resources): File() names
//   the file, which the renderer decodes itself; Texture() is null;
// - a sprite of a decoded texture (Create; bundles, the content host): it
//   shares the texture, and File() is empty.
class Sprite {
public:
    static constexpr const char* TypeName = "Sprite";

    Sprite(std::filesystem::path file, Vector2 pivot, std::array<float, 4> border,
           float pixelsPerUnit)
        : m_file(std::move(file)),
          m_pivot(pivot),
          m_border(border),
          m_pixelsPerUnit(pixelsPerUnit) {}
    // Prefer Create, which checks the rectangle.
    Sprite(std::shared_ptr<const engine::Texture> texture, engine::Rect rect, Vector2 pivot,
           std::array<float, 4> border = {0, 0, 0, 0}, float pixelsPerUnit = 100);

    // A sprite of `rect` (in pixels of the texture) with `pivot`. Null, with
    // an Error line, when the texture is null or empty, or the rectangle has
    // no area or does not lie within the texture. The sprite shares the
    // texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const engine::Texture> texture,
                                          engine::Rect rect, Vector2 pivot);

    const std::filesystem::path& File() const { return m_file; }
    // The decoded texture, or null for a file record.
    const std::shared_ptr<const engine::Texture>& Texture() const { return m_texture; }
    // The rectangle within the texture (0 x 0 for a file record).
    const engine::Rect& Rect() const { return m_rect; }
    Vector2 Pivot() const { return m_pivot; }
    const std::array<float, 4>& Border() const { return m_border; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // The name it was made under (a bundle's asset name); empty otherwise.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::filesystem::path m_file;
    std::shared_ptr<const engine::Texture> m_texture;
    engine::Rect m_rect;
    Vector2 m_pivot;
    std::array<float, 4> m_border;
    float m_pixelsPerUnit;
    std::string m_name;
};

}  // namespace engine
