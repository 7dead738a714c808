/*
 * Schedules up to three local reminders, timed from the seconds left until the plan's end. The ids
 * are fixed, and each delay counts from now.
 */
#include "gondel/lobby/root/GondelBattlePassNotificationController.h"

#include <chrono>
#include <string>

#include "battlepass/model/BattlePassModel.h"
#include "gondel/flow/match/GondelNotificationTexts.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

void GondelBattlePassNotificationController::SetUpBattlePassNotifications() {
    QuarloPlatformNotificationsController* notifications = QO::C().Notifications();
    if (notifications == nullptr) {
        QuarloLogger::Info(
            "Can't set up battle pass notifications. Notification controller is disabled.");
        return;
    }
    const BattlePassModel& model = BattlePassModel::Instance();
    // Zero or negative once the plan has ended; both tests below then fail and nothing is
    // scheduled.
    const int64_t remaining = model.EndDate - BattlePassModel::GetCurrentUnixTimestamp();
    const auto schedule = [notifications](int32_t id, int64_t inSeconds,
                                          const GondelNotificationTexts::TextPair& text) {
        notifications->ScheduleNotification(id, std::chrono::seconds(inSeconds), text.first,
                                            text.second);
    };
    // The test keeps the last-day delay at one second or more. With 100000 seconds left, the
    // reminders come in 86400, 13600 and 78400 seconds. With 50000 left, only the six-hour one is
    // set, in 28400. With exactly 86400 left, the first two are skipped.
    if (remaining - DAY_SECONDS >= 1) {
        schedule(FIRST_DAY_FINISHED_ID, DAY_SECONDS,
                 GondelNotificationTexts::GetBattlePassFirstDayFinishedText());
        schedule(LAST_DAY_ID, remaining - DAY_SECONDS,
                 GondelNotificationTexts::GetBattlePassLastDayText());
    }
    if (remaining - SIX_HOURS_SECONDS >= 1)
        schedule(LAST_SIX_HOURS_ID, remaining - SIX_HOURS_SECONDS,
                 GondelNotificationTexts::GetBattlePassLastSixHoursText());
}
