#pragma once

#include <any>

#include "cardgame/navbar/NavBarComponent.h"
#include "engine/core/Ref.h"

// The nav bar's haptics switch, over the table's haptics wrapper (whose
// switch is the platform controller's stored one). Main thread only.
class HapticFeedbackNavBarComponent : public NavBarComponent {
public:
    // The switch's object; its IToggleButton shows whether haptics are on.
    engine::Ref<engine::GameObject> _toggleButton;

    // Shows whether haptics are enabled.
    void Init(const std::any& context) override;
    void SetComponentView() override {}
    void Reconnect() override {}

    // The switch's press: "Toggle", then haptics off when they were on, else
    // on followed by the Selection haptic; the switch then shows the new
    // state. Nothing without the table's haptics wrapper.
    void PressedHapticFeedBack();
};
