#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

// Awaiting and playing animator states, as popups and effects wait for their
// animations. The task forms complete on the main thread; the routine forms
// are frame routines for Component::StartRoutine (or to be yielded from
// another routine). An animator destroyed while one of them waits ends it
// quietly. Nothing here throws; the three failures of TryPlayAnimation are
// Error lines. Main thread only.
class AnimatorExtensions {
public:
    AnimatorExtensions() = delete;

    // Frames TryPlayAnimation waits for the state to become current.
    static constexpr int PLAY_WAIT_FRAMES = 15;

    // Whether animator has a trigger parameter of exactly that name; false
    // for a null animator.
    static bool HasTrigger(const engine::Animator* animator, std::string_view trigger);

    // Applies pending changes (Update(0)), waits one frame, then waits the
    // length of layer 0's current state in game time.
    static engine::Task<void> AwaitAnimation(engine::Ref<engine::Animator> animator);
    // Sets the trigger and awaits AwaitAnimation; completes at once when the
    // animator has no such trigger.
    static engine::Task<void> AwaitAnimationTrigger(engine::Ref<engine::Animator> animator,
                                                    std::string trigger);

    // Plays state on layer and waits (at most PLAY_WAIT_FRAMES frames) until
    // it is current. Logs an Error and ends without calling started when the
    // animator is inactive or the layer has no such state; logs an Error on
    // the time-out. started (may be empty) runs right after Play.
    static engine::Routine TryPlayAnimation(engine::Ref<engine::Animator> animator,
                                            std::string state, int layer,
                                            std::function<void()> started);
    // Plays state, then returns once `count` states (the played one and the
    // ones that follow it) have each finished or been left.
    static engine::Routine PlayStates(engine::Ref<engine::Animator> animator, std::string state,
                                      int count, int layer);
    // PlayStates of one state.
    static engine::Routine PlaySingleState(engine::Ref<engine::Animator> animator,
                                           std::string state, int layer);
    // Waits seconds of game time; exactly 0 waits one frame.
    static engine::Routine WaitForAnimation(float seconds);

    // Seconds left of the current pass of the layer's current state (0 when
    // it plays no clip).
    static float GetCurrentStateRemainingAnimationTime(const engine::Animator& animator, int layer);
};
