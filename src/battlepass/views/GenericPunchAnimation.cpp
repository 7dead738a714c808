/*
 * Plays a scale punch on the object, fires the optional animator trigger with it and can keep the
 * button locked until the punch completes. The tween handle tells whether a punch is running, and
 * the lock choice travels inside the completion callback to the method that unlocks.
 */
#include "battlepass/views/GenericPunchAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace {
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_ELASTICITY = 1.0f;
}  // namespace

void GenericPunchAnimation::PunchAnimation(bool changeButtonInteractiveness) {
    // A punch started from the middle of another would end off scale.
    if (IsPunching())
        m_punch.Kill(true);
    // Locking comes after the running punch is finished, since that punch's completion may unlock
    // the button and would undo a lock set earlier.
    if (changeButtonInteractiveness && _button)
        _button->SetInteractable(false);
    engine::Ref<GenericPunchAnimation> self(this);
    m_punch =
        engine::Tweens::PunchScale(Transform(), engine::Vector3(punchPower, punchPower, punchPower),
                                   engine::Seconds(punchDuration), PUNCH_VIBRATO, PUNCH_ELASTICITY)
            .SetEase(punchEase)
            .OnComplete([self, changeButtonInteractiveness] {
                if (self)
                    self->OnPunchAnimationDone(changeButtonInteractiveness);
            });
    PlayAnimation();
}

void GenericPunchAnimation::PlayAnimation() {
    if (animator)
        animator->SetTrigger(triggerName);
}

void GenericPunchAnimation::OnPunchAnimationDone(bool changeButtonInteractiveness) {
    if (changeButtonInteractiveness && _button)
        _button->SetInteractable(true);
}

bool GenericPunchAnimation::IsPunching() const {
    return m_punch.IsActive();
}
