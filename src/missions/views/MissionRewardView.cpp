/*
 * Resolves the goods adapter through the mission controller on each update and has it fill
 * goodsView with the mission's reward.
 */
#include "missions/views/MissionRewardView.h"

#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/contract/IGoodsGameAdapter.h"

IGoodsGameAdapter* MissionRewardView::Goods() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    return controller != nullptr ? controller->GoodsGameAdapter : nullptr;
}

void MissionRewardView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    IGoodsGameAdapter* goods = Goods();
    if (!model || goods == nullptr)
        return;
    const auto& reward = model->GoodsList();
    // A missing reward still reaches the adapter, as an empty list; the temporary list lives until
    // the call returns.
    goods->PopulateGoods(reward ? *reward : QuarloGoodsList(), goodsView.Get(), nullptr,
                         MISSION_REWARD_LOCATION);
}
