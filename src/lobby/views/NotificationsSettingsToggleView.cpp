/*
 * Hands the requested state to the notifications controller, then reads the controller's own state
 * back and lets that one win.
 */
#include "lobby/views/NotificationsSettingsToggleView.h"

#include "engine/ui/Toggle.h"
#include "platform/audio/QuarloNotificationsController.h"

void NotificationsSettingsToggleView::ToggleSetting(bool isEnabled) {
    PlayToggleSound();
    if (QuarloNotificationsController* notifications = QuarloNotificationsController::Instance())
        notifications->ToggleNotifications(isEnabled);
    // With no controller this reads false, so a switch just turned on goes back to off.
    const bool controllerState = ShouldToggleBeEnabled();
    if (controllerState != isEnabled && _toggle)
        _toggle->SetIsOn(controllerState);
}

bool NotificationsSettingsToggleView::ShouldToggleBeEnabled() {
    QuarloNotificationsController* notifications = QuarloNotificationsController::Instance();
    return notifications != nullptr && notifications->AreNotificationsEnabled();
}
