/*
 * Holds the list of registered toggles and switches them through their own setters, so each call
 * here re-enters Toggle::Set, which reads this group's AllowSwitchOff and ActiveToggles in turn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : m_toggles) {
        if (t && t->IsOn())
            on.push_back(t.Get());
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // The list is copied: a listener may change the group.
    const std::vector<Ref<Toggle>> toggles = m_toggles;
    // Toggle::Set refuses to turn off the last toggle on while switch-off is disallowed, so the
    // flag is raised for the loop and the saved value put back after it.
    const bool allow = m_allowSwitchOff;
    m_allowSwitchOff = true;
    for (const Ref<Toggle>& t : toggles) {
        if (!t)
            continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Copied because SetIsOn runs listeners, and one that registers or unregisters a toggle would
    // invalidate an iteration over m_toggles.
    const std::vector<Ref<Toggle>> toggles = m_toggles;
    for (const Ref<Toggle>& t : toggles) {
        if (!t || t.Get() == &toggle)
            continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Dead entries are dropped first, then a toggle already listed keeps its place.
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    for (const Ref<Toggle>& t : m_toggles) {
        if (t.Get() == &toggle)
            return;
    }
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

}  // namespace engine
