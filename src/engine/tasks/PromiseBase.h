#pragma once

#include <coroutine>
#include <cstddef>

namespace engine::detail {

class FrameRegistry;

// The part of every task coroutine's promise that the scheduler needs: the
// frame's entry in its world's registry of live frames, and the wait it is
// suspended on. Together they let a suspended frame be taken out of its wait
// and destroyed without being resumed (world teardown, owned tasks).
//
// The frame is registered with the current world's TaskScheduler when the
// coroutine is created (not at all when no world exists) and leaves the
// registry when it is destroyed.
class PromiseBase {
public:
    // The awaiter a frame is suspended in; Detach removes the frame from the
    // waiter list it was added to, so it is never resumed from there.
    class PendingWait {
    public:
        virtual void Detach() noexcept = 0;

    protected:
        ~PendingWait() = default;
    };

    PromiseBase();
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    void SetPendingWait(PendingWait* wait) { m_pendingWait = wait; }
    bool IsSuspendedOnWait() const { return m_pendingWait != nullptr; }

    // For a frame whose owner went away while the frame was running (its
    // body destroyed the owner synchronously): the frame is destroyed at its
    // next suspension on an engine await instead of waiting there.
    void MarkAbandoned() { m_abandoned = true; }
    bool IsAbandoned() const { return m_abandoned; }

    // Detaches the frame from its pending wait and destroys it: the locals are
    // destructed and no code after the await runs. The task's state stays as
    // it is (pending); an owner that wants it cancelled cancels it itself.
    // Only for a frame suspended at one of the engine's awaits.
    void DestroySuspended();

protected:
    // Set by the concrete promise, which knows its own handle type.
    void SetHandle(std::coroutine_handle<> handle) { m_handle = handle; }

private:
    friend class FrameRegistry;

    std::coroutine_handle<> m_handle;
    PendingWait* m_pendingWait = nullptr;
    bool m_abandoned = false;
    FrameRegistry* m_registry = nullptr;
    PromiseBase* m_prev = nullptr;
    PromiseBase* m_next = nullptr;
};

// The live task frames of one world, as an intrusive list (O(1) in and out).
// Owned by the world's TaskScheduler, which destroys what is left when the
// world goes away.
class FrameRegistry {
public:
    FrameRegistry() = default;
    ~FrameRegistry();
    FrameRegistry(const FrameRegistry&) = delete;
    FrameRegistry& operator=(const FrameRegistry&) = delete;

    void Link(PromiseBase& frame);
    void Unlink(PromiseBase& frame);
    bool Empty() const { return m_first == nullptr; }
    std::size_t Count() const { return m_count; }

    // Destroys every registered frame (newest first), including frames that
    // destroying others creates. Returns how many were destroyed.
    std::size_t DestroyAll();

private:
    PromiseBase* m_first = nullptr;
    std::size_t m_count = 0;
};

}  // namespace engine::detail
