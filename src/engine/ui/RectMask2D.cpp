#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screen, const Camera* camera) const {
    const RectTransform* rect = GameObject().RectTransformOrNull();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

}  // namespace engine
