/*
 * Gives access to the first buy-in good and formats the model for logs.
 */
#include "gondel/flow/endgame/UniqueLevelModel.h"

#include "goods/QuarloGood.h"
#include "platform/logging/QuarloLogger.h"

const QuarloGood* UniqueLevelModel::GetBuyInGood() const {
    if (BuyInQuarloGoodsList.Goods.empty()) {
        QuarloLogger::Error("GetBuyInGood: No goods available in BuyInQuarloGoodsList");
        return nullptr;
    }
    // Calling front() on an empty list is undefined, hence the check above. The raw pointer must
    // not outlive the model's list.
    return BuyInQuarloGoodsList.Goods.front().get();
}

std::string UniqueLevelModel::ToString() const {
    return "[UniqueLevelModel: Level " + std::string(UniqueLevelsName(Level)) +
           ", Multiplier: " + std::to_string(Multiplier) + ", Stars: " + std::to_string(Stars) +
           "]";
}
