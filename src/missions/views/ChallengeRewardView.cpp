/*
 * Hands the goods of one challenge to the goods adapter. The index is remembered, so an update
 * without one repeats the last position.
 */
#include "missions/views/ChallengeRewardView.h"

#include <optional>

#include "goods/QuarloGoodsList.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/contract/IGoodsGameAdapter.h"

void ChallengeRewardView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    UpdateView(std::move(model), challengeIndex);
}

void ChallengeRewardView::UpdateView(std::shared_ptr<QuarloMissionModel> model, int32_t index) {
    if (!model)
        return;
    // Stored ahead of the adapter check, so the position is kept even when nothing can be drawn
    // yet.
    challengeIndex = index;
    IGoodsGameAdapter* goods = Goods();
    if (goods == nullptr)
        return;
    const std::shared_ptr<QuarloChallengeModel> challenge = model->GetChallengeByIndex(index);
    // A missing challenge or goods list falls back to the empty local list, which has to outlive
    // the reference bound to it.
    const QuarloGoodsList none;
    const QuarloGoodsList& reward =
        challenge && challenge->GoodsList() ? *challenge->GoodsList() : none;
    goods->PopulateGoods(reward, goodsView.Get(), nullptr, std::nullopt);
}
