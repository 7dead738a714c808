#include "battlepass/views/BattlePassIMSPopupView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/contract/IGoodsGameAdapter.h"

void BattlePassIMSPopupView::Start() {
    // The popup host shows a copy of the instance the controller built and
    // destroys that instance: only the copy shows and hands over goods.
    if (GameObject().IsDestroyRequested())
        return;
    if (!_battlePassGoodsContainer)
        return;
    const QuarloGoodsList* goods = BattlePassModel::Instance().GetGoodsFromTier(PREMIUM_TIER_INDEX);
    const bool any = goods != nullptr && !goods->Goods.empty();
    _battlePassGoodsContainer->GameObject().SetActive(any);
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (!any || controller == nullptr || controller->GoodsGameAdapter() == nullptr)
        return;
    controller->GoodsGameAdapter()->PopulateGoods(*goods, _battlePassGoodsContainer.Get(), nullptr,
                                                  std::nullopt);
}
