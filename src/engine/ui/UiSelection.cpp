/*
 * Select swaps the stored object and then tells both sides through Tell, which reaches the enabled
 * handler components of an object and ignores a null one.
 */
#include "engine/ui/UiSelection.h"

#include "engine/core/ExceptionGuard.h"
#include "engine/core/World.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

namespace {

template <typename I, typename Fn>
void Tell(GameObject* object, const char* hook, Fn&& fn) {
    if (!object)
        return;
    for (I* handler : object->GetComponents<I>()) {
        // The handler interface is cross-cast to Component, which the enabled check and the guard
        // need; a handler that is no Component is skipped.
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || !component->IsEnabled())
            continue;
        ExceptionGuard::Run(*component, hook, [&] { fn(*handler); });
    }
}

}  // namespace

UiSelection& UiSelection::Current() {
    return World::Current().System<UiSelection>();
}

void UiSelection::Select(GameObject* object) {
    // A handler that selects while being told keeps the first change.
    if (m_changing || object == m_selected.Get())
        return;
    m_changing = true;
    GameObject* old = m_selected.Get();
    // Stored before the hooks run, so OnDeselect already sees the new object as Selected.
    m_selected = object;
    Tell<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    Tell<ISelectHandler>(object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    m_changing = false;
}

}  // namespace engine
