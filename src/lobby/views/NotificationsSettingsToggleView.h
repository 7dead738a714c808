#pragma once

#include "lobby/views/SettingsToggleView.h"

// The notifications switch of the notifications controller (stored by it
// as "EnableNotificationsStatus"). When the controller ends up in another
// state than the one asked for, the toggle is set back to the controller's.
class NotificationsSettingsToggleView : public SettingsToggleView {
public:
    void ToggleSetting(bool isEnabled) override;
    bool ShouldToggleBeEnabled() override;
};
