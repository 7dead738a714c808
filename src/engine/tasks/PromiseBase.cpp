/*
 * Links each coroutine frame into the current world's registry for as long as the frame exists.
 * The promise's destructor does the unlinking, so every way of destroying a frame keeps the list
 * and its count right.
 */
#include "engine/tasks/PromiseBase.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine::detail {

PromiseBase::PromiseBase() {
    if (World::HasCurrent())
        World::Current().System<TaskScheduler>().Frames().Link(*this);
}

PromiseBase::~PromiseBase() {
    if (m_registry)
        m_registry->Unlink(*this);
}

void PromiseBase::DestroySuspended() {
    if (m_pendingWait) {
        PendingWait* wait = m_pendingWait;
        // Cleared before Detach, so the frame no longer reads as waiting while it is taken off the
        // list.
        m_pendingWait = nullptr;
        wait->Detach();
    }
    // The promise lives inside the frame, so no member may be touched after this call.
    m_handle.destroy();
}

FrameRegistry::~FrameRegistry() {
    // The scheduler destroys the frames first; whatever is left must not keep
    // a pointer to a registry that is gone.
    while (m_first)
        Unlink(*m_first);
}

void FrameRegistry::Link(PromiseBase& frame) {
    frame.m_registry = this;
    frame.m_prev = nullptr;
    frame.m_next = m_first;
    if (m_first)
        m_first->m_prev = &frame;
    m_first = &frame;
    ++m_count;
}

void FrameRegistry::Unlink(PromiseBase& frame) {
    if (frame.m_registry != this)
        return;
    if (frame.m_prev)
        frame.m_prev->m_next = frame.m_next;
    else
        m_first = frame.m_next;
    if (frame.m_next)
        frame.m_next->m_prev = frame.m_prev;
    frame.m_prev = frame.m_next = nullptr;
    frame.m_registry = nullptr;
    --m_count;
}

std::size_t FrameRegistry::DestroyAll() {
    std::size_t destroyed = 0;
    // Each destruction unlinks its frame through the promise's destructor; that moves m_first on
    // and ends the loop.
    while (m_first) {
        m_first->DestroySuspended();
        ++destroyed;
    }
    return destroyed;
}

}  // namespace engine::detail
