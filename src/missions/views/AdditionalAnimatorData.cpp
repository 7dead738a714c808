/*
 * Hands a challenge's order and progress to an animator and returns a task that ends once the
 * configured transition time has passed.
 */
#include "missions/views/AdditionalAnimatorData.h"

#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

namespace {

// Drops the delay's bool result so that the caller gets a plain Task<void>.
engine::Task<void> AwaitDelay(engine::Task<bool> delay) {
    co_await delay;
}

}  // namespace

engine::Task<void> AdditionalAnimatorData::SetAnimationData(int32_t challengeOrder,
                                                            int32_t challengeProgress) const {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return engine::CompletedTask();
    animator->SetInteger(_challengeOrderParamName, challengeOrder);
    animator->SetInteger(_challengeProgressParamName, challengeProgress);
    return AwaitDelay(
        engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(_transitionDelay))));
}
