#pragma once

#include "lobby/views/SettingsToggleView.h"

// The music switch of the audio controller (stored by it as "MusicStatus").
class MusicSettingsToggleView : public SettingsToggleView {
public:
    void ToggleSetting(bool isEnabled) override;
    bool ShouldToggleBeEnabled() override;
};
