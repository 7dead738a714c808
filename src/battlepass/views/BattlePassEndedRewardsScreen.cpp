/*
 * Shows the goods of the plan that ended and reports them to the host as claimed.
 * GetGoodsToDisplay copies the model's OldGoods into _endPlanRewards, and Init hands that same
 * copy to the goods adapter.
 */
#include "battlepass/views/BattlePassEndedRewardsScreen.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "platform/contract/IGoodsGameAdapter.h"

void BattlePassEndedRewardsScreen::Init() {
    if (!GetPurchasedGoodsList())
        return;
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    // Only GetGoodsToDisplay fills _endPlanRewards, so it must have run and found goods before
    // this dereference.
    if (controller != nullptr && controller->GoodsGameAdapter() != nullptr)
        controller->GoodsGameAdapter()->OnGoodsClaimed(*_endPlanRewards, nullptr, nullptr, true);
}

void BattlePassEndedRewardsScreen::CloseClicked() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->ClosePassCompletedRewardPopup();
}

std::optional<QuarloGoodsList> BattlePassEndedRewardsScreen::GetGoodsToDisplay() {
    _endPlanRewards = BattlePassModel::Instance().OldGoods;
    return _endPlanRewards;
}
