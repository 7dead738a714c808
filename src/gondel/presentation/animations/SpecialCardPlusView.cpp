/*
 * Plays one animator state chosen by colour and lets the caller wait for its end. PlayAnimation
 * makes the checks that need no waiting and looks up the state name; PlayColor then does the timed
 * part as a coroutine: delay, play, one frame's pause, poll until the animator stops.
 */
#include "gondel/presentation/animations/SpecialCardPlusView.h"

#include <chrono>
#include <functional>

#include "cardgame/animations/AnimationUtils.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> SpecialCardPlusView::PlayAnimation(std::string color) {
    if (_animator.Get() == nullptr || !IsAlive())
        return engine::CompletedTask();
    auto found = colorToAnimationName.find(color);
    if (found == colorToAnimationName.end()) {
        QuarloLogger::Warn("Can't get AnimationClip for SpecialCardPlusView " + color + " color");
        return engine::CompletedTask();
    }
    // PlayColor takes the name by value, so the coroutine owns its copy across the waits.
    return Run(&SpecialCardPlusView::PlayColor, this, found->second);
}

engine::Task<void> SpecialCardPlusView::PlayColor(std::string clip) {
    co_await engine::Delay(
        std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(_delayBeforeAnimationStart)));
    // Looked up again because the animator may have gone during the delay, after PlayAnimation's
    // check.
    engine::Ref<engine::Animator> animator = _animator;
    if (animator.Get() == nullptr)
        co_return;
    animator->Play(clip);
    // The state starts in this frame's animate phase; poll from the next.
    co_await engine::NextFrame();
    // Captures the Ref rather than a raw pointer, so each poll resolves the animator afresh.
    std::function<bool()> playing = [animator] {
        return AnimationUtils::IsAnimatorPlaying(animator.Get());
    };
    co_await engine::WaitWhile(std::move(playing));
}
