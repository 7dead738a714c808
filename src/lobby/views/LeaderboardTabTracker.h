#pragma once

#include "engine/core/Component.h"

// Marks the leaderboard tab's screen in the scene; it does nothing here.
class LeaderboardTabTracker : public engine::Component {};
