#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (see Toggle). Toggles join by
// Toggle::SetGroup while they are enabled. Without AllowSwitchOff the toggle
// that is on stays on when clicked; SetAllTogglesOff turns all off anyway.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_allowSwitchOff = value; }

    bool AnyTogglesOn() const;
    // The toggles that are on (at most one, unless set so by hand).
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, each raising its event.
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the others off because `toggle` went on.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace engine
