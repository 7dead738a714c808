#pragma once

#include "engine/core/Duration.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

// A real-time wait of d counted from this very moment, so time already spent
// in the background before the call is not counted. True when the time
// passed, false when token was cancelled first. Main thread.
inline engine::Task<bool> RealtimeDelayFromNow(engine::Duration d,
                                               engine::CancellationToken token = {}) {
    return engine::Delay(d, std::move(token), engine::TimeSource::Realtime);
}
