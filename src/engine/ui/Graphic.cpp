#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Graphic::Graphic(GraphicKind kind) : m_kind(kind), m_serial(++s_serials) {
    NoteDrawSetChange();
}

Graphic::~Graphic() {
    NoteDrawSetChange();
}

engine::Color Graphic::DrawColor() const {
    engine::Color c = m_color * m_tint;
    c.a *= CanvasGroup::CombinedAlpha(GameObject());
    return c;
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
    NoteDrawSetChange();
    SetLayoutDirty();
}

void Graphic::Disabled() {
    NoteDrawSetChange();
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    if (engine::RectTransform* rect = RectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine
