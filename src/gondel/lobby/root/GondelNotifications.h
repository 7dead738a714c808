#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/match/GondelNotificationTexts.h"

// Keeps a week of daily-login reminders ahead of the player: each start of
// the component cancels the series (ids 1000 to 1006) and schedules it
// again, day d at now + d days under id 999 + d. Main thread only.
class GondelNotifications : public engine::Component {
public:
    static constexpr int32_t MAX_NOTIFICATION_DAYS = 7;
    static constexpr int32_t FIRST_NOTIFICATION_ID = 1000;

    // Ids 1000 to 1006, one by one; nothing without the notifications facade.
    void CancelPendingDailyLoginNotifications();
    // Without the notifications facade a Warn line, nothing scheduled.
    void ScheduleDailyLoginNotifications();

    std::unique_ptr<GondelNotificationTexts> textsHandler;

protected:
    void Start() override;

private:
    engine::Task<void> StartBody();
};
