/*
 * Passes the goods of a mission's last challenge to the goods adapter, which puts them into the
 * rewards container.
 */
#include "missions/views/MissionFinalChallengeRewardsView.h"

#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/contract/IGoodsGameAdapter.h"

void MissionFinalChallengeRewardsView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    IGoodsGameAdapter* goods = controller != nullptr ? controller->GoodsGameAdapter : nullptr;
    if (!model || goods == nullptr)
        return;
    // Used when there is no challenge or the last one has no goods list. It is a local because
    // reward may refer to it until PopulateGoods returns.
    const QuarloGoodsList none;
    const auto& challenges = model->Challenges();
    const QuarloGoodsList& reward = !challenges.empty() && challenges.back()->GoodsList()
                                        ? *challenges.back()->GoodsList()
                                        : none;
    goods->PopulateGoods(reward, _rewardsContainer.Get(), nullptr, FINAL_REWARDS_LOCATION);
}
