#pragma once

#include <cstdint>
#include <string>

#include "platform/user/UserStatsModel.h"
#include "platform/widgets/UserStatPanelBaseView.h"

// A statistics panel that shows one whole-number field of the statistics in
// decimal. Each field is its own panel type (below), so that screens name
// the panel they show.
template <int32_t UserStatsModel::*Field>
class UserStatNumberPanelView : public UserStatPanelBaseView {
public:
    void SetStatsView(const UserStatsModel& userStats) override {
        Show(std::to_string(userStats.*Field));
    }
};

using UserStatCurrentWinStreakPanelView =
    UserStatNumberPanelView<&UserStatsModel::CurrentWinStreak>;
using UserStatLongestWinStreakPanelView =
    UserStatNumberPanelView<&UserStatsModel::LongestWinStreak>;
using UserStatTotalGamesPlayedPanelView =
    UserStatNumberPanelView<&UserStatsModel::TotalGamesPlayed>;
using UserStatTotalGamesWonPanelView = UserStatNumberPanelView<&UserStatsModel::TotalGamesWon>;
using UserStatMaxGapPointWonStatePanelView =
    UserStatNumberPanelView<&UserStatsModel::MaxGapPointWonState>;
