/*
 * Hands a non-empty goods list to the holder chosen for its size through the controller's goods
 * adapter, then triggers the entry animation whether or not there were goods.
 */
#include "missions/views/WeeklyDashChallengeClaimPopup.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

void WeeklyDashChallengeClaimPopup::InitView(std::shared_ptr<QuarloChallengeModel> /*challenge*/,
                                             const QuarloGoodsList& challengeGoodsList) {
    if (challengeGoodsList.Goods.empty())
        QuarloLogger::Error("WeeklyDashChallengeClaimPopup - goods list is null or empty.");
    else
        SetGoods(challengeGoodsList);
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(ENTER_TRIGGER);
}

engine::Transform* WeeklyDashChallengeClaimPopup::SetGoods(const QuarloGoodsList& goodsList) {
    const auto count = static_cast<int32_t>(goodsList.Goods.size());
    engine::Transform* holder = _defaultGoodsHolder.Get();
    const auto& amounts = _rewardsAmountToGoodsHolder.keyData;
    const auto& holders = _rewardsAmountToGoodsHolder.valueData;
    // The holder is taken before its key is tested, so a list larger than every key keeps the last
    // one. With keys 1, 3, 5, two goods stop at 3 and seven end at 5. Keys must be authored in
    // ascending order: with 5 first, one good would already stop there.
    for (size_t i = 0; i < amounts.size() && i < holders.size(); ++i) {
        holder = holders[i].Get();
        if (amounts[i] >= count)
            break;
    }
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller != nullptr && controller->GoodsGameAdapter != nullptr)
        controller->GoodsGameAdapter->PopulateGoods(goodsList, holder, nullptr, std::nullopt);
    return holder;
}
