#pragma once

#include <cstdint>
#include <string>

#include "cardgame/records/InGameBoosterViewStatus.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "platform/socket/CompositeParam.h"

// One in-game booster of "B4", from a composite of six: card, view status,
// minimum level, gems cost, inventory balance, direct-exchange goods. A
// composite of fewer children gives a hidden booster with an empty card and
// an Error line. A number that is not decimal throws std::invalid_argument.
struct InGameBoosterData {
    InGameBoosterData() = default;
    explicit InGameBoosterData(const CompositeParam& booster);

    // The card string it is played as; its identity in "B5".
    std::string Card;
    InGameBoosterViewStatus BoosterViewStatus = InGameBoosterViewStatus::Hide;
    int32_t MinLevel = 0;
    int64_t GemsCost = 0;
    int64_t Balance = 0;
    // Never absent; empty when the message gives none.
    QuarloGoodsList DirectExchangeGoodsListCost;

    // The first good of DirectExchangeGoodsListCost, or null; the list keeps
    // it.
    const QuarloGood* GetBoosterGoodCost() const {
        return DirectExchangeGoodsListCost.Goods.empty()
                   ? nullptr
                   : DirectExchangeGoodsListCost.Goods.front().get();
    }
};
