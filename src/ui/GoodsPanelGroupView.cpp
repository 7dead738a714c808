/*
 * Passes calls on to one list view set in the template. Each method that uses the list tests the
 * reference first, so a panel without one yields finished tasks and a null transform instead of a
 * crash.
 */
#include "ui/GoodsPanelGroupView.h"

#include "engine/core/Transform.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> GoodsPanelGroupView::UpdateGoodsRewardedView(const QuarloGoodsList* goodsList) {
    if (!goodsRewardedItemsHolder) {
        QuarloLogger::Warn("GoodsPanelGroupView has no goods list view to show the goods in.");
        return engine::CompletedTask();
    }
    QuarloGoodsListView& list = *goodsRewardedItemsHolder;
    // A list view with no configuration counts as not animating and is cleared. When it animates
    // added goods, the shown ones must stay, since Initialize then works on top of them.
    if (!list.Config() || !list.Config()->AnimateWhenGoodsAdded())
        list.ClearView();
    return list.Initialize(goodsList);
}

engine::Task<void> GoodsPanelGroupView::RunGoodsComets() {
    return engine::CompletedTask();
}

engine::Task<void> GoodsPanelGroupView::RunSecondaryTrail() {
    if (!goodsRewardedItemsHolder)
        return engine::CompletedTask();
    return goodsRewardedItemsHolder->PlaySecondaryTrails(nullptr, true);
}

engine::Transform* GoodsPanelGroupView::GoodsRewardedItemsHolder() const {
    return goodsRewardedItemsHolder ? &goodsRewardedItemsHolder->Transform() : nullptr;
}
