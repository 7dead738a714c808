#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// One slot of the experience trail: the step's graphic, whose world position
// is where the avatar stands on it and whose height follows the trail's wave,
// and the highlight shown while the avatar stands there.
class AntTrailStepView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> _highlightedStepGraphic;
    engine::Ref<engine::RectTransform> _stepGraphicHolder;

    void Highlight(bool active);
    // The graphic's world position (the slot's own without a graphic).
    engine::Vector3 GetPosition() const;
    // Sets the graphic's anchored y, keeping its x; without a graphic logs
    // an Error naming the slot.
    void SetGraphicVerticalPosition(float yPos);
};
