#pragma once

#include "platform/widgets/UserStatPanelBaseView.h"

// Shows the coins the player was ever awarded (kept by the user model, not
// by the statistics), abbreviated.
class UserStatLifetimeCoinsWonPanelView : public UserStatPanelBaseView {
public:
    void SetStatsView(const UserStatsModel& userStats) override;
};
