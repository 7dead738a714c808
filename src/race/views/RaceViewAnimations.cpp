/*
 * Fires one animator trigger and holds the awaiting caller until the state found a frame later has
 * had time to run.
 */
#include "race/views/RaceViewAnimations.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/tasks/Waits.h"

engine::Task<void> AwaitRaceAnimation(engine::Ref<engine::Animator> animator, std::string trigger,
                                      int32_t layer) {
    if (!animator)
        co_return;
    animator->SetTrigger(trigger);
    animator->Update(engine::Duration::zero());
    co_await engine::NextFrame();
    // The animator can be destroyed during the awaited frame, so it is tested again.
    if (!animator)
        co_return;
    // A length of 0.4167 seconds becomes a delay of 417 milliseconds.
    const double length = animator->GetCurrentStateInfo(layer).Length();
    co_await engine::Delay(
        engine::Milliseconds(static_cast<int64_t>(std::llround(length * 1000.0))));
}
