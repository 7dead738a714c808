#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}

namespace IncrementalOffers {

// Waits for an animator state to play out: the state (or trigger) is applied
// at once, and the task ends after the length of the state that layer 0 then
// shows. Apart from the match framework's AnimationUtils, which only reads
// clip lengths. A null animator completes at once.
class AnimationUtils {
public:
    AnimationUtils() = delete;

    static engine::Task<void> AwaitAnimationState(engine::Animator* animator,
                                                  std::string animationState);
    static engine::Task<void> AwaitAnimationTrigger(engine::Animator* animator,
                                                    std::string trigger);
    static engine::Task<void> AwaitAnimation(engine::Animator* animator);
};

}  // namespace IncrementalOffers
