#pragma once

#include <memory>
#include <string>

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class Material;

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
    // What a graphic is, so that the renderer picks its drawing without a
    // cast.
    enum class GraphicKind { Other, Image, Text, RawImage };
    GraphicKind Kind() const { return m_kind; }
    // A number no other graphic of the process has (addresses are reused).
    uint64_t Serial() const { return m_serial; }
    // Rises whenever a graphic, canvas group or mask is made, destroyed,
    // enabled or disabled: the renderer keeps its draw list while it and
    // the hierarchy (Transform::HierarchyChangeCount) are unchanged.
    static uint64_t DrawSetChangeCount() { return s_drawSetChanges; }
    static void NoteDrawSetChange() {
        ++s_drawSetChanges;
        ++s_visualChanges;
    }
    // Rises with every change that can alter what the UI draws besides the
    // transforms: colours, sprites, fills, texts, group alphas and all the
    // draw set changes above. Equal counts (and equal Transform::ChangeCount)
    // mean the last frame still shows the UI.
    static uint64_t VisualChangeCount() { return s_visualChanges; }
    static void NoteVisualChange() { ++s_visualChanges; }
    // Rises with every change of this graphic's own drawing (colour, tint,
    // material, sprite, fill, text, per-character motion): with its placement
    // it tells the renderer which graphics to draw again.
    uint64_t VisualVersion() const { return m_visualVersion; }
    // The Transform::StampNow of the last change of this graphic's own
    // drawing or of its being enabled or disabled.
    uint64_t ChangeStamp() const { return m_stamp; }

    engine::Color Color() const { return m_color; }
    void SetColor(engine::Color color) {
        if (color == m_color)
            return;
        m_color = color;
        NoteOwnVisualChange();
    }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    engine::Color TintColor() const { return m_tint; }
    void SetTintColor(engine::Color tint) {
        if (tint == m_tint)
            return;
        m_tint = tint;
        NoteOwnVisualChange();
    }
    // Color x TintColor (x the material's "_Color"), alpha times the
    // enclosing groups' alpha.
    engine::Color DrawColor() const;

    // The material shared with other graphics (null draws plainly).
    const std::shared_ptr<const engine::Material>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<const engine::Material> material);
    // This graphic's own material to change: on first use a copy of the
    // shared one (or a new one) becomes this graphic's alone, so that a
    // change shows on it only. Call MaterialChanged after changing it.
    engine::Material& GetMaterial();
    void MaterialChanged();
    // Grey-scale drawing, set on the graphic or by its material.
    bool GreyScale() const { return m_greyScale; }
    void SetGreyScale(bool value) {
        if (value == m_greyScale)
            return;
        m_greyScale = value;
        NoteOwnVisualChange();
    }
    // What the renderer draws: the material's tint, grey-scale, and the
    // alpha under which texels are cut (0 for none).
    engine::Color MaterialTint() const { return m_materialTint; }
    bool DrawsGrey() const;
    float AlphaCutoff() const;

    // The object's rect transform (never null on a well-formed graphic).
    engine::RectTransform* RectTransform() const;
    // The nearest enabled canvas on this object or above, or nullptr.
    engine::Canvas* Canvas() const;

    // Whether the screen point, seen through `camera` (the canvas's event
    // camera), falls inside this graphic. Masks and groups are checked by
    // the hit test, not here.
    virtual bool Raycast(Vector2 screen, const Camera* camera) const;

protected:
    explicit Graphic(GraphicKind kind = GraphicKind::Other);
    ~Graphic() override;

    void Enabled() override;
    void Disabled() override;
    // NoteVisualChange for a change of this graphic's own drawing.
    void NoteOwnVisualChange() {
        ++m_visualVersion;
        m_stamp = Transform::StampNow();
        NoteVisualChange();
    }
    // Marks the layout around this graphic for the next layout phase (its
    // preferred size changed).
    void SetLayoutDirty();

private:
    // What a frame's drawing reads of every graphic comes first, next to the
    // component's enabled flag, so that it takes a cache line or two.
    engine::Color m_color;
    engine::Color m_tint;
    engine::Color m_materialTint;
    GraphicKind m_kind;
    bool m_greyScale = false;
    bool m_materialGrey = false;
    bool m_raycastTarget = true;
    float m_alphaCutoff = 0;
    uint64_t m_visualVersion = 0;
    uint64_t m_stamp = Transform::StampNow();
    uint64_t m_serial;
    std::shared_ptr<const engine::Material> m_material;
    std::shared_ptr<engine::Material> m_ownMaterial;  // m_material when it is ours
    std::string m_reportedIgnored;
    inline static uint64_t s_drawSetChanges = 0;
    inline static uint64_t s_visualChanges = 0;
    inline static uint64_t s_serials = 0;
};

}  // namespace engine
