/*
 * Holds the current booster list, announces each replacement and adds the quantities of goods to
 * booster counts, matching a good's id to a booster's type.
 */
#include "gondel/lobby/pregame/PreGameBoostersModel.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodBooster.h"
#include "platform/common/ActionUtilities.h"

namespace {

// Quantities are the server's 64-bit numbers: a sum past the limits stays
// at the limit, as a goods list's stacking does.
int64_t SaturatingAdd(int64_t count, int64_t amount) {
    int64_t sum = 0;
    // Two numbers can overflow only when they share a sign, so the sign of amount picks the limit:
    // the maximum plus 1 stays the maximum, the minimum plus -1 stays the minimum.
    if (__builtin_add_overflow(count, amount, &sum))
        return amount > 0 ? std::numeric_limits<int64_t>::max()
                          : std::numeric_limits<int64_t>::min();
    return sum;
}

}  // namespace

void PreGameBoostersModel::SetBoosters(BoosterList list) {
    // The list is in place before the event, so handlers read the new boosters.
    m_boosters = std::move(list);
    ActionUtilities::SafeInvoke(OnBoosterDataUpdated);
}

void PreGameBoostersModel::UpdateDataFromGoods(const QuarloGoodsList& addedGoods) {
    for (const GoodBooster* good : addedGoods.GetGoodsOfType<GoodBooster>()) {
        for (const auto& booster : m_boosters) {
            if (booster && static_cast<int32_t>(booster->BoosterType()) == good->ID) {
                booster->ChangeBoosterCount(
                    SaturatingAdd(booster->InventroyCount(), good->Quantity));
                break;
            }
        }
    }
}
