#pragma once

#include <cstdint>

// What the battle pass lobby panel shows, computed from the model; the
// numbers are shared with the visual states of the same names.
enum class BattlePassLobbyPanelState : int32_t {
    CompletedPremium = 0,
    CompletedFreemium = 1,
    InCompletedFirstTimeRewards = 2,
    InCompletedNoFirstTimeRewards = 3,
    SimpleProgression = 4,
};
