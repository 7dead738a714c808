#pragma once

#include <cstdint>

#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"

// The revive offer of a match, as the revive flow fills it and the revive
// screens read it.
class ReviveModel {
public:
    // Stores the six values; a null cost list becomes an empty one.
    void InitModel(int32_t gameId, int32_t playerPosition, int32_t opponentExtraMoves,
                   int32_t gemsReviveOffer, int32_t reviveUserAttempts,
                   const QuarloGoodsList* goodsListReviveOfferCost);

    // Written only.
    void SetGameId(int32_t gameId) { m_gameId = gameId; }
    void SetPlayerPosition(int32_t playerPosition) { m_playerPosition = playerPosition; }
    void SetGemsReviveOffer(int32_t gemsReviveOffer) { m_gemsReviveOffer = gemsReviveOffer; }

    int32_t OpponentExtraMoves = 0;
    int32_t ReviveUserAttempts = 0;
    QuarloGoodsList GoodsListReviveOfferCost;

    // The first good of the cost list, or null; the list keeps it.
    const QuarloGood* GetReviveCostSingleGood() const;

private:
    int32_t m_gameId = 0;
    int32_t m_playerPosition = 0;
    int32_t m_gemsReviveOffer = 0;
};
