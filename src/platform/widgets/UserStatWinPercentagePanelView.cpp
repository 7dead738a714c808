/*
 * Turns the won and played counts into a rounded percentage text.
 */
#include "platform/widgets/UserStatWinPercentagePanelView.h"

#include <cmath>
#include <string>

#include "platform/user/UserStatsModel.h"

// The product is taken in double, so it cannot overflow int32. 1 of 8 gives 12.5 and becomes 12; 3
// of 8 gives 37.5 and becomes 38.
int64_t UserStatWinPercentagePanelView::WinPercentage(const UserStatsModel& userStats) {
    if (userStats.TotalGamesPlayed == 0)
        return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(userStats.TotalGamesWon) * 100 /
                                               userStats.TotalGamesPlayed));
}

void UserStatWinPercentagePanelView::SetStatsView(const UserStatsModel& userStats) {
    Show(std::to_string(WinPercentage(userStats)) + "%");
}
