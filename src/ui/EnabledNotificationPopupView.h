#pragma once

#include "ui/PopupView.h"

// Asks the player to allow notifications: the enable button opens the
// system's notification settings of the app; closing without going there
// switches the app's notifications off, so the game stops asking for what
// the system blocks.
class EnabledNotificationPopupView : public PopupView {
public:
    // Opens the settings and closes.
    void EnableButtonClicked();
    // Switches notifications off unless the settings were opened, then
    // closes.
    void CloseButtonPressed() override;

private:
    bool _settingsOpened = false;
};
