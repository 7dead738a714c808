/*
 * Drives GondelThrowSteps directly instead of going through CommonThrow: the shadow, slot and
 * straightening steps are started in turn, then the coroutine waits for a time read from the
 * record's scale curve.
 */
#include "gondel/presentation/animations/GondelDiscardAllThrowCardsAnimation.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/tasks/Waits.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"

void GondelDiscardAllThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelDiscardAllThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    if (!animationData)
        throw std::runtime_error("The throw has no record");
    GondelThrowSteps steps(*animationData, true);
    steps.MoveShadow(1);
    steps.StopCardTweens();
    steps.MoveIntoSlot();
    steps.Straighten();
    const auto& keys = animationData->cardScaleCurve.Keys();
    // Key 3 exists only from four keys on, so a curve of three already throws here, before the
    // index below is used.
    if (keys.size() <= static_cast<std::size_t>(END_MOVE_KEY_ID))
        throw std::runtime_error("The discard-all throw's cardScaleCurve holds " +
                                 std::to_string(keys.size()) + " keys; its end is key " +
                                 std::to_string(END_MOVE_KEY_ID));
    // Whole seconds only: a key under one second gives no wait.
    const int wholeSeconds = static_cast<int>(keys[END_MOVE_KEY_ID].time);
    // A key at 2.7 s is cut to 2 and waits 2000 ms; one at 0.9 s is cut to 0 and the task ends
    // without a delay.
    if (wholeSeconds > 0)
        co_await engine::Delay(std::chrono::milliseconds(wholeSeconds * 1000));
}
