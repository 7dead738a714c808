/*
 * Stores which sprite an image shows and how, and turns the sprite's pixel size into UI units for
 * layout. Setters that can alter the mesh call GeometryChanged, and those that can alter the
 * preferred size also call SetLayoutDirty. PreferredSize and SetNativeSize both divide pixels by
 * PixelsPerUnit and read the sprite through ActiveSprite, so an override counts for size as well
 * as looks.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteMetrics.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (sprite == m_sprite)
        return;
    m_sprite = std::move(sprite);
    GeometryChanged();
    SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (sprite == m_override)
        return;
    m_override = std::move(sprite);
    GeometryChanged();
    SetLayoutDirty();
}

const std::shared_ptr<const engine::Sprite>& Image::ActiveSprite() const {
    return m_override ? m_override : m_sprite;
}

void Image::SetType(ImageType type) {
    m_type = type;
    GeometryChanged();
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
    // The preferred size does not depend on the fill, so layout is left alone.
    GeometryChanged();
}

float Image::PixelsPerUnit() const {
    const auto& sprite = ActiveSprite();
    if (!sprite || sprite->PixelsPerUnit() <= 0)
        return 1;
    const engine::Canvas* canvas = Canvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100;
    // A sprite with 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels take
    // 32 units.
    return sprite->PixelsPerUnit() / reference;
}

float Image::PreferredSize(int axis) const {
    const auto& sprite = ActiveSprite();
    if (!sprite)
        return 0;
    if (m_type == ImageType::Sliced) {
        // Border is left, bottom, right, top.
        const auto& b = sprite->Border();
        const float borders = axis == 0 ? b[0] + b[2] : b[1] + b[3];
        return borders / PixelsPerUnit();
    }
    const std::optional<Vector2> pixels = SpriteMetrics::PixelSize(*sprite);
    if (!pixels)
        return 0;
    return (axis == 0 ? pixels->x : pixels->y) / PixelsPerUnit();
}

void Image::SetNativeSize() {
    const auto& sprite = ActiveSprite();
    engine::RectTransform* rect = RectTransform();
    if (!sprite || !rect)
        return;
    const std::optional<Vector2> pixels = SpriteMetrics::PixelSize(*sprite);
    if (!pixels)
        return;
    const float ppu = PixelsPerUnit();
    // With both anchors at one point the size delta is the size itself, not an addition to the
    // parent's stretch.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({pixels->x / ppu, pixels->y / ppu});
    SetLayoutDirty();
}

}  // namespace engine
