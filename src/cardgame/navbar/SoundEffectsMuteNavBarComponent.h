#pragma once

#include <any>

#include "cardgame/navbar/NavBarComponent.h"
#include "engine/core/Ref.h"

// The nav bar's sound-effects switch, over the audio controller's stored
// sound flag. Main thread only.
class SoundEffectsMuteNavBarComponent : public NavBarComponent {
public:
    // The switch's object; its IToggleButton shows whether sounds are on.
    engine::Ref<engine::GameObject> _toggleButtonComponent;

    // Shows IsSoundOn.
    void Init(const std::any& context) override;
    void SetComponentView() override {}
    void Reconnect() override {}

    // The switch's press: the Selection haptic, "Toggle" only when sounds
    // were off, then sounds muted exactly when they were on; the switch then
    // shows the new state.
    void PlayerPressedMute();
};
