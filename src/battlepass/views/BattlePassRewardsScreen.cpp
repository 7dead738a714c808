/*
 * Hands the purchased goods to the host's adapter at the first frame and then fires the event the
 * pass popup waits for. Start runs Init, which gets the list through the virtual
 * GetGoodsToDisplay, so a derived screen can change the source of the goods and keep the rest.
 */
#include "battlepass/views/BattlePassRewardsScreen.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "platform/contract/IGoodsGameAdapter.h"

void BattlePassRewardsScreen::Enabled() {
    if (_closeButton)
        _closeButton->OnClick().AddListener(this, &BattlePassRewardsScreen::CloseClicked);
}

void BattlePassRewardsScreen::Disabled() {
    if (_closeButton)
        _closeButton->OnClick().RemoveListener(this, &BattlePassRewardsScreen::CloseClicked);
}

void BattlePassRewardsScreen::Start() {
    // The popup host shows a copy of the instance the controller built and
    // destroys that instance: only the copy shows and hands over goods.
    if (GameObject().IsDestroyRequested())
        return;
    Init();
    // Fires even when there were no goods to show, because Init drops the result of
    // GetPurchasedGoodsList.
    BattlePassModel::Instance().PostPurchasePopupClose.Invoke();
}

void BattlePassRewardsScreen::Init() {
    GetPurchasedGoodsList();
}

bool BattlePassRewardsScreen::GetPurchasedGoodsList() {
    const std::optional<QuarloGoodsList> goods = GetGoodsToDisplay();
    if (!goods || goods->Goods.empty())
        return false;
    SetGoods(*goods);
    return true;
}

void BattlePassRewardsScreen::CloseClicked() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->CloseRewardsPopup();
}

std::optional<QuarloGoodsList> BattlePassRewardsScreen::GetGoodsToDisplay() {
    const std::optional<QuarloGoodsList>& goods =
        BattlePassModel::Instance().GetGoodsFromPurchase();
    if (!goods)
        return std::nullopt;
    return *goods;
}

// With keys 1, 3 and 6 in that order, a count of 2 passes 1 and stops at 3, while a count of 9
// runs to the end and keeps the holder of 6. The first key that is large enough wins, so ascending
// order is needed to get the tightest fit.
engine::RectTransform* BattlePassRewardsScreen::HolderFor(size_t count) const {
    engine::RectTransform* holder = _defaultGoodsHolder.Get();
    for (const auto& entry : _rewardsAmountToGoodsHolder.KeyValuePairs) {
        holder = entry.Value.Get();
        // The sign is checked before the cast, which would turn a negative key into a huge size
        // that fits any count.
        if (entry.Key >= 0 && static_cast<size_t>(entry.Key) >= count)
            break;
    }
    return holder;
}

void BattlePassRewardsScreen::SetGoods(const QuarloGoodsList& goods) {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr || controller->GoodsGameAdapter() == nullptr)
        return;
    controller->GoodsGameAdapter()->PopulateGoods(goods, HolderFor(goods.Goods.size()), nullptr,
                                                  std::nullopt);
}
