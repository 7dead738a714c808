#pragma once

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// Awaitable playing of component animations (engine::ClipPlayer). A static
// class without state; main thread only.
class AsyncAnimationUtilities {
public:
    AsyncAnimationUtilities() = delete;

    // Plays the clip `animationName` on `animation` and completes once the
    // clip's length (rounded up to whole milliseconds) has passed in game
    // time, counted by frames from the next one. Completes at once when
    // `animation` is null or already destroyed. Fails with
    // std::invalid_argument, after asking the player to play, when it has no
    // clip of that name. Ends as cancelled (OperationCanceled) when
    // `cancellationToken` is cancelled or the animation's object is
    // destroyed during the wait; the clip is not stopped then.
    static engine::Task<void> PlayAsync(engine::Ref<engine::ClipPlayer> animation,
                                        std::string animationName,
                                        engine::CancellationToken cancellationToken = {});
};
