#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "cardgame/records/UsersData.h"

// The start of a game "G1". The game's own record copies it (copy
// constructor) and adds what its longer message carries.
struct StartGameCommandDTO : DTO {
    StartGameCommandDTO(int32_t gameId, ::UsersData usersData, int32_t dealerCoinFlip,
                        int32_t startFirstRoundTime, int32_t turnTime)
        : DealerCoinFlip(dealerCoinFlip),
          GameId(gameId),
          StartFirstRoundTime(startFirstRoundTime),
          TurnTime(turnTime),
          UsersData(std::move(usersData)) {}
    StartGameCommandDTO(const StartGameCommandDTO&) = default;

    // The position that deals first.
    int32_t DealerCoinFlip = 0;
    int32_t GameId = 0;
    // The delay before the first round, for the matchmaking screen.
    int32_t StartFirstRoundTime = 0;
    // The length of a turn, in seconds.
    int32_t TurnTime = 0;
    ::UsersData UsersData;
};
