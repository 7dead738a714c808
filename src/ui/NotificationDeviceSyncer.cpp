/*
 * Links the notification setting to two ways out: a popup that explains, and the system's own
 * settings page. Neither reports back to the caller.
 */
#include "ui/NotificationDeviceSyncer.h"

#include "device/Services.h"
#include "device/System.h"
#include "engine/tasks/Forget.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloPopupsManager.h"

void NotificationDeviceSyncer::PromptUserToChangeSystemNotificationSettings() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    // Without a manager the prompt is dropped, not queued; the log line is its only trace.
    if (popups == nullptr) {
        QuarloLogger::Warn("No popups manager to show the notification settings prompt");
        return;
    }
    engine::Forget(
        popups->CreatePopup(POPUP_NAME, QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers,
                            /*darken=*/true, /*block=*/true,
                            /*showLoadingOverlayUntilPopup=*/true,
                            /*closeOnClickOutSidePopup=*/false,
                            /*ignoreIfDuplicate=*/false),
        "PromptUserToChangeSystemNotificationSettings");
}

// Static, so a button handler can call it without holding the syncer.
void NotificationDeviceSyncer::OpenSettings() {
    device::Services::Current().System->OpenNotificationSettings();
}
