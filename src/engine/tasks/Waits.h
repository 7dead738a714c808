#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Duration.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OnCancel.h"
#include "engine/tasks/Task.h"

// Frame-bound waits of the current world (World::Current()), run by its
// TaskScheduler. "Frame k" is the frame the wait was made in; every wait below
// completes in the tasks phase unless it says otherwise, and its awaiters
// resume inline there. All need a current World.

namespace engine {

// Completes in the tasks phase of the first frame j > k at which the deltas
// of source over frames k+1 .. j add up to at least d (for Realtime: the real
// time at that phase minus the real time at the call). d <= 0 completes in
// frame k+1; a delay never completes synchronously. Duration::max() waits
// for ever. The result is true when the time passed. When token is cancelled
// (before the call or during the wait) the delay ends at once: with false in
// Return mode, with OperationCanceled in Throw mode.
Task<bool> Delay(Duration d, CancellationToken token = {}, TimeSource source = TimeSource::Scaled,
                 OnCancel onCancel = OnCancel::Return);

// Resumes in the tasks phase of a later frame (k + 1).
Task<void> NextFrame();

// Resumes at the next tasks phase: later in this frame when awaited before
// the tasks phase (from an input handler, say), else in frame k + 1.
Task<void> Yield();

// Resumes in the tasks phase of frame k + frames (frames < 1 counts as 1).
Task<void> DelayFrames(int32_t frames);

// Resumes in the end-of-frame phase: of this frame when awaited before it,
// else of the next frame.
Task<void> EndOfFrame();

// Tests predicate at the call; when false, once per tasks phase from the next
// one on. True when it held; false when token was cancelled (Return mode) or
// when timeout, counted like a Delay by source, passed first. A predicate that
// throws ends the wait with that exception. The predicate is dropped without
// being called again once nobody holds or awaits the returned task.
Task<bool> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                     Duration timeout = Duration::max(), TimeSource source = TimeSource::Scaled,
                     OnCancel onCancel = OnCancel::Return);

// WaitUntil of the negated predicate.
Task<bool> WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                     Duration timeout = Duration::max(), TimeSource source = TimeSource::Scaled,
                     OnCancel onCancel = OnCancel::Return);

}  // namespace engine
