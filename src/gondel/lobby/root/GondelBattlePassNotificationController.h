#pragma once

#include <cstdint>

// The battle pass's three reminders against the plan's end: the first day
// done (10, in a day) and the last day (11, a day before the end) when more
// than a day is left; the last six hours (12, six hours before the end)
// when more than six hours are left. Main thread only.
class GondelBattlePassNotificationController {
public:
    static constexpr int32_t FIRST_DAY_FINISHED_ID = 10;
    static constexpr int32_t LAST_DAY_ID = 11;
    static constexpr int32_t LAST_SIX_HOURS_ID = 12;
    static constexpr int64_t DAY_SECONDS = 86'400;
    static constexpr int64_t SIX_HOURS_SECONDS = 21'600;

    static void SetUpBattlePassNotifications();
};
