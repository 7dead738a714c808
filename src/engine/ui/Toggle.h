#pragma once

#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click on an interactable toggle flips IsOn. The check
// Graphic is enabled exactly while the toggle is on. SetIsOn raises
// OnValueChanged(isOn) only when the value changes; SetIsOnWithoutNotify
// never raises. In a Group at most one toggle is on: turning one on turns
// the group's other toggles off (each raises its own event), and the last
// toggle on stays on (by a click or SetIsOn) unless the group
// AllowSwitchOff or SetAllTogglesOff turns it off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    // Not owned; may be null.
    engine::Graphic* Graphic() const { return m_graphic.Get(); }
    void SetGraphic(engine::Graphic* graphic);
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    UiEvent<bool>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool m_isOn = false;
    Ref<engine::Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
    UiEvent<bool> m_onValueChanged;
};

}  // namespace engine
