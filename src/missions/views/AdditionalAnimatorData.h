#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

// One extra animator of a simple mission template: it receives the shown
// challenge's order and progress as two integer parameters and is given
// _transitionDelay seconds to move to its state. A plain record set on the
// object template; an entry without animator does nothing.
struct AdditionalAnimatorData {
    engine::Ref<engine::Animator> _animator;
    float _transitionDelay = 0.0f;
    std::string _challengeOrderParamName = "Order";
    std::string _challengeProgressParamName = "Progress";

    // Sets both parameters, then waits the transition delay (whole
    // milliseconds of game time). Completes at once without an animator.
    engine::Task<void> SetAnimationData(int32_t challengeOrder, int32_t challengeProgress) const;
};
