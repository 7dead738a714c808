/*
 * Builds sprites that share a decoded texture: Create checks the texture, then the rectangle
 * against its size, and only then calls the constructor, which checks nothing itself.
 */
#include "engine/assets/Sprite.h"

#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"

namespace engine {

// Leaves m_file and m_name empty.
Sprite::Sprite(std::shared_ptr<const engine::Texture> texture, engine::Rect rect, Vector2 pivot,
               std::array<float, 4> border, float pixelsPerUnit)
    : m_texture(std::move(texture)),
      m_rect(rect),
      m_pivot(pivot),
      m_border(border),
      m_pixelsPerUnit(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const engine::Texture> texture,
                                       engine::Rect rect, Vector2 pivot) {
    if (!texture || texture->Width() < 1 || texture->Height() < 1) {
        Log::Error("Sprite::Create: no texture, or an empty one");
        return nullptr;
    }
    // Touching the far edge is allowed: on a texture 64 wide, x 48 with width 16 passes and width
    // 17 fails. The test states what must hold, so a NaN coordinate fails it too.
    const bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                        rect.x + rect.width <= static_cast<float>(texture->Width()) &&
                        rect.y + rect.height <= static_cast<float>(texture->Height());
    if (!inside) {
        Log::Error("Sprite::Create: rectangle (" + std::to_string(rect.x) + ", " +
                   std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
                   std::to_string(rect.height) + ") does not lie within the " +
                   std::to_string(texture->Width()) + " x " + std::to_string(texture->Height()) +
                   " texture");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot);
}

}  // namespace engine
