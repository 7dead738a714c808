#pragma once

#include <any>

#include "cardgame/navbar/NavBarComponent.h"
#include "engine/core/Ref.h"

// The nav bar's music switch, over the audio controller's stored music flag.
// Main thread only.
class MusicMuteNavBarComponent : public NavBarComponent {
public:
    // The switch's object; its IToggleButton shows whether music is on.
    engine::Ref<engine::GameObject> _toggleButtonComponent;

    // Shows IsMusicOn.
    void Init(const std::any& context) override;
    void SetComponentView() override {}
    void Reconnect() override {}

    // The switch's press: the Selection haptic, "Toggle", then music muted
    // exactly when it was on; the switch then shows the new state.
    void PlayerPressedMute();
};
