/*
 * Fills the offer items of a loaded banner and runs their buttons. BannerInject first parses the
 * dynamic content of each action and then walks the item views; action, content, view and
 * remembered exchange panel are matched by one index throughout. A tap comes back through
 * ButtonClicked, which hands the action to the in-app-message controller. An exchange also pauses
 * the banner's model updates, swaps the cost for a loading panel, and undoes both in
 * OnExchangeComplete or, after a success, at the end of the goods trails.
 */
#include "purchasing/views/IMSBannerInBuyPageInjector.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Canvas.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/PurchasingUtilities.h"
#include "purchasing/views/IMSPOOfferViews.h"

namespace {

using Views = IMSPOOfferViews;

// A static list, so that ActionsOf can return a reference even when there is no zone to point
// into.
const std::vector<std::shared_ptr<IMSAction>>& NoActions() {
    static const std::vector<std::shared_ptr<IMSAction>> none;
    return none;
}

// A missing zone and a zone without a list both read as an empty list, so callers need only a
// bounds check.
const std::vector<std::shared_ptr<IMSAction>>& ActionsOf(const IMSInteractionZone* zone) {
    return zone != nullptr && zone->ActionsList() ? *zone->ActionsList() : NoActions();
}

// The injector of the view's current content, when it is this kind: a
// button of content that was just replaced reaches the new one, never a
// freed injector.
IMSBannerInBuyPageInjector* CurrentOf(const engine::Ref<QuarloIMSBannerView>& view) {
    return view ? dynamic_cast<IMSBannerInBuyPageInjector*>(view->Injector()) : nullptr;
}

}  // namespace

IMSBannerInBuyPageInjector::IMSBannerInBuyPageInjector()
    : Formatting(IMSPOOfferViews::OfferFormatting()) {}

// The order matters: HandleOfferViews reads the entries that ParseDynamicContentPOs has just
// filled.
void IMSBannerInBuyPageInjector::BannerInject() {
    ParseDynamicContentPOs();
    HandleOfferViews();
}

// Null until the banner's asset is loaded, and also when no child has the name; callers must
// check.
engine::Transform* IMSBannerInBuyPageInjector::FindInBanner(std::string_view name) const {
    engine::GameObject* banner = _loadedAsset.Get();
    return banner == nullptr ? nullptr : Views::Find(&banner->Transform(), name);
}

void IMSBannerInBuyPageInjector::ParseDynamicContentPOs() {
    // Cleared first so that a repeated injection does not append to the old entries. A null action
    // still adds an entry, which keeps each entry at the index of its action.
    _dynamicContentPO.clear();
    for (const auto& action : ActionsOf(_iZone.get()))
        _dynamicContentPO.push_back(PurchasingUtilities::ParsePODynamicContent(
            action ? action->DynamicContent().get() : nullptr));
}

// Fills one item for each child of the holder. An item that lacks some part is passed over on its
// own, and the loop goes on with the next.
void IMSBannerInBuyPageInjector::HandleOfferViews() {
    engine::Transform* holder = FindInBanner("ItemsHolder");
    if (holder == nullptr)
        return;
    const auto& actions = ActionsOf(_iZone.get());
    for (int32_t i = 0; i < holder->ChildCount(); ++i) {
        // Item names count from 1 while actions count from 0: the view for index 0 is "Item_1".
        // The item is found by that name, not by its place among the children.
        engine::Transform* item = FindInBanner("Item_" + std::to_string(i + 1));
        if (item == nullptr)
            continue;
        // More views than actions: with four children and three actions, index 3 has none, so
        // "Item_4" is logged and hidden.
        if (static_cast<size_t>(i) >= actions.size() || !actions[static_cast<size_t>(i)]) {
            QuarloLogger::ErrorFormat(
                "There is no dynamic content for view at index {0}. There are {1} views and {2} "
                "offers.",
                i, holder->ChildCount(), _dynamicContentPO.size());
            Views::Show(item, false);
            continue;
        }
        // The action is there but its content gave no entry; the item is left as it stands.
        if (static_cast<size_t>(i) >= _dynamicContentPO.size() || !_dynamicContentPO[i])
            continue;
        const IMSPODynamicContent& entry = *_dynamicContentPO[static_cast<size_t>(i)];
        const IMSAction& action = *actions[static_cast<size_t>(i)];
        // The small layout is chosen when its grid holds all the goods: a grid size of 4 takes 4
        // goods, while 5 goods do not fit.
        const bool shouldGoSmall =
            GetSmallItemsGridSize(item) >= static_cast<int32_t>(entry.Goods.Goods.size());
        const OfferType offerType = GetOfferTypeByAction(action.Id());
        engine::Transform* panel =
            GetCorrectTransformPanel(GetPanelTypeByGoods(entry.Goods, shouldGoSmall), item);
        if (panel == nullptr)
            continue;
        // The panel found may be a fallback for the type asked for, so the type is taken again
        // from the panel's own name. Filling the goods by the requested type could then mismatch
        // the panel on screen.
        const std::optional<PanelType> effective = PanelTypes::OfName(panel->GameObject().Name());
        if (!effective) {
            QuarloLogger::Warn("The banner's offer panel \"" + panel->GameObject().Name() +
                               "\" is no panel type; its item is skipped.");
            continue;
        }
        // Remembered by index so that ShowExchangeLoading can find the panel when its button is
        // tapped; other offers have no loading state here.
        if (offerType == OfferType::Exchange)
            _exchangeViews[i] = engine::Ref<engine::Transform>(panel);
        // GetCorrectTransformPanel has hidden all the panels, the chosen one included, so it must
        // be shown again.
        Views::Show(panel, true);
        HandleOfferButtonAction(panel, i);
        engine::Transform* buttonLook = HandleOfferButtonVisuals(panel, offerType);
        const std::shared_ptr<const IMSActionValue> value = action.Value();
        HandleOfferCostText(buttonLook, entry, value ? value->Value().value_or("") : std::string(),
                            offerType);
        HandleOfferCoinsText(panel, entry, offerType);
        HandleOfferPercentageMore(panel, entry);
        HandleOfferMGAP(panel);
        HandleOfferGridAndAlignment(i, *effective, panel);
        Views::FillUseLimit(panel, action.UseLimit().get(), buttonLook);
    }
}

// A video offer has no price to write. An exchange builds its text from the dynamic content, while
// other offers use the cost together with the action's value.
void IMSBannerInBuyPageInjector::HandleOfferCostText(engine::Transform* buttonLook,
                                                     const IMSPODynamicContent& dynamicContent,
                                                     const std::string& actionValue,
                                                     OfferType offerType) {
    if (offerType == OfferType::Video || buttonLook == nullptr)
        return;
    engine::Transform* label = Views::FindEither(buttonLook, "CostText", "PriceText");
    if (offerType == OfferType::Exchange)
        IMSUtilities::SetTextForTransform(label,
                                          Views::ExchangeCostText(dynamicContent, Formatting));
    else
        IMSUtilities::SetTextForTransform(label,
                                          Views::LocalizedPrice(dynamicContent.Cost, actionValue));
}

// The button keeps the index and the view, not this injector or the action, so a tap looks up the
// action in the list that is current at that moment.
void IMSBannerInBuyPageInjector::HandleOfferButtonAction(engine::Transform* panel,
                                                         int32_t actionIndex) {
    engine::Ref<QuarloIMSBannerView> view = _bannerView;
    IMSPopupWiring::WireButton(Views::Find(panel, "Button"), [view, actionIndex] {
        if (IMSBannerInBuyPageInjector* injector = CurrentOf(view))
            injector->ButtonClicked(actionIndex);
    });
}

// Shows the look that belongs to the offer type, hides the others, and returns the one that
// carries the price label. An exchange or video panel without its own look gives null, which makes
// HandleOfferCostText write nothing.
engine::Transform* IMSBannerInBuyPageInjector::HandleOfferButtonVisuals(engine::Transform* panel,
                                                                        OfferType offerType) {
    static constexpr std::pair<const char*, OfferType> kLooks[] = {
        {"PurchaseButton", OfferType::Purchase},
        {"ExchangeButton", OfferType::Exchange},
        {"VideoButton", OfferType::Video}};
    engine::Transform* matching = nullptr;
    for (const auto& [name, type] : kLooks) {
        engine::Transform* look = Views::Find(panel, name);
        Views::Show(look, type == offerType);
        if (type == offerType)
            matching = look;
    }
    if (offerType == OfferType::Exchange || offerType == OfferType::Video)
        return matching;
    return Views::Find(panel, "PurchaseButton");
}

void IMSBannerInBuyPageInjector::HandleOfferCoinsText(engine::Transform* panel,
                                                      const IMSPODynamicContent& dynamicContent,
                                                      OfferType offerType) {
    if (offerType == OfferType::Video)
        return;
    IMSUtilities::SetTextForTransform(Views::FindEither(panel, "CoinsAmount", "CoinsText"),
                                      Views::CoinsText(dynamicContent, Formatting));
}

void IMSBannerInBuyPageInjector::HandleOfferPercentageMore(
    engine::Transform* panel, const IMSPODynamicContent& dynamicContent) {
    if (dynamicContent.PercentageMore == 0) {
        Views::Show(Views::Find(panel, "BonusContainer"), false);
        return;
    }
    // A value of 25 reads "25% MORE".
    IMSUtilities::SetTextForTransform(Views::Find(panel, "BonusText"),
                                      std::to_string(dynamicContent.PercentageMore) + "% MORE");
}

void IMSBannerInBuyPageInjector::HandleOfferMGAP(engine::Transform* panel) {
    Views::Show(Views::Find(panel, "MGAPIndicator"), false);
}

// Coins count as one entry of the goods list. Coins alone are one entry and take the small panel
// whatever the grid says; coins with two more goods take it only when shouldGoSmall is set.
// Without coins, shouldGoSmall alone decides.
PanelType IMSBannerInBuyPageInjector::GetPanelTypeByGoods(const QuarloGoodsList& goodsList,
                                                          bool shouldGoSmall) {
    if (Views::CoinsOf(goodsList) > 0) {
        if (goodsList.Goods.size() <= 1 || shouldGoSmall)
            return PanelType::Coins_Goods_Small;
        return PanelType::Coins_Goods_Large;
    }
    return shouldGoSmall ? PanelType::Goods_Small : PanelType::Goods_Large;
}

OfferType IMSBannerInBuyPageInjector::GetOfferTypeByAction(int32_t actionId) {
    return Views::OfferTypeOfAction(actionId, false);
}

// Hides every panel before choosing, so that a panel left visible by the layout or an earlier
// injection does not stay beside the new one. When no candidate exists, the item is left with none
// showing.
engine::Transform* IMSBannerInBuyPageInjector::GetCorrectTransformPanel(PanelType panelType,
                                                                        engine::Transform* item) {
    engine::Transform* panels = Views::Find(item, "Panels");
    if (panels == nullptr)
        return nullptr;
    for (engine::Transform* child : panels->Children())
        Views::Show(child, false);
    return TryGetCorrectPanel(panels, PanelTypes::CandidatesOf(panelType));
}

// The first name that exists wins, so the order of the candidates is the order of preference.
engine::Transform* IMSBannerInBuyPageInjector::TryGetCorrectPanel(
    engine::Transform* panelsParent, std::span<const std::string_view> panelNames) {
    for (std::string_view name : panelNames)
        if (engine::Transform* panel = Views::Find(panelsParent, name))
            return panel;
    return nullptr;
}

// The type must be that of the panel actually found, not the one first asked for.
void IMSBannerInBuyPageInjector::HandleOfferGridAndAlignment(int32_t i, PanelType type,
                                                             engine::Transform* panel) {
    if (i < 0 || static_cast<size_t>(i) >= _dynamicContentPO.size() || !_dynamicContentPO[i])
        return;
    Views::PopulateGoods(type, panel, *_dynamicContentPO[static_cast<size_t>(i)]);
}

// A negative index turns into a huge size_t and fails the bounds check, as an index past the end
// does; both give a null action, which is handled as no exchange.
void IMSBannerInBuyPageInjector::ButtonClicked(int32_t index) {
    const auto& actions = ActionsOf(_iZone.get());
    const IMSAction* action = static_cast<size_t>(index) < actions.size()
                                  ? actions[static_cast<size_t>(index)].get()
                                  : nullptr;
    const bool exchange = action != nullptr && action->Id() == IMSPOOfferViews::EXCHANGE_ACTION_ID;
    // One exchange at a time: a second tap must not pay twice.
    if (exchange && _isExchangeExecuting)
        return;
    // The reports come after the check above, so an ignored second tap is not counted as a click.
    Views::ReportButtonClicked(index);
    AnalyticsEvent clicked(BUTTON_CLICKED_ANALYTICS_EVENT, {"Development", "Marketing", "IMS"},
                           {{"index", std::to_string(index)}});
    QO::C().Analytics().SendEvent(&clicked, true);
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr)
        return;
    if (!exchange) {
        // Only a purchase opens its result the way the banner shows popups.
        const QuarloIMSBannerView* view = _bannerView.Get();
        const std::optional<QuarloPopupAddMode> mode =
            action != nullptr && action->Id() == PURCHASE_ACTION_ID && view != nullptr
                ? std::optional<QuarloPopupAddMode>(view->PopupAddMode())
                : std::nullopt;
        ims->ExecuteAction(_iZone, index, mode, nullptr);
        return;
    }
    // Runs before the action starts, so the busy flag and the pause are already in place however
    // soon the completion callback arrives.
    ShowExchangeLoading(index);
    engine::Ref<QuarloIMSBannerView> view = _bannerView;
    ims->ExecuteAction(_iZone, index, std::nullopt, [view](bool success) {
        if (IMSBannerInBuyPageInjector* injector = CurrentOf(view))
            injector->OnExchangeComplete(success);
    });
}

void IMSBannerInBuyPageInjector::ShowExchangeLoading(int32_t index) {
    // The exchanged row stays on screen for its trails: a document that
    // arrives meanwhile must not replace the banner.
    if (QuarloIMSBannerView* view = _bannerView.Get())
        view->PauseBannersListeningToModelChanges();
    const auto found = _exchangeViews.find(index);
    // Kept for HideExchangeLoading and the trails, which run later and do not know the index. An
    // index without a remembered panel leaves an empty reference.
    _lastExchangePanel =
        found == _exchangeViews.end() ? engine::Ref<engine::Transform>() : found->second;
    // Set ahead of the early return below, so the guard against a second exchange also holds for a
    // panel without loading parts.
    _isExchangeExecuting = true;
    engine::Transform* loading = Views::Find(_lastExchangePanel.Get(), "LoadingPanel");
    engine::Transform* cost = Views::Find(_lastExchangePanel.Get(), "CostPanel");
    // The two are swapped together or not at all; hiding the cost without a loading panel would
    // leave a gap in the item.
    if (loading == nullptr || cost == nullptr)
        return;
    Views::Show(loading, true);
    Views::Show(cost, false);
}

// The loading state is undone first, even when the view is gone. A failure resumes the model
// updates at once; a success leaves that to the trails task, so the row is not replaced while they
// play.
void IMSBannerInBuyPageInjector::OnExchangeComplete(bool success) {
    HideExchangeLoading();
    QuarloIMSBannerView* view = _bannerView.Get();
    if (view == nullptr)
        return;
    if (!success) {
        view->ResumeBannerListeningToModelChanges();
        return;
    }
    engine::Forget(view->Run(&IMSBannerInBuyPageInjector::ShowExchangeSecondaryTrails,
                             engine::Ref<QuarloIMSBannerView>(view), _lastExchangePanel),
                   "IMSBannerInBuyPageInjector.Trails");
}

// Works only on the references it is given and touches no injector member, because the injector
// may be replaced while the trails play.
engine::Task<void> IMSBannerInBuyPageInjector::ShowExchangeSecondaryTrails(
    engine::Ref<QuarloIMSBannerView> view, engine::Ref<engine::Transform> panel) {
    QuarloGoodsListView* goods =
        panel ? panel->GameObject().GetComponentInChildren<QuarloGoodsListView>(
                    engine::IncludeInactive::Yes)
              : nullptr;
    // Without a goods list there is nothing to wait for, and the banner is resumed straight away.
    if (goods != nullptr && view) {
        engine::Canvas* canvas = view->GameObject().GetComponentInParent<engine::Canvas>();
        engine::Transform* root = canvas != nullptr ? &canvas->RootCanvas().Transform() : nullptr;
        co_await goods->PlaySecondaryTrails(root);
    }
    // The view is looked up again because it may have been destroyed during the wait. The resume
    // must be reached on the path without trails too, or the banner would stay deaf to model
    // changes.
    if (QuarloIMSBannerView* alive = view.Get()) {
        alive->ResumeBannerListeningToModelChanges();
        alive->UpdateModel(false);
    }
}

void IMSBannerInBuyPageInjector::HideExchangeLoading() {
    // Cleared before the early return; otherwise a panel without loading parts would leave the
    // flag set and later exchange taps would be ignored.
    _isExchangeExecuting = false;
    engine::Transform* loading = Views::Find(_lastExchangePanel.Get(), "LoadingPanel");
    engine::Transform* cost = Views::Find(_lastExchangePanel.Get(), "CostPanel");
    if (loading == nullptr || cost == nullptr)
        return;
    Views::Show(loading, false);
    Views::Show(cost, true);
}
