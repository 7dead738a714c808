#pragma once

#include <cstdint>

#include "platform/widgets/UserStatPanelBaseView.h"

// Shows the share of games won as a whole percentage followed by "%".
class UserStatWinPercentagePanelView : public UserStatPanelBaseView {
public:
    void SetStatsView(const UserStatsModel& userStats) override;
    // 0 without games; else won x 100 / played, halves to the even number.
    static int64_t WinPercentage(const UserStatsModel& userStats);
};
