/*
 * Renews the reminder series in a forgotten task: load the texts, cancel the old ids, schedule the
 * new ones. Cancelling and scheduling must cover the same ids, or old reminders would remain
 * beside the new ones.
 */
#include "gondel/lobby/root/GondelNotifications.h"

#include <chrono>

#include "engine/tasks/Forget.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

void GondelNotifications::Start() {
    engine::Forget(Run(&GondelNotifications::StartBody, this), "GondelNotifications.Start");
}

engine::Task<void> GondelNotifications::StartBody() {
    textsHandler = std::make_unique<GondelNotificationTexts>();
    // The texts are an asset read once per run; without them the pairs are
    // empty, which still keeps the series in place.
    (void)co_await GondelNotificationTexts::LoadTexts();
    // Cancelling waits until the texts are loaded, so the previous series stays pending during the
    // load.
    CancelPendingDailyLoginNotifications();
    ScheduleDailyLoginNotifications();
}

void GondelNotifications::CancelPendingDailyLoginNotifications() {
    QuarloPlatformNotificationsController* notifications = QO::C().Notifications();
    if (notifications == nullptr)
        return;
    for (int32_t day = 0; day < MAX_NOTIFICATION_DAYS; ++day)
        notifications->CancelPendingNotifications(FIRST_NOTIFICATION_ID + day);
}

void GondelNotifications::ScheduleDailyLoginNotifications() {
    QuarloPlatformNotificationsController* notifications = QO::C().Notifications();
    if (notifications == nullptr) {
        QuarloLogger::Warn(
            "Notifications controller is disabled. Cannot schedule daily login notifications.");
        return;
    }
    // This method is public and may be called before StartBody has made the handler.
    if (!textsHandler)
        textsHandler = std::make_unique<GondelNotificationTexts>();
    for (int32_t day = 1; day <= MAX_NOTIFICATION_DAYS; ++day) {
        const auto [header, body] = textsHandler->GetDailyLoginTextsForDay(day);
        // Day 1 gets id 1000 - 1 + 1 = 1000 after 24 hours, day 7 gets id 1006 after 168 hours;
        // these are the ids the cancel loop reaches with days 0 to 6.
        notifications->ScheduleNotification(FIRST_NOTIFICATION_ID - 1 + day,
                                            std::chrono::hours(24 * day), header, body);
    }
}
