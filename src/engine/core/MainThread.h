#pragma once

#include <functional>

namespace engine {

// The hand-over point from other threads (TCP, HTTP, audio, log writes) to the
// main thread. Post may be called from any thread; the frame loop drains the
// queue in the post phase of the next frame, in posting order per thread. An
// action posted by an action of the same drain runs in that drain, after those
// already queued. Nothing else about game objects may be touched off the main
// thread.
class MainThread {
public:
    static void Post(std::function<void()> action);

    // Runs every queued action, each inside its own guard: a throwing action
    // is logged and the drain goes on. Called by the loop; main thread only.
    static void Drain();

    // Drops every queued action (world reset between tests). The dropped
    // actions are destroyed outside the queue's lock, so one whose captures
    // Post from their destructor does not deadlock; what they post stays
    // queued.
    static void Clear();

    // The main thread is the one that first called MarkCurrentThreadAsMain
    // (the loop does at construction).
    static void MarkCurrentThreadAsMain();
    static bool IsMainThread();
};

}  // namespace engine
