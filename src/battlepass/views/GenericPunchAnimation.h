#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

// The short scale punch of a tapped pass button or tile, with an optional
// animator trigger fired with it. When asked, the button is locked for the
// punch's length, so that a second tap cannot start a second purchase or
// popup. Tapped again during a punch, the running punch is finished first:
// punches never add up and the object always returns to its own scale.
// Main thread only.
class GenericPunchAnimation : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Animator> animator;  // may be absent
    float punchDuration = 0.3f;              // seconds
    engine::Ease punchEase = engine::Ease::OutCubic;
    float punchPower = 0.1f;
    std::string triggerName;

    // Punches the object's scale by punchPower on every axis (vibrato 10,
    // elasticity 1) and plays the trigger; with changeButtonInteractiveness
    // the button is not interactable until the punch ends.
    void PunchAnimation(bool changeButtonInteractiveness);
    // Fires triggerName when an animator is set.
    void PlayAnimation();
    // The punch ended: the button is interactable again when it was locked.
    void OnPunchAnimationDone(bool changeButtonInteractiveness);

    bool IsPunching() const;

private:
    engine::Tween m_punch;
};
