#pragma once

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Duration.h"
#include "engine/core/World.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

// A real-time wait of d counted from this very moment. The task library
// counts a real-time delay from the current frame's clock sample, which lags
// behind when the wait starts between frames (a return from the background,
// after which a whole minute would already count as waited). True when the
// time passed, false when token was cancelled first. Main thread.
inline engine::Task<bool> RealtimeDelayFromNow(engine::Duration d,
                                               engine::CancellationToken token = {}) {
    const engine::World& world = engine::World::Current();
    const engine::Duration lag =
        engine::Clock::Monotonic() - world.StartMonotonic() - world.Times().realtimeSinceStartup;
    return engine::Delay(d + std::max(lag, engine::Duration::zero()), std::move(token),
                         engine::TimeSource::Realtime);
}
