#pragma once

#include <cstdint>
#include <string_view>

// Where a screen shows the art of a unique level's difficulty; the name
// starts the art's key ("QuitPopup_HARD").
enum class UniqueLevelsLocation : int32_t {
    PlayButton = 0,
    PreGamePopup = 1,
    PreGamePopupV2 = 2,
    PreGamePopupBets = 3,
    EndGameSummaryScreen = 4,
    QuitPopup = 5,
};

// The value's name ("EndGameSummaryScreen").
std::string_view UniqueLevelsLocationName(UniqueLevelsLocation location);
