/*
 * Every change of the on state goes through Set, which first asks the group whether the change is
 * allowed, then stores the value, shows or hides the graphic, lets the group turn the others off
 * and raises the event last. The toggle is on its group's list only between Enabled and Disabled,
 * so SetGroup registers at once only for an enabled, active toggle.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(engine::Graphic* graphic) {
    m_graphic = graphic;
    UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get())
        old->UnregisterToggle(*this);
    m_group = group;
    if (group && IsEnabled() && GameObject().ActiveInHierarchy()) {
        group->RegisterToggle(*this);
        // Joining a group with another toggle on: this one gives way.
        if (m_isOn && group->ActiveToggles().size() > 1)
            Set(false, false);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == m_isOn)
        return;
    ToggleGroup* group = m_group.Get();
    // The last toggle on in a group without switch-off stays on.
    if (!value && group && group->IsEnabled() && !group->AllowSwitchOff() &&
        group->ActiveToggles().size() == 1)
        return;
    // Must be stored before NotifyToggleOn: with A on and B turned on, ActiveToggles then holds 2,
    // so the last-toggle check above lets A go off.
    m_isOn = value;
    UpdateGraphic();
    if (value && group)
        group->NotifyToggleOn(*this, notify);
    if (notify)
        m_onValueChanged.Invoke(m_isOn);
}

void Toggle::UpdateGraphic() {
    if (engine::Graphic* g = m_graphic.Get()) {
        if (g->IsEnabled() != m_isOn)
            g->SetEnabled(m_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable())
        return;
    Set(!m_isOn, true);
}

void Toggle::Enabled() {
    Selectable::Enabled();
    if (ToggleGroup* group = m_group.Get()) {
        group->RegisterToggle(*this);
        if (m_isOn && group->ActiveToggles().size() > 1)
            Set(false, false);
    }
    UpdateGraphic();
}

void Toggle::Disabled() {
    Selectable::Disabled();
    if (ToggleGroup* group = m_group.Get())
        group->UnregisterToggle(*this);
}

}  // namespace engine
