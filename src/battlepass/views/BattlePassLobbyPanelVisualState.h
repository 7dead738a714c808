#pragma once

#include <cstdint>

// The looks of the battle pass lobby panel: the keys of its trigger map.
// 0 to 4 are the panel states of the same numbers; Loading is never
// triggered by the panel.
enum class BattlePassLobbyPanelVisualState : int32_t {
    CompletedPremium = 0,
    CompletedFreemium = 1,
    InCompletedFirstTimeRewards = 2,
    InCompletedNoFirstTimeRewards = 3,
    SimpleProgression = 4,
    Loading = 5,
    Reload = 6,
    LoadingFailed = 7,
    LevelUp = 8,
    Exit = 9,
};
