#pragma once

#include "lobby/tabs/TabsButtonViewWithFeatureIconUpdate.h"

// The leaderboard's tab button: its icon does not follow the leaderboard
// yet, so the hooks do nothing.
class LeaderboardTabButtonView : public TabsButtonViewWithFeatureIconUpdate {
public:
    void RequestLeaderBoardUpdate() {}

protected:
    void SubscribeToIconUpdate() override {}
    void UnSubscribeToIconUpdate() override {}
};
