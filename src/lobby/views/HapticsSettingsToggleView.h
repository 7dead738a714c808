#pragma once

#include "lobby/views/SettingsToggleView.h"

// The haptics switch of the haptics controller (stored by it as
// "HapticsEnabled").
class HapticsSettingsToggleView : public SettingsToggleView {
public:
    void ToggleSetting(bool isEnabled) override;
    bool ShouldToggleBeEnabled() override;
};
