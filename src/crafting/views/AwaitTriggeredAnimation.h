#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}

// Frames a trigger may wait for a transition to take it before the
// animation wait goes on without it.
inline constexpr int32_t TRIGGER_WAIT_FRAMES = 15;

// Sets trigger on animator and waits until the animation it started has
// played: one frame, then at most TRIGGER_WAIT_FRAMES more while the trigger
// is still set (then a Warn line naming the trigger and the animator's
// object, and the wait goes on: a trigger no transition takes would
// otherwise hold its caller for good), the transition when layer 0 is in
// one, and the rest of layer 0's current state (nothing for a state without
// a clip), in whole milliseconds of game time. False when token was
// cancelled; true at once without an animator, and as soon as the animator
// is gone. Start it through the caller's Component::Run so that it ends
// with its view.
engine::Task<bool> AwaitTriggeredAnimation(engine::Ref<engine::Animator> animator,
                                           std::string trigger, engine::CancellationToken token);
