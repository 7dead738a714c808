/*
 * Sets a trigger and waits in stages for the animation to play out: first until the trigger is
 * consumed, then through the transition, then for the rest of the current clip. The animator is
 * tested again between stages, and losing it counts as finished unless the token was cancelled.
 */
#include "crafting/views/AwaitTriggeredAnimation.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<bool> AwaitTriggeredAnimation(engine::Ref<engine::Animator> animator,
                                           std::string trigger, engine::CancellationToken token) {
    if (!animator)
        co_return !token.IsCancellationRequested();
    animator->SetTrigger(trigger);
    const engine::Task<void> first = engine::NextFrame();
    co_await first;
    if (token.IsCancellationRequested())
        co_return false;
    int32_t frames = 0;
    while (animator && animator->GetTriggerSet(trigger)) {
        // Keeps a trigger that no transition takes up from holding the caller forever.
        if (++frames > TRIGGER_WAIT_FRAMES) {
            QuarloLogger::Warn("Trigger " + trigger + " was not consumed by the animator on " +
                               animator->GameObject().Name() + " within " +
                               std::to_string(TRIGGER_WAIT_FRAMES) + " frames; going on.");
            break;
        }
        const engine::Task<void> frame = engine::NextFrame();
        co_await frame;
        if (token.IsCancellationRequested())
            co_return false;
    }
    if (!animator)
        co_return !token.IsCancellationRequested();
    if (animator->IsInTransition(0)) {
        const engine::Task<bool> transition = engine::Delay(
            engine::Seconds(static_cast<double>(animator->GetTransitionDuration(0))), token);
        if (!co_await transition)
            co_return false;
    }
    if (!animator)
        co_return !token.IsCancellationRequested();
    // Read only after the transition's wait, so that it describes the state entered, not the one
    // being left.
    const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    const float normalised = info.NormalizedTime();
    // A state without a clip has nothing left to play.
    const float length = animator->CurrentClipCount(0) > 0 ? info.Length() : 0;
    // Whole loops are dropped and the fraction is the place in the clip: at 2.25 in a 4 second
    // clip, 4 * (1 - 0.25) = 3 seconds are left.
    const float left = length * (1 - (normalised - std::floor(normalised)));
    const engine::Task<bool> rest =
        engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(left)), token);
    co_return co_await rest;
}
