/*
 * Holds the values of a revive offer: InitModel overwrites all six in one call, copying the cost
 * list, and the getter reads from that copy.
 */
#include "cardgame/table/ReviveModel.h"

void ReviveModel::InitModel(int32_t gameId, int32_t playerPosition, int32_t opponentExtraMoves,
                            int32_t gemsReviveOffer, int32_t reviveUserAttempts,
                            const QuarloGoodsList* goodsListReviveOfferCost) {
    m_gameId = gameId;
    m_playerPosition = playerPosition;
    OpponentExtraMoves = opponentExtraMoves;
    m_gemsReviveOffer = gemsReviveOffer;
    ReviveUserAttempts = reviveUserAttempts;
    GoodsListReviveOfferCost =
        goodsListReviveOfferCost != nullptr ? *goodsListReviveOfferCost : QuarloGoodsList();
}

const QuarloGood* ReviveModel::GetReviveCostSingleGood() const {
    // Calling front() on an empty vector is undefined, so a free or unfilled offer has to leave
    // here with null.
    if (GoodsListReviveOfferCost.Goods.empty())
        return nullptr;
    return GoodsListReviveOfferCost.Goods.front().get();
}
