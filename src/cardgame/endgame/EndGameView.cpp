/*
 * Gives the end-game screen's view its default behaviour: the operations here do nothing, complete
 * at once or throw, except for a timed wait that lasts as long as a named clip.
 */
#include "cardgame/endgame/EndGameView.h"

#include <stdexcept>
#include <utility>

#include "cardgame/animations/AnimationUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

void EndGameView::InitializeView(const std::any& /*context*/) {}

void EndGameView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("EndGameView.UpdateView is not implemented");
}

engine::Task<void> EndGameView::RunAnimation(std::string animationName) {
    return Run(&EndGameView::RunAnimationBody, this, std::move(animationName));
}

engine::Task<void> EndGameView::RunAnimationBody(std::string animationName) {
    const int32_t milliseconds =
        GeneralUtilities::ToMiliseconds(AnimationUtils::ClipLength(animationName, _animator.Get()));
    // The length is read once, before the wait, so later changes to the animator do not alter it.
    // A clip of 1.5 s gives 1500 and the task name "delay 1500".
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(milliseconds)),
                               "delay " + std::to_string(milliseconds), TaskType::Delay);
}

engine::Task<void> EndGameView::ShowEndGameDeclaration() {
    co_return;
}

void EndGameView::SetSkipButtonActiveStatus(bool /*shouldBeActive*/, bool /*textVisible*/) {}
