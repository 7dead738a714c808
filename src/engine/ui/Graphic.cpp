/*
 * Keeps a graphic's drawing state and raises the change counters that show when it must be drawn
 * again. MaterialChanged copies the material's values into plain fields, which DrawColor and the
 * renderer's getters read. Creation, destruction, enabling and disabling count as draw set
 * changes, while a new material counts as a change of the graphic's own drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Incremented before use, so the first serial is 1.
Graphic::Graphic(GraphicKind kind) : m_kind(kind), m_serial(++s_serials) {
    NoteDrawSetChange();
}

Graphic::~Graphic() {
    NoteDrawSetChange();
}

engine::Color Graphic::DrawColor() const {
    engine::Color c = m_color * m_tint * m_materialTint;
    // Only alpha is affected by groups: 0.5 under a combined group alpha of 0.5 draws at 0.25.
    c.a *= CanvasGroup::CombinedAlpha(GameObject());
    return c;
}

void Graphic::SetSharedMaterial(std::shared_ptr<const engine::Material> material) {
    // Compares pointers, so setting the same material after editing it refreshes nothing;
    // MaterialChanged does that.
    if (material == m_material)
        return;
    m_material = std::move(material);
    // Dropped so that the next GetMaterial copies the new shared material instead of returning the
    // old copy.
    m_ownMaterial.reset();
    MaterialChanged();
}

engine::Material& Graphic::GetMaterial() {
    if (!m_ownMaterial) {
        m_ownMaterial = m_material ? std::make_shared<engine::Material>(*m_material)
                                   : std::make_shared<engine::Material>();
        // Both pointers now name one object, so MaterialChanged reads the caller's edits through
        // m_material.
        m_material = m_ownMaterial;
    }
    return *m_ownMaterial;
}

void Graphic::MaterialChanged() {
    if (m_ownMaterial)
        m_ownMaterial->Touch();
    // Read once here: the renderer asks every frame.
    m_materialTint = m_material ? m_material->GetColor("_Color", {1, 1, 1, 1}) : engine::Color{};
    m_materialGrey = m_material && m_material->GetFloat("_Grayscale") > 0.5f;
    m_alphaCutoff = m_material ? m_material->GetFloat("_Cutoff") : 0.0f;
    if (m_material) {
        const std::string ignored = m_material->IgnoredProperties();
        // Logged only when the list differs from the last one reported, not at each change.
        if (!ignored.empty() && ignored != m_reportedIgnored) {
            m_reportedIgnored = ignored;
            Log::Debug("Material '" + m_material->Shader() + "' on '" + GameObject().Name() +
                       "': " + ignored + " kept but not drawn");
        }
    }
    NoteOwnVisualChange();
}

bool Graphic::DrawsGrey() const {
    return m_greyScale || m_materialGrey;
}

float Graphic::AlphaCutoff() const {
    return m_alphaCutoff;
}

engine::RectTransform* Graphic::RectTransform() const {
    return GameObject().RectTransformOrNull();
}

engine::Canvas* Graphic::Canvas() const {
    return Canvas::Enclosing(GameObject());
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
    const engine::RectTransform* rect = RectTransform();
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

void Graphic::Enabled() {
    m_stamp = Transform::StampNow();
    NoteDrawSetChange();
    SetLayoutDirty();
}

void Graphic::Disabled() {
    m_stamp = Transform::StampNow();
    NoteDrawSetChange();
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    if (engine::RectTransform* rect = RectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine
