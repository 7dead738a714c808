/*
 * Adapts the in-app-message offer popup to the platform: it tracks the popup's first showing,
 * fills offer panels with goods widgets and drives the loading state of an exchange. Goods come
 * from dynamicContentPOs and go into list views already in the panel, or else through the adapter
 * into a placeholder. ShowExchangeLoading remembers the panel and subscribes to the exchange's
 * completion; HideExchangeLoading ends the subscription and, given a result, lets
 * ShowTrailsAndClose animate that panel before the base class finishes.
 */
#include "platform/adapter/QuarloIMSPOPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSUtilities.h"
#include "messaging/popups/IMSPopup.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "ui/QuarloPopupsManager.h"

namespace {
constexpr const char* GOODS_LOCATION = "IMSPO";
}  // namespace

QuarloIMSPOPopup::QuarloIMSPOPopup()
    : _firstImsPopupShowDependencyEvents{1}, _firstImsPopupShowBlockerEvents{5} {}

void QuarloIMSPOPopup::Enabled() {
    IMSPOPopup::Enabled();
    // Drops a subscription left from an earlier showing, so a late completion cannot reach this
    // one.
    m_exchangeCompleted.Reset();
    IMSPOPopup::HideExchangeLoading(nullptr);
}

void QuarloIMSPOPopup::InstantiateDynamicContent(std::shared_ptr<engine::Template> loadedTemplate) {
    IMSPOPopup::InstantiateDynamicContent(std::move(loadedTemplate));
    if (!GameObject().ActiveInHierarchy())
        return;
    // A popup beneath another is not what the player sees first.
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr || popups->GetTopPopupName() != GameObject().Name())
        return;
    engine::Forget(QO::C().RestTracking().TrackEvent(IMSPopup::FIRST_POPUP_TRACKING_EVENT, true,
                                                     true, _firstImsPopupShowDependencyEvents,
                                                     _firstImsPopupShowBlockerEvents),
                   "QuarloIMSPOPopup.TrackEvent");
}

PanelType QuarloIMSPOPopup::GetPanelTypeByGoods(const QuarloGoodsList& goodsList,
                                                bool shouldGoSmall) {
    const PanelType type = IMSPOPopup::GetPanelTypeByGoods(goodsList, shouldGoSmall);
    // HandleOfferGridAndAlignment skips Coins, so a panel handled under the replaced type still
    // gets its goods.
    return type == PanelType::Coins ? PanelType::Coins_Goods_Small : type;
}

void QuarloIMSPOPopup::HandleOfferGridAndAlignment(int32_t i, PanelType type,
                                                   engine::Transform* panel) {
    // With two offers, i of 0 or 1 passes; -1 and 2 return before the list is indexed.
    if (type == PanelType::Coins || panel == nullptr || i < 0 ||
        static_cast<size_t>(i) >= dynamicContentPOs.size() || !dynamicContentPOs[i])
        return;
    const QuarloGoodsList& goods = dynamicContentPOs[static_cast<size_t>(i)]->Goods;
    if (goods.Goods.empty())
        return;
    const auto widgets = panel->GameObject().GetComponentsInChildren<QuarloGoodsListView>();
    if (!widgets.empty()) {
        for (QuarloGoodsListView* widget : widgets)
            engine::Forget(widget->Initialize(&goods), "QuarloIMSPOPopup.Goods");
        return;
    }
    engine::Transform* placeholder = IMSUtilities::FindDeepChild(panel, "GV_Placeholder");
    if (placeholder == nullptr)
        return;
    QuarloAdapter::Instance().PopulateGoods(goods, placeholder, nullptr, GOODS_LOCATION);
}

void QuarloIMSPOPopup::ShowExchangeLoading(int32_t index) {
    const auto found = exchangeViews.find(index);
    if (found == exchangeViews.end() || !found->second)
        return;
    // Set before subscribing, because the completion handler looks for its goods widget under this
    // panel.
    lastExchangePanel = found->second;
    m_exchangeCompleted = QO::C().Goods().OnExchangeCompleted.AddScoped(
        [this](const engine::Json* document) { HideExchangeLoading(document); });
    SetGoodsExchangeLoadingActive(true);
}

void QuarloIMSPOPopup::HideExchangeLoading(const engine::Json* obj) {
    m_exchangeCompleted.Reset();
    // A null pointer or a JSON null only switches the loading state off; an empty object {} still
    // counts as a result.
    if (obj != nullptr && !obj->is_null()) {
        engine::Forget(ShowTrailsAndClose(*obj), "QuarloIMSPOPopup.ShowTrailsAndClose");
        return;
    }
    SetGoodsExchangeLoadingActive(false);
}

// Takes the document by value, since the caller's pointer need not outlive the wait for the
// trails.
engine::Task<void> QuarloIMSPOPopup::ShowTrailsAndClose(engine::Json document) {
    // The popup may be destroyed during the wait, so afterwards it is reached only through this
    // reference.
    const engine::Ref<QuarloIMSPOPopup> self(this);
    engine::Transform* panel = lastExchangePanel.Get();
    QuarloGoodsListView* widget =
        panel == nullptr ? nullptr
                         : panel->GameObject().GetComponentInChildren<QuarloGoodsListView>(
                               engine::IncludeInactive::Yes);
    if (widget != nullptr) {
        auto trails = widget->PlaySecondaryTrails(nullptr, true);
        co_await trails;
    }
    // The qualified call bypasses the override, which would see a non-null document and start the
    // trails again.
    if (QuarloIMSPOPopup* alive = self.Get())
        alive->IMSPOPopup::HideExchangeLoading(&document);
}
