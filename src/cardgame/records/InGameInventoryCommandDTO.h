/*
 * Ties a goods list to a game and a player; the list is taken by value and moved into the record.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "goods/QuarloGoodsList.h"

// The player's goods during a match "GJ".
struct InGameInventoryCommandDTO : DTO {
    InGameInventoryCommandDTO(int32_t gameId, int32_t playerId, QuarloGoodsList goodsList)
        : GameID(gameId), GoodsList(std::move(goodsList)), PlayerID(playerId) {}

    int32_t GameID = 0;
    QuarloGoodsList GoodsList;
    int32_t PlayerID = 0;
};
