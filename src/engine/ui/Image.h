#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

// A graphic that shows a sprite (or a plain colour rectangle without one).
//
// Type Simple stretches the sprite over the rectangle (keeping its aspect
// inside it with PreserveAspect); Sliced keeps the sprite's borders unscaled
// and stretches the middle; Filled shows a part of it by FillAmount (0..1),
// growing Horizontal or Vertical from FillOrigin (0 left/bottom, 1
// right/top), or Radial360 around the centre from FillOrigin (0 bottom, 1
// right, 2 top, 3 left) in the FillClockwise direction, Radial180 around the
// middle of an edge (FillOrigin 0 bottom, 1 left, 2 top, 3 right) and
// Radial90 around a corner (0 bottom left, 1 top left, 2 top right, 3
// bottom right). Tiled repeats the sprite at its own size in UI units from
// the bottom-left corner, cutting the last row and column. The drawing is
// the renderer's; the image's layout size is its sprite's.
//
// OverrideSprite, set by a selectable's sprite swap, is shown instead of
// Sprite while set.
class Image : public Graphic, public ILayoutElement {
public:
    Image() : Graphic(GraphicKind::Image) {}

    enum class ImageType { Simple, Sliced, Filled, Tiled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<const engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
    const std::shared_ptr<const engine::Sprite>& OverrideSprite() const { return m_override; }
    void SetOverrideSprite(std::shared_ptr<const engine::Sprite> sprite);
    // OverrideSprite when set, else Sprite (may be null).
    const std::shared_ptr<const engine::Sprite>& ActiveSprite() const;

    ImageType Type() const { return m_type; }
    void SetType(ImageType type);
    // (Named GetFillMethod because FillMethod is the enum.)
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) {
        m_fillMethod = method;
        GeometryChanged();
    }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) {
        m_fillOrigin = origin;
        GeometryChanged();
    }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) {
        m_fillClockwise = clockwise;
        GeometryChanged();
    }
    // Clamped to 0..1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) {
        m_preserveAspect = value;
        GeometryChanged();
    }
    // Rises with every change of sprite, type or fill settings (the mesh's
    // inputs besides the rectangle).
    uint64_t GeometryVersion() const { return m_geometryVersion; }

    // Sprite pixels per UI unit: the sprite's pixels per unit over the
    // canvas's reference pixels per unit (1 without a sprite).
    float PixelsPerUnit() const;
    // Sets the rectangle to the active sprite's size in UI units (sprite
    // pixels x reference pixels per unit / sprite pixels per unit), with
    // AnchorMax = AnchorMin. Does nothing without a sprite or when its
    // image cannot be read.
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return PreferredSize(0); }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return PreferredSize(1); }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    void GeometryChanged() {
        ++m_geometryVersion;
        NoteOwnVisualChange();
    }

private:
    float PreferredSize(int axis) const;

    std::shared_ptr<const engine::Sprite> m_sprite;
    std::shared_ptr<const engine::Sprite> m_override;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1;
    bool m_preserveAspect = false;
    uint64_t m_geometryVersion = 0;
};

}  // namespace engine
