/*
 * Keeps the won goods in one world-scoped list: adding and clearing create it on demand, while
 * reading it never does, so callers must check for null.
 */
#include "lobby/model/UserEndGameData.h"

#include "engine/core/WorldScoped.h"

namespace {

using Slot = engine::WorldScoped<QuarloGoodsList, UserEndGameData>;

}  // namespace

void UserEndGameData::AccumulateAwardedGoods(const QuarloGoodsList& goodsList) {
    Slot::GetOrCreate().AccumulateGoods(goodsList, true);
}

void UserEndGameData::ClearAwardedGoods() {
    Slot::GetOrCreate().Goods.clear();
}

QuarloGoodsList* UserEndGameData::AwardedGoodsList() {
    return Slot::Get();
}
