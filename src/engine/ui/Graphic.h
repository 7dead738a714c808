#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything drawn on a canvas (Image, Text). A graphic fills its
// object's RectTransform; its object needs one.
//
// Color is the authored colour. TintColor is set by a selectable's colour
// transition and multiplies it, so the transition never loses the authored
// colour; DrawColor adds the alpha of enclosing CanvasGroups.
//
// With RaycastTarget on, an enabled graphic on an active object is hit by
// pointer presses inside its rectangle, whatever its alpha: a transparent
// graphic blocks input to what lies below it.
class Graphic : public Component {
public:
    engine::Color Color() const { return m_color; }
    void SetColor(engine::Color color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    engine::Color TintColor() const { return m_tint; }
    void SetTintColor(engine::Color tint) { m_tint = tint; }
    // Color x TintColor, alpha times the enclosing groups' alpha.
    engine::Color DrawColor() const;

    // The object's rect transform (never null on a well-formed graphic).
    engine::RectTransform* RectTransform() const;
    // The nearest enabled canvas on this object or above, or nullptr.
    engine::Canvas* Canvas() const;

    // Whether the screen point, seen through `camera` (the canvas's event
    // camera), falls inside this graphic. Masks and groups are checked by
    // the hit test, not here.
    virtual bool Raycast(Vector2 screen, const Camera* camera) const;

protected:
    Graphic() = default;

    void Enabled() override;
    void Disabled() override;
    // Marks the layout around this graphic for the next layout phase (its
    // preferred size changed).
    void SetLayoutDirty();

private:
    engine::Color m_color;
    engine::Color m_tint;
    bool m_raycastTarget = true;
};

}  // namespace engine
