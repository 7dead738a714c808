#pragma once

#include <string>

#include "lobby/tabs/OpenTabStatus.h"

// The leaderboard tab's status in this game: always open, never a badge.
class FakeLeaderboardTabStatus : public OpenTabStatus {
public:
    static constexpr const char* TAB_NAME = "Leaderboard";

    std::string TabName() const override { return TAB_NAME; }
};
