#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// The start of a round "G2".
struct StartRoundCommandDTO : DTO {
    StartRoundCommandDTO(int32_t gameId, int32_t roundNumber, int32_t dealerPosition)
        : DealerPosition(dealerPosition), GameId(gameId), RoundNumber(roundNumber) {}
    // Copies the message's fields; RoundStartTime starts again at 0, as the
    // round step stamps a record only while it is 0.
    StartRoundCommandDTO(const StartRoundCommandDTO& other)
        : DTO(other),
          DealerPosition(other.DealerPosition),
          GameId(other.GameId),
          RoundNumber(other.RoundNumber) {}
    StartRoundCommandDTO& operator=(const StartRoundCommandDTO&) = default;

    int32_t DealerPosition = 0;
    int32_t GameId = 0;
    int32_t RoundNumber = 0;
    // Not in the message: the engine's running time, in seconds, when the
    // round step started the round.
    float RoundStartTime = 0;
};
