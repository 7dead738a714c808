/*
 * Shows the cost of a raffle in the exchange view's goods widget and plays that widget's trails
 * when the exchange ends. ShowExchangeLoading stores the cost and the widget that
 * HideExchangeLoading later uses.
 */
#include "platform/adapter/QuarloIMSRafflePOPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsListView.h"

void QuarloIMSRafflePOPopup::ShowExchangeLoading(int32_t index) {
    IMSPOPopup::ShowExchangeLoading(index);
    // Clears the cost of an earlier exchange first, so with no first offer the widget is not
    // filled with old goods.
    exchangeGoodsCost.reset();
    if (!dynamicContentPOs.empty() && dynamicContentPOs.front())
        exchangeGoodsCost = dynamicContentPOs.front()->GoodsCost;
    HandleExchangeSecondaryTrailGoodsView();
}

void QuarloIMSRafflePOPopup::HandleExchangeSecondaryTrailGoodsView() {
    // The key is 0 whatever index ShowExchangeLoading was given; a missing view also clears the
    // widget kept from an earlier exchange.
    const auto found = exchangeViews.find(0);
    engine::Transform* view = found == exchangeViews.end() ? nullptr : found->second.Get();
    exchangeGoodsListView = view == nullptr
                                ? nullptr
                                : view->GameObject().GetComponentInChildren<QuarloGoodsListView>();
    if (QuarloGoodsListView* widget = exchangeGoodsListView.Get();
        widget != nullptr && exchangeGoodsCost)
        engine::Forget(widget->Initialize(&*exchangeGoodsCost), "QuarloIMSRafflePOPopup.Cost");
}

void QuarloIMSRafflePOPopup::HideExchangeLoading(const engine::Json* obj) {
    IMSRafflePOPopup::HideExchangeLoading(obj);
    if (QuarloGoodsListView* widget = exchangeGoodsListView.Get())
        engine::Forget(widget->PlaySecondaryTrails(nullptr, false),
                       "QuarloIMSRafflePOPopup.Trails");
}
