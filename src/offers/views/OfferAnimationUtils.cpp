/*
 * Starts an animator state or trigger and waits for as long as the resulting state lasts. Both
 * starters share AwaitAnimation, which applies the request, lets a frame pass and then reads the
 * length to wait.
 */
#include "offers/views/OfferAnimationUtils.h"

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

namespace IncrementalOffers {

engine::Task<void> AnimationUtils::AwaitAnimationState(engine::Animator* animator,
                                                       std::string animationState) {
    if (animator != nullptr)
        animator->Play(animationState);
    auto waiting = AwaitAnimation(animator);
    co_await waiting;
}

engine::Task<void> AnimationUtils::AwaitAnimationTrigger(engine::Animator* animator,
                                                         std::string trigger) {
    if (animator != nullptr)
        animator->SetTrigger(trigger);
    auto waiting = AwaitAnimation(animator);
    co_await waiting;
}

engine::Task<void> AnimationUtils::AwaitAnimation(engine::Animator* animator) {
    if (animator == nullptr)
        co_return;
    // The animator may be destroyed during the frame wait, so it is looked up again afterwards.
    engine::Ref<engine::Animator> kept(animator);
    // A state just asked for becomes the current one.
    animator->Update(engine::Duration::zero());
    auto frame = engine::NextFrame();
    co_await frame;
    if (kept.Get() == nullptr)
        co_return;
    // Read once, in seconds: 0.5 waits 500 ms, and a later state change does not alter the wait.
    const float length = kept->GetCurrentStateInfo(0).Length();
    auto delay = engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
    co_await delay;
}

}  // namespace IncrementalOffers
