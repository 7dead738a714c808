#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "cardgame/records/MomentumState.h"
#include "goods/QuarloGoodsList.h"

// "GF": the game is about to be lost and the player may revive.
struct PreEndGameCommandDTO : DTO {
    PreEndGameCommandDTO(int32_t gameId, int32_t losingPosition, int32_t momentumLevel,
                         int32_t extraOpponentMoves, int32_t reviveGemsAmount,
                         int32_t reviveUserAttempts, ::MomentumState momentumState,
                         QuarloGoodsList directExchangeGoodsListCost)
        : ExtraOpponentMoves(extraOpponentMoves),
          GameId(gameId),
          LosingPosition(losingPosition),
          MomentumLevel(momentumLevel),
          ReviveGemsAmount(reviveGemsAmount),
          ReviveUserAttempts(reviveUserAttempts),
          MomentumState(momentumState),
          DirectExchangeGoodsListCost(std::move(directExchangeGoodsListCost)) {}

    // The moves the opponent gets if the player revives.
    int32_t ExtraOpponentMoves = 0;
    int32_t GameId = 0;
    // The seat about to lose.
    int32_t LosingPosition = 0;
    int32_t MomentumLevel = 0;
    // The gem price of a revive.
    int32_t ReviveGemsAmount = 0;
    // Revives already used.
    int32_t ReviveUserAttempts = 0;
    ::MomentumState MomentumState = ::MomentumState::N;
    QuarloGoodsList DirectExchangeGoodsListCost;
};
