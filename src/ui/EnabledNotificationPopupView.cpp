/*
 * Closes the popup along two paths, of which only the plain close may switch notifications off.
 */
#include "ui/EnabledNotificationPopupView.h"

#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/locator/QO.h"
#include "ui/NotificationDeviceSyncer.h"

void EnabledNotificationPopupView::EnableButtonClicked() {
    if (IsClosing())
        return;
    _settingsOpened = true;
    NotificationDeviceSyncer::OpenSettings();
    // The qualified call bypasses this class's override and goes straight to the base close.
    PopupView::CloseButtonPressed();
}

void EnabledNotificationPopupView::CloseButtonPressed() {
    // Further presses during the closing have no effect.
    if (IsClosing())
        return;
    if (!_settingsOpened) {
        if (QuarloPlatformNotificationsController* notifications = QO::C().Notifications())
            notifications->ToggleNotifications(false);
    }
    PopupView::CloseButtonPressed();
}
