#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "cardgame/records/UsersData.h"

// The reconnect answer "G8" that restores a running match. The game's own
// record copies it and reads the further parameters of its message.
struct ReconnectCommandDTO : DTO {
    ReconnectCommandDTO(int32_t status, int32_t gameId, ::UsersData usersData, int32_t turnTime,
                        int32_t roundNumber, int32_t turnNumber, int32_t position,
                        int32_t dealerPosition, int32_t currentPlayingPosition,
                        int32_t currentPlayingTime)
        : CurrentPlayingPosition(currentPlayingPosition),
          CurrentPlayingTime(currentPlayingTime),
          DealerPosition(dealerPosition),
          GameId(gameId),
          Position(position),
          RoundNumber(roundNumber),
          Status(status),
          TurnNumber(turnNumber),
          TurnTime(turnTime),
          UsersData(std::move(usersData)) {}
    ReconnectCommandDTO(const ReconnectCommandDTO&) = default;
    ReconnectCommandDTO(ReconnectCommandDTO&&) = default;
    ReconnectCommandDTO& operator=(const ReconnectCommandDTO&) = default;

    // The seat whose turn is running.
    int32_t CurrentPlayingPosition = 0;
    // The time left of that turn.
    int32_t CurrentPlayingTime = 0;
    int32_t DealerPosition = 0;
    int32_t GameId = 0;
    // The client's own seat.
    int32_t Position = 0;
    int32_t RoundNumber = 0;
    // 0 on success.
    int32_t Status = 0;
    int32_t TurnNumber = 0;
    // The length of a turn, in seconds.
    int32_t TurnTime = 0;
    ::UsersData UsersData;
};
