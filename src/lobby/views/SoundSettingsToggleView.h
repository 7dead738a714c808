#pragma once

#include "lobby/views/SettingsToggleView.h"

// The sound effects switch of the audio controller (stored by it as
// "SoundStatus"). Switching on plays the toggle sound while still muted;
// switching off plays it just before the mute.
class SoundSettingsToggleView : public SettingsToggleView {
public:
    void ToggleSetting(bool isEnabled) override;
    bool ShouldToggleBeEnabled() override;
};
