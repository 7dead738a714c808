#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "goods/QuarloGoodsList.h"

// "GG": the answer to the player's revive request.
struct ReviveCommandDTO : DTO {
    ReviveCommandDTO(int32_t status, int32_t gameId, int32_t extraOpponentMoves,
                     int32_t gemsBalance, QuarloGoodsList goodsBalance)
        : ExtraOpponentMoves(extraOpponentMoves),
          GameId(gameId),
          GemsBalance(gemsBalance),
          Status(status),
          GoodsBalance(std::move(goodsBalance)) {}

    int32_t ExtraOpponentMoves = 0;
    int32_t GameId = 0;
    // The player's gems after paying.
    int32_t GemsBalance = 0;
    int32_t Status = 0;
    QuarloGoodsList GoodsBalance;
};
