/*
 * Carries a tutorial flag and a game id kept as text, not as the int32_t of the draw and turn
 * records.
 */
#pragma once

#include <string>
#include <utility>

#include "cardgame/records/DTO.h"

// The booster tutorial status "FT".
struct GondelFTUEStatusCommandDTO : DTO {
    GondelFTUEStatusCommandDTO(std::string gameId, bool shouldShowBoostersFtue)
        : GameID(std::move(gameId)), ShouldShowBoostersFtue(shouldShowBoostersFtue) {}

    std::string GameID;
    // [1][0] is "1".
    bool ShouldShowBoostersFtue = false;
};
