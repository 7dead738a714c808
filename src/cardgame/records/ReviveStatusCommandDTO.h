/*
 * Holds the terms of a revive offer for one seat: a gem price, the opponent's extra moves, the
 * attempts and a goods list. The goods member has the same name as its type, so inside the struct
 * the type must be written ::QuarloGoodsList.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "goods/QuarloGoodsList.h"

// "GI": the revive offer.
struct ReviveStatusCommandDTO : DTO {
    ReviveStatusCommandDTO(int32_t gameId, int32_t playerPosition, int32_t opponentExtraMoves,
                           int32_t gemsReviveOffer, int32_t reviveUserAttempts,
                           ::QuarloGoodsList goods)
        : GameId(gameId),
          GemsReviveOffer(gemsReviveOffer),
          OpponentExtraMoves(opponentExtraMoves),
          PlayerPosition(playerPosition),
          ReviveUserAttempts(reviveUserAttempts),
          QuarloGoodsList(std::move(goods)) {}

    int32_t GameId = 0;
    // The gem price offered.
    int32_t GemsReviveOffer = 0;
    int32_t OpponentExtraMoves = 0;
    int32_t PlayerPosition = 0;
    int32_t ReviveUserAttempts = 0;
    ::QuarloGoodsList QuarloGoodsList;
};
