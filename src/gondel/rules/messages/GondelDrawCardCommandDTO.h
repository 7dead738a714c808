#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "gondel/rules/cards/GondelDrawCardData.h"

// The result of a draw "S3".
struct GondelDrawCardCommandDTO : DTO {
    GondelDrawCardCommandDTO(int32_t gameId, int32_t status, int32_t position,
                             GondelDrawCardData drawCardData)
        : DrawCardData(std::move(drawCardData)),
          GameID(gameId),
          Position(position),
          Status(status) {}
    // The values of a pending draw, as the turn replays it on reconnect.
    GondelDrawCardCommandDTO(int32_t gameId, int32_t status, int32_t position,
                             int32_t numberOfCardsDrawn, GondelHand hand,
                             CardPlayableType playableType)
        : GondelDrawCardCommandDTO(
              gameId, status, position,
              GondelDrawCardData(numberOfCardsDrawn, std::move(hand), playableType)) {}

    GondelDrawCardData DrawCardData;
    int32_t GameID = 0;
    // The seat that drew.
    int32_t Position = 0;
    // 0 on success.
    int32_t Status = 0;
};
