/*
 * Adapts the shop page to the platform's goods widgets: after the base class builds a page its
 * layout is rebuilt at once, each panel's goods go to the goods-list widgets found in it, and
 * coins-only panels are swapped for a smaller type. Whatever the overrides do not handle falls
 * back to IMSBuyPage.
 */
#include "purchasing/views/QuarloIMSBuyPage.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "goods/views/QuarloGoodsListView.h"

void QuarloIMSBuyPage::InstantiateDynamicContent(std::shared_ptr<engine::Template> pageTemplate,
                                                 Action onShopItemClick, Action onInstantiate) {
    IMSBuyPage::InstantiateDynamicContent(std::move(pageTemplate), std::move(onShopItemClick),
                                          std::move(onInstantiate));
    // Runs after the base call, since the rebuild has to measure content that is already placed.
    if (engine::LayoutGroup* holder = contentLayoutGroupHolder.Get())
        if (engine::RectTransform* rect = holder->GameObject().RectTransformOrNull())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void QuarloIMSBuyPage::HandleGoods(engine::Transform* panel, int32_t packageIndex) {
    const auto& cashier = CurrentCashier();
    const auto widgets = panel == nullptr
                             ? std::vector<QuarloGoodsListView*>{}
                             : panel->GameObject().GetComponentsInChildren<QuarloGoodsListView>();
    // The bounds are checked before the cast result is used as an index; a negative index, a
    // missing cashier or a panel without widgets goes to the base handling.
    if (widgets.empty() || !cashier || packageIndex < 0 ||
        static_cast<size_t>(packageIndex) >= cashier->CashierPackages.size()) {
        IMSBuyPage::HandleGoods(panel, packageIndex);
        return;
    }
    const QuarloGoodsList& goods =
        cashier->CashierPackages[static_cast<size_t>(packageIndex)].GoodsList;
    for (QuarloGoodsListView* widget : widgets)
        engine::Forget(widget->Initialize(&goods), "QuarloIMSBuyPage.Goods");
}

// Only Coins is replaced; every other type passes through as the base chose it.
PanelType QuarloIMSBuyPage::GetPanelType(int32_t index, bool shouldBeSmall) {
    const PanelType type = IMSBuyPage::GetPanelType(index, shouldBeSmall);
    return type == PanelType::Coins ? PanelType::Coins_Goods_Small : type;
}
