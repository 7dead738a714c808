#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class Sprite;

// A sprite placed in the world, outside any canvas: drawn by every enabled
// camera whose CullingMask holds its Layer, at its object's transform (the
// sprite's pivot at the object's position, one world unit per
// PixelsPerUnit pixels of the sprite, scaled and turned with the object),
// tinted by Color. Without a sprite, or with one whose image cannot be
// read, it draws nothing.
//
// Among the sprites one camera draws, a lower SortingOrder is drawn first
// (behind); within one order the camera's transparency sort decides (see
// Camera::TransparencySortMode): the sprite farther along the sort is drawn
// first, so that it lies behind the nearer one. Headless, DrawOrder gives
// that order as state; the SDL renderer draws it onto the screen or into
// the camera's TargetTexture, before the camera's canvases.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
    engine::Color Color() const { return m_color; }
    void SetColor(engine::Color color);
    int32_t SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t order);
    // 0..31; outside that range it is clamped.
    int32_t Layer() const { return m_layer; }
    void SetLayer(int32_t layer);

    // The sprite's size in world units before the object's scale (its
    // pixels over its pixels per unit); (0, 0) without a readable sprite.
    Vector2 LocalSize() const;
    // The four world corners (bottom left, top left, top right, bottom
    // right); all at the object's position without a readable sprite.
    std::vector<Vector3> WorldCorners() const;

    // The enabled sprites on active objects that camera draws, in the order
    // it draws them (first is behind). Owned by their objects.
    static std::vector<const SpriteRenderer*> DrawOrder(const Camera& camera);
    // Rises with every change of any sprite renderer's drawing (sprite,
    // colour, order, layer, enabling), for renderers that keep frames.
    static uint64_t ChangeCount() { return s_changes; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    static void NoteChange() { ++s_changes; }

    std::shared_ptr<const engine::Sprite> m_sprite;
    engine::Color m_color{1, 1, 1, 1};
    int32_t m_sortingOrder = 0;
    int32_t m_layer = 0;
    inline static uint64_t s_changes = 0;
};

}  // namespace engine
