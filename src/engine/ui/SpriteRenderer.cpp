/*
 * Holds what a world-space sprite looks like, works out its size and corners, and lists the
 * sprites a camera draws, in order. Enabling adds a renderer to the world's UiRegistry and
 * disabling removes it; DrawOrder reads that registry, filters it and sorts what is left. Setters
 * call NoteChange only when the stored value really changes.
 */
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteMetrics.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (m_sprite == sprite)
        return;
    m_sprite = std::move(sprite);
    NoteChange();
}

void SpriteRenderer::SetColor(engine::Color color) {
    if (m_color == color)
        return;
    m_color = color;
    NoteChange();
}

void SpriteRenderer::SetSortingOrder(int32_t order) {
    if (m_sortingOrder == order)
        return;
    m_sortingOrder = order;
    NoteChange();
}

void SpriteRenderer::SetLayer(int32_t layer) {
    // DrawOrder shifts a 32-bit one by the layer, so it must stay in 0..31. Clamping comes before
    // the comparison: asking for 40 on layer 31 is no change.
    layer = std::clamp(layer, 0, 31);
    if (m_layer == layer)
        return;
    m_layer = layer;
    NoteChange();
}

Vector2 SpriteRenderer::LocalSize() const {
    // Also guards the division below. As an example, 200 x 100 pixels at 100 pixels per unit make
    // 2 x 1 units.
    if (!m_sprite || m_sprite->PixelsPerUnit() <= 0)
        return {0, 0};
    const std::optional<Vector2> pixels = SpriteMetrics::PixelSize(*m_sprite);
    if (!pixels)
        return {0, 0};
    return {pixels->x / m_sprite->PixelsPerUnit(), pixels->y / m_sprite->PixelsPerUnit()};
}

std::vector<Vector3> SpriteRenderer::WorldCorners() const {
    const Vector2 size = LocalSize();
    const Vector2 pivot = m_sprite ? m_sprite->Pivot() : Vector2{0, 0};
    // The pivot is a fraction of the size and lands on the local origin: a width of 2 with pivot
    // 0.25 runs from -0.5 to 1.5. Without a sprite the size is zero and all four corners coincide.
    const float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
    const engine::Transform& t = Transform();
    // Goes round the outline from the minimum corner, up the y side first, so neighbours in the
    // list share an edge.
    return {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0, y1, 0}),
            t.TransformPoint({x1, y1, 0}), t.TransformPoint({x1, y0, 0})};
}

std::vector<const SpriteRenderer*> SpriteRenderer::DrawOrder(const Camera& camera) {
    std::vector<const SpriteRenderer*> order;
    if (!World::HasCurrent())
        return order;
    UiRegistry* registry = World::Current().FindSystem<UiRegistry>();
    if (!registry)
        return order;
    struct Keyed {
        const SpriteRenderer* sprite;
        float key;
    };
    std::vector<Keyed> keyed;
    for (SpriteRenderer* sprite : registry->SpriteRenderers()) {
        if (!sprite->IsEnabled() || !sprite->GameObject().ActiveInHierarchy() || !sprite->m_sprite)
            continue;
        if ((camera.CullingMask() & (1u << static_cast<uint32_t>(sprite->m_layer))) == 0)
            continue;
        // The key is computed once per sprite here, so the sort compares stored numbers instead of
        // asking the camera at each comparison.
        keyed.push_back({sprite, camera.TransparencySortKey(sprite->Transform().Position())});
    }
    // Stable: sprites that tie keep their enable order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Sorting order decides first, lower values earlier in the list; the camera's key only
        // separates equals, larger keys first.
        if (a.sprite->m_sortingOrder != b.sprite->m_sortingOrder)
            return a.sprite->m_sortingOrder < b.sprite->m_sortingOrder;
        return a.key > b.key;
    });
    order.reserve(keyed.size());
    for (const Keyed& k : keyed)
        order.push_back(k.sprite);
    return order;
}

void SpriteRenderer::Enabled() {
    // Registration order matters: it is what DrawOrder falls back on when both order and key tie.
    World::Current().System<UiRegistry>().Add(*this);
    NoteChange();
}

void SpriteRenderer::Disabled() {
    World::Current().System<UiRegistry>().Remove(*this);
    NoteChange();
}

}  // namespace engine
