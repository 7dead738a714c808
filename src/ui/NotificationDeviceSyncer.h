#pragma once

#include "platform/audio/ISystemNotificationChangePrompter.h"

// The platform's prompter for the system's notification setting: when the
// player switches notifications on while the system blocks them for the
// app, it opens the popup "EnabledNotficationsPopup", whose enable button
// leads to the system's notification settings of the app. No state; the
// notifications controller keeps the one instance. Main thread only.
class NotificationDeviceSyncer : public ISystemNotificationChangePrompter {
public:
    static constexpr const char* POPUP_NAME = "EnabledNotficationsPopup";

    // Asks the popups manager for the popup (shown at once, every other
    // popup closed; darkened, blocking, with the loading overlay until it
    // shows) without waiting for it. Nothing without a popups manager.
    void PromptUserToChangeSystemNotificationSettings() override;
    // Opens the system's notification settings of the app (device layer).
    static void OpenSettings();
};
