#pragma once

#include <string>
#include <utility>

#include "cardgame/records/MatchMakingModelDTO.h"

// One player's two lines on the matchmaking screen: the level and the win
// rate (with its per-cent sign), as shown. The base's room name and number
// of opponents stay empty.
struct GondelMatchMakingModelDTO : MatchMakingModelDTO {
    GondelMatchMakingModelDTO() = default;
    GondelMatchMakingModelDTO(std::string playerWins, std::string playerWinRate)
        : PlayerLevel(std::move(playerWins)), WinRate(std::move(playerWinRate)) {}

    std::string PlayerLevel;
    std::string WinRate;
};
