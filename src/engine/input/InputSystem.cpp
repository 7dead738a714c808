/*
 * Turns the queued raw events into the state that one frame sees. OnPhase drives it: BeginFrame
 * drops what was valid for one frame, Apply folds each event into the touches, primary pointer,
 * keys and text in queue order, then the current EventSystem gets the same batch, and listeners
 * for the pointer release run last.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/EventSystem.h"

namespace engine {

void InputSystem::Enqueue(InputEvent event) {
    m_queue.push_back(std::move(event));
}

Touch* InputSystem::FindTouch(int32_t id) {
    for (Touch& t : m_touches) {
        if (t.FingerId == id)
            return &t;
    }
    return nullptr;
}

void InputSystem::BeginFrame() {
    // Finished touches stayed listed for one frame so that readers could see their last phase.
    // They go before new events are applied, so a reused finger id starts a fresh entry.
    std::erase_if(m_touches, [](const Touch& t) {
        return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled;
    });
    for (Touch& t : m_touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = {};
    }
    m_primaryWentDown = false;
    m_primaryWentUp = false;
    m_primaryUpAt.reset();
    m_keysDown.clear();
    m_text.clear();
}

void InputSystem::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    const bool primary = e.pointerId == 0;
    switch (e.kind) {
        case Kind::PointerDown: {
            Touch* t = FindTouch(e.pointerId);
            if (!t) {
                m_touches.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
            } else {
                // An id that is still listed, such as a finger that lifted and came down again
                // within one batch, reuses its entry, so no id appears twice.
                t->DeltaPosition += e.position - t->Position;
                t->Position = e.position;
                t->Phase = TouchPhase::Began;
            }
            if (primary) {
                m_primary = {e.position, true};
                m_primaryWentDown = true;
            }
            break;
        }
        case Kind::PointerMove:
            if (Touch* t = FindTouch(e.pointerId)) {
                // Steps add up over the batch: moves from x = 10 to 14 and then to 19 give 4 + 5 =
                // 9.
                t->DeltaPosition += e.position - t->Position;
                t->Position = e.position;
                // A touch that began in this batch keeps Began even if it also moved, so its start
                // is not hidden.
                if (t->Phase == TouchPhase::Stationary)
                    t->Phase = TouchPhase::Moved;
            }
            // Outside the touch lookup, because a hovering mouse has no touch yet still moves the
            // primary pointer.
            if (primary)
                m_primary.Position = e.position;
            break;
        case Kind::PointerUp:
        case Kind::PointerCancel:
            if (Touch* t = FindTouch(e.pointerId)) {
                t->DeltaPosition += e.position - t->Position;
                t->Position = e.position;
                t->Phase = e.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            // A release with no press before it sets no flag and raises no event.
            if (primary && m_primary.IsDown) {
                m_primary = {e.position, false};
                m_primaryWentUp = true;
                m_primaryUpAt = e.position;
            }
            break;
        case Kind::KeyDown:
            m_keysDown.insert(e.key);
            break;
        case Kind::Text:
            m_text += e.text;
            break;
        // Scrolling leaves no state here; it reaches the UI with the batch given to Process.
        case Kind::Scroll:
            break;
    }
}

void InputSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    BeginFrame();
    std::vector<InputEvent> events;
    // The swap empties the queue first, so an event enqueued by a handler waits for the next frame
    // and cannot disturb the loops over this batch.
    events.swap(m_queue);
    for (const InputEvent& e : events)
        Apply(e);
    if (EventSystem* system = CurrentEventSystem())
        system->Process(events);
    if (m_primaryUpAt)
        m_onPrimaryUp.Invoke(*m_primaryUpAt);
}

void InputSystem::Add(EventSystem& system) {
    for (const Ref<EventSystem>& r : m_eventSystems) {
        if (r.Get() == &system)
            return;
    }
    m_eventSystems.emplace_back(&system);
}

void InputSystem::Remove(EventSystem& system) {
    std::erase_if(m_eventSystems,
                  [&](const Ref<EventSystem>& r) { return !r || r.Get() == &system; });
}

EventSystem* InputSystem::CurrentEventSystem() const {
    for (const Ref<EventSystem>& r : m_eventSystems) {
        if (EventSystem* s = r.Get())
            return s;
    }
    return nullptr;
}

}  // namespace engine
