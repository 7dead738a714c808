/*
 * Marks drawing out of date when a rectangle mask is made, destroyed or switched, and answers
 * whether a screen point lies inside the mask.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectMask2D::RectMask2D() {
    Graphic::NoteDrawSetChange();
}

RectMask2D::~RectMask2D() {
    Graphic::NoteDrawSetChange();
}

void RectMask2D::Enabled() {
    m_stamp = Transform::StampNow();
    Graphic::NoteVisualChange();
}

void RectMask2D::Disabled() {
    m_stamp = Transform::StampNow();
    Graphic::NoteVisualChange();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screen, const Camera* camera) const {
    const RectTransform* rect = GameObject().RectTransformOrNull();
    // Without a RectTransform there is no rectangle to test against, so every point counts as
    // inside.
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

}  // namespace engine
