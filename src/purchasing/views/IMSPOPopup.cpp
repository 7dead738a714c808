/*
 * Downloads the template a zone names, places it under Content and fills its items with a panel,
 * labels and a button. UpdateView starts the download as a detached task; the zone's content is
 * parsed before placement because the item loop reads the parsed entries. Items, actions and
 * entries share one zero-based index, which a button press sends back. Unusable data or a timer
 * that runs out leads to ClosePopup, which acts once. An exchange keeps its panel in a loading
 * state until a message document arrives or the popup is disabled.
 */
#include "purchasing/views/IMSPOPopup.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/popups/IMSPopupWiring.h"
#include "platform/common/DateUtils.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "platform/widgets/MaterialRefresher.h"
#include "purchasing/PurchasingUtilities.h"
#include "purchasing/views/IMSPOOfferViews.h"

namespace {

using Views = IMSPOOfferViews;

QuarloIMSController* Ims() {
    return QuarloIMSController::Instance();
}

// Null stands for a missing controller as well as a missing adapter, so callers test one pointer.
IGeneralGameAdapter* General() {
    QuarloIMSController* ims = Ims();
    return ims == nullptr ? nullptr : ims->GeneralGameAdapter();
}

IPopupGameAdapter* Popups() {
    QuarloIMSController* ims = Ims();
    return ims == nullptr ? nullptr : ims->PopupGameAdapter();
}

// The comparison is exact: "Guest" and an empty name get the default, while "guest" is shown as
// typed.
std::string ShownName(std::string nickname) {
    if (nickname.empty() || nickname == "Guest")
        return IMSPOPopup::DEFAULT_NICKNAME;
    return nickname;
}

}  // namespace

IMSPOPopup::IMSPOPopup() : Formatting(IMSPOOfferViews::OfferFormatting()) {}
IMSPOPopup::~IMSPOPopup() = default;

// The popup reference, zone and asset manager are set before the task starts, because the task
// reads the zone's source, uses the manager and closes through the reference.
void IMSPOPopup::UpdateView(IQuarloPopupRef* popupRef, std::shared_ptr<IMSInteractionZone> zone) {
    this->popupRef = engine::Ref<IQuarloPopupRef>(popupRef);
    interactionZone = std::move(zone);
    IGeneralGameAdapter* general = General();
    std::optional<std::string> host = general == nullptr ? std::nullopt : general->GetCdnBasePath();
    remoteAssetManager = std::make_unique<QuarloRemoteAssetManager>(host);
    engine::Forget(GetDynamicContentFromRemote(), "IMSPOPopup.GetDynamicContentFromRemote");
}

// Path and host are handed over by value, so the running download keeps its own copies while it
// waits. Without a zone or source the path is empty, which ends in the failure branch and closes
// the popup.
engine::Task<void> IMSPOPopup::GetDynamicContentFromRemote() {
    IGeneralGameAdapter* general = General();
    return Run(&IMSPOPopup::Download, this,
               interactionZone ? interactionZone->Source().value_or("") : std::string(),
               general == nullptr ? std::nullopt : general->GetCdnBasePath());
}

engine::Task<void> IMSPOPopup::Download(std::string source, std::optional<std::string> host) {
    // Set before the overlay is asked for, since TryShowLoadingOverlay does nothing while this
    // flag is false.
    _isLoadingContent = true;
    TryShowLoadingOverlay();
    // The asset manager refuses an unsafe or empty path before any request.
    auto [loaded, error] = co_await remoteAssetManager->LoadTemplateFromAssetBundle(
        std::move(source), BUNDLE_VERSION, false, {}, std::move(host));
    // Owned by the popup: a popup destroyed meanwhile never comes here.
    if (!loaded || !Content) {
        QuarloLogger::Debug("IMS PO Failed fetching dynamic content from asset bundle. Error: " +
                            error.value_or(""));
        // The overlay is taken down before closing; it belongs to the popup adapter and does not
        // go away with the popup by itself.
        TryHideLoadingOverlay();
        ClosePopup();
        co_return;
    }
    QuarloLogger::Debug("IMS PO succeeded.");
    ParseDynamicContentPOs();
    InstantiateDynamicContent(std::move(loaded));
    // From here on Enabled marks the banner as viewed instead of asking for the loading overlay.
    wasContentLoaded = true;
    TryHideLoadingOverlay();
    // A popup that is inactive at this moment is not counted as viewed; Enabled does that once it
    // is active again.
    if (GameObject().ActiveInHierarchy() && interactionZone && Ims() != nullptr)
        Ims()->IndicatorsManager().SetBannerAsViewedFromPopup(interactionZone->Id());
}

void IMSPOPopup::ParseDynamicContentPOs() {
    dynamicContentPOs.clear();
    // Content that cannot be read is an entry of none: the item that needs
    // it closes the popup with its Error line.
    if (!interactionZone)
        return;
    // An entry is added for a null action too, so that entry i keeps belonging to action i.
    // Skipping one would shift the later offers onto the wrong buttons.
    for (const auto& action : interactionZone->ActionsInOrder())
        dynamicContentPOs.push_back(PurchasingUtilities::ParsePODynamicContent(
            action ? action->DynamicContent().get() : nullptr));
}

void IMSPOPopup::InstantiateDynamicContent(std::shared_ptr<engine::Template> loadedTemplate) {
    if (!Content || !loadedTemplate)
        return;
    // Clears earlier content first, so that loading again does not stack a second page on the
    // first.
    Content->DestroyChildren();
    // Kept before the Handle steps run, because FindInPopup searches this instance.
    instance = engine::Ref<engine::GameObject>(loadedTemplate->Instantiate(Content.Get()));
    if (IPopupGameAdapter* popups = Popups())
        popups->CloseLoading();
    if (IGeneralGameAdapter* general = General())
        general->ReportEvent(SHOWN_EVENT, engine::Json::object(), std::nullopt);
    HandleCloseButton();
    HandleScaling();
    HandleNickname();
    MaterialRefresher::RefreshShadersAndMaterials(Content->GameObject());
    MaterialRefresher::ReapplyShadersOnTextComponents(Content->GameObject());
    HandleOfferViews();
    // Filling the offers may have closed the popup over bad data; going on would start a countdown
    // for a popup that is already closing.
    if (m_closed)
        return;
    HandleTimer();
    HandleUseLimitView();
}

// The placed instance is searched when there is one, so that other children of Content cannot
// match a name. Before placement the search falls back to Content itself.
engine::Transform* IMSPOPopup::FindInPopup(std::string_view name) const {
    if (engine::GameObject* placed = instance.Get())
        return Views::Find(&placed->Transform(), name);
    return Views::Find(Content.Get(), name);
}

void IMSPOPopup::HandleCloseButton() {
    // The click handler holds a reference that it tests, not a plain pointer, so a click that
    // arrives after the popup is gone does nothing.
    engine::Ref<IMSPOPopup> self(this);
    IMSPopupWiring::WireButton(FindInPopup("closeBtn"), [self] {
        if (self)
            self->ClosePopup();
    });
}

void IMSPOPopup::HandleScaling() {
    engine::GameObject* placed = instance.Get();
    if (placed == nullptr)
        return;
    float factor = 1;
    if (const engine::Transform* scale = FindInPopup("ScaleFactor")) {
        // A zero scale would make the content infinitely large.
        if (scale->LocalScale().x != 0)
            factor = 1 / scale->LocalScale().x;
    }
    placed->Transform().SetLocalScale({factor, factor, 1});
    placed->Transform().SetLocalPosition({0, 0, 0});
}

void IMSPOPopup::HandleNickname() {
    engine::Transform* node = FindInPopup("Nickname");
    engine::Text* text =
        node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Text>();
    if (text == nullptr)
        return;
    IGeneralGameAdapter* general = General();
    const std::string name = ShownName(general == nullptr ? "" : general->GetUserData().Nickname);
    // A player's name is shown as typed, never read as markup.
    const std::string shown = text->RichText() ? engine::RichTextParser::Escape(name) : name;
    // A label without a placeholder is replaced as a whole, because formatting it would give the
    // same text back and the name would never appear. With the name Ann, "Hi {0}!" becomes "Hi
    // Ann!" and "Player" becomes "Ann".
    if (text->GetText().find("{0}") == std::string::npos) {
        text->SetText(shown);
        return;
    }
    const std::string args[] = {shown};
    Views::SetFormatted(node, args, "nickname");
}

void IMSPOPopup::HandleOfferViews() {
    engine::Transform* holder = FindInPopup("ItemsHolder");
    if (holder == nullptr)
        return;
    const std::vector<std::shared_ptr<IMSAction>> actions =
        interactionZone ? interactionZone->ActionsInOrder()
                        : std::vector<std::shared_ptr<IMSAction>>{};
    // The holder's child count sets how many items are expected, but the items themselves are
    // found by name, so the order of the children does not matter.
    for (int32_t i = 0; i < holder->ChildCount(); ++i) {
        // Three children with two entries fill the first two items and close the popup at index 2,
        // instead of leaving an item with template texts and no offer behind it.
        if (static_cast<size_t>(i) >= dynamicContentPOs.size()) {
            QuarloLogger::ErrorFormat(
                "Tried showing an IMS PO popup that did not have enough dynamic contents "
                "configured for its items (probably the result of bad configuration or incorrect "
                "bundle).\nClosing the popup to improve user experience.\nItem index: {0}, total "
                "amount of dynamic contents: {1}",
                i, dynamicContentPOs.size());
            ClosePopup();
            return;
        }
        const std::optional<IMSPODynamicContent>& entry = dynamicContentPOs[static_cast<size_t>(i)];
        // An entry that could not be parsed closes the popup too, even when the other items are
        // fine.
        if (!entry) {
            QuarloLogger::Error(
                "Tried showing an IMS PO popup with null dynamic content (probably the result of "
                "bad configuration).\nClosing the popup to improve user experience.");
            ClosePopup();
            return;
        }
        // Names count from 1 while indexes count from 0: index 0 is "Item_1".
        engine::Transform* item = FindInPopup("Item_" + std::to_string(i + 1));
        // The entries were taken from the actions at parse time and the actions are read again
        // here, so this covers a zone that has fewer of them now.
        if (static_cast<size_t>(i) >= actions.size()) {
            Views::Show(item, false);
            continue;
        }
        if (item == nullptr)
            continue;
        const IMSAction& action = *actions[static_cast<size_t>(i)];
        // The small layout is chosen when its grid has room for the goods: a grid of 4 takes 3 or
        // 4 goods, and 5 goods need the large one.
        const bool shouldGoSmall =
            GetSmallItemsGridSize(item) >= static_cast<int32_t>(entry->Goods.Goods.size());
        const PanelType panelType = GetPanelTypeByGoods(entry->Goods, shouldGoSmall);
        const OfferType offerType = GetOfferTypeByAction(action.Id());
        engine::Transform* panel = GetCorrectTransformPanel(panelType, item);
        // The item's panels were hidden during the search, so skipping here leaves an item without
        // a matching panel blank.
        if (panel == nullptr)
            continue;
        // The search may have fallen back to another panel than panelType, so the type is read
        // from the name of the panel found. The goods step needs this one.
        const std::optional<PanelType> effective = PanelTypes::OfName(panel->GameObject().Name());
        if (!effective) {
            QuarloLogger::Warn("The offer panel \"" + panel->GameObject().Name() +
                               "\" is no panel type; its item is skipped.");
            continue;
        }
        // Remembered by index, so that a later press can find the panel whose cost it must swap
        // for the loading display.
        if (offerType == OfferType::Exchange)
            exchangeViews[i] = engine::Ref<engine::Transform>(panel);
        Views::Show(panel, true);
        const std::shared_ptr<const IMSActionValue> value = action.Value();
        HandleOfferButtonAction(panel, i, offerType);
        engine::Transform* buttonLook = HandleOfferButtonVisuals(panel, offerType);
        // The action's value serves as the package id for the price labels; without a value it is
        // empty.
        HandleOfferCostText(panel, *entry, value ? value->Value().value_or("") : std::string(),
                            offerType);
        HandleOfferCoinsText(panel, *entry, offerType);
        HandleOfferPercentageMore(panel, *entry);
        HandleOfferMGAP(panel);
        HandleOfferGridAndAlignment(i, *effective, panel);
        HandleOfferActionUseLimit(panel, action.UseLimit().get(), buttonLook);
    }
}

// Picks the button look again, which gives the same result as before and lets the method work when
// called by itself. Video and bonus offers have no price, so they stop before any cost or discount
// node is touched.
void IMSPOPopup::HandleOfferCostText(engine::Transform* panel,
                                     const IMSPODynamicContent& dynamicContent,
                                     const std::string& actionValue, OfferType offerType) {
    engine::Transform* buttonLook = HandleOfferButtonVisuals(panel, offerType);
    if (offerType == OfferType::Video || offerType == OfferType::Bonus || buttonLook == nullptr)
        return;
    // Searched inside the matching look, not the whole panel, so the hidden label of another look
    // is not filled by mistake.
    engine::Transform* label = Views::FindEither(buttonLook, "CostText", "PriceText");
    // The discount badge depends on the crossed-out price: without a container for that price, the
    // badge is hidden as well.
    if (engine::Transform* crossCost = Views::Find(panel, "CrossCostContainer"))
        HandleCrossCost(dynamicContent, actionValue, crossCost,
                        Views::Find(panel, "DiscountContainer"));
    else
        Views::Show(Views::Find(panel, "DiscountContainer"), false);
    if (offerType == OfferType::Exchange)
        IMSUtilities::SetTextForTransform(label,
                                          Views::ExchangeCostText(dynamicContent, Formatting));
    else
        IMSUtilities::SetTextForTransform(label,
                                          Views::LocalizedPrice(dynamicContent.Cost, actionValue));
}

void IMSPOPopup::HandleCrossCost(const IMSPODynamicContent& dynamicContent,
                                 const std::string& actionValue,
                                 engine::Transform* crossCostContainer,
                                 engine::Transform* discountPercentageContainer) {
    // Null covers a missing container, a missing text and a discount of 0, so one test below
    // decides about the badge.
    engine::Transform* discountLabel =
        discountPercentageContainer != nullptr && dynamicContent.DiscountPercentage != 0
            ? Views::Find(discountPercentageContainer, "DiscountText")
            : nullptr;
    engine::Transform* crossCostText = Views::Find(crossCostContainer, "CrossCostText");
    // Without a former price neither part makes sense, so both are hidden. A CrossCost of 9.99
    // with a DiscountPercentage of 0 keeps the former price and hides the badge alone.
    if (crossCostText == nullptr || dynamicContent.CrossCost == 0) {
        Views::Show(crossCostContainer, false);
        Views::Show(discountPercentageContainer, false);
        return;
    }
    IMSUtilities::SetTextForTransform(crossCostText,
                                      Views::LocalizedPrice(dynamicContent.CrossCost, actionValue));
    if (discountLabel == nullptr) {
        Views::Show(discountPercentageContainer, false);
        return;
    }
    IMSUtilities::SetTextForTransform(discountLabel,
                                      std::to_string(dynamicContent.DiscountPercentage) + "%");
}

void IMSPOPopup::HandleOfferButtonAction(engine::Transform* panel, int32_t actionIndex,
                                         OfferType offerType) {
    engine::Ref<IMSPOPopup> self(this);
    // Index and type are captured when the button is wired, so a press acts on the offer the panel
    // was filled with.
    IMSPopupWiring::WireButton(Views::Find(panel, "Button"), [self, actionIndex, offerType] {
        if (self)
            self->ButtonClicked(actionIndex, offerType);
    });
}

// Shows the look that fits the offer and returns it, or null when the panel has none; the cost
// step then writes no label.
engine::Transform* IMSPOPopup::HandleOfferButtonVisuals(engine::Transform* panel,
                                                        OfferType offerType) {
    static constexpr std::pair<const char*, OfferType> kLooks[] = {
        {"PurchaseButton", OfferType::Purchase},
        {"ExchangeButton", OfferType::Exchange},
        {"VideoButton", OfferType::Video},
        {"BonusButton", OfferType::Bonus}};
    engine::Transform* matching = nullptr;
    // The loop does not stop at the match, because the looks after it must be hidden too.
    // Otherwise a template with several visible looks would show them on top of each other.
    for (const auto& [name, type] : kLooks) {
        engine::Transform* look = Views::Find(panel, name);
        Views::Show(look, type == offerType);
        if (type == offerType)
            matching = look;
    }
    return matching;
}

void IMSPOPopup::HandleOfferCoinsText(engine::Transform* panel,
                                      const IMSPODynamicContent& dynamicContent,
                                      OfferType offerType) {
    // A video offer's coins label is left as the template wrote it.
    if (offerType == OfferType::Video)
        return;
    IMSUtilities::SetTextForTransform(Views::FindEither(panel, "CoinsAmount", "CoinsText"),
                                      Views::CoinsText(dynamicContent, Formatting));
}

// Fills the same nodes as IMSPOOfferViews::FillPercentageMore but with comma-separated formatting:
// 1500 goes into {0} as "1,500". A percentage of 0 or below hides the container.
void IMSPOPopup::HandleOfferPercentageMore(engine::Transform* panel,
                                           const IMSPODynamicContent& dynamicContent) {
    engine::Transform* container = Views::Find(panel, "BonusContainer");
    if (container == nullptr)
        return;
    engine::Transform* text = Views::Find(container, "BonusText");
    if (dynamicContent.PercentageMore <= 0 || text == nullptr) {
        Views::Show(container, false);
        return;
    }
    const std::string args[] = {
        QuarloNumericFormattingExtensions::FormatCommaSeparated(dynamicContent.PercentageMore)};
    Views::SetFormatted(text, args, "bonus");
    Views::Show(container, true);
}

void IMSPOPopup::HandleOfferMGAP(engine::Transform* panel) {
    Views::Show(Views::Find(panel, "MGAPIndicator"), false);
}

OfferType IMSPOPopup::GetOfferTypeByAction(int32_t actionId) {
    // The popup has a bonus look, so the bonus action is told apart from a purchase here.
    return Views::OfferTypeOfAction(actionId, true);
}

// Coins alone give Coins, whatever shouldGoSmall says. Coins plus two goods give Coins_Goods_Small
// when they fit the small grid, else Coins_Goods_Large. Goods without coins, and an empty list,
// give one of the two Goods types.
PanelType IMSPOPopup::GetPanelTypeByGoods(const QuarloGoodsList& goodsList, bool shouldGoSmall) {
    if (Views::CoinsOf(goodsList) > 0) {
        if (goodsList.Goods.size() <= 1)
            return PanelType::Coins;
        return shouldGoSmall ? PanelType::Coins_Goods_Small : PanelType::Coins_Goods_Large;
    }
    return shouldGoSmall ? PanelType::Goods_Small : PanelType::Goods_Large;
}

engine::Transform* IMSPOPopup::GetCorrectTransformPanel(PanelType panelType,
                                                        engine::Transform* item) {
    engine::Transform* panels = Views::Find(item, PANELS_PARENT);
    if (panels == nullptr)
        return nullptr;
    // Hidden before the search, so that at most the panel the caller shows afterwards is visible,
    // even if the template was saved with several switched on.
    for (engine::Transform* child : panels->Children())
        Views::Show(child, false);
    return TryGetCorrectPanel(panels, PanelTypes::CandidatesOf(panelType));
}

// The order of the names is the order of preference; the first one present wins, and null means
// that none is there.
engine::Transform* IMSPOPopup::TryGetCorrectPanel(engine::Transform* panelsParent,
                                                  std::span<const std::string_view> panelNames) {
    for (std::string_view name : panelNames)
        if (engine::Transform* panel = Views::Find(panelsParent, name))
            return panel;
    return nullptr;
}

void IMSPOPopup::HandleOfferGridAndAlignment(int32_t i, PanelType type, engine::Transform* panel) {
    // Out-of-range indexes and unparsed entries place no goods, so the method can also be called
    // apart from the item loop.
    if (i < 0 || static_cast<size_t>(i) >= dynamicContentPOs.size() || !dynamicContentPOs[i])
        return;
    Views::PopulateGoods(type, panel, *dynamicContentPOs[static_cast<size_t>(i)]);
}

int32_t IMSPOPopup::GetSmallItemsGridSize(engine::Transform* item) {
    return IMSUtilities::GetSmallItemsGridSize(item);
}

void IMSPOPopup::HandleOfferActionUseLimit(engine::Transform* panel, const IMSUseLimit* useLimit,
                                           engine::Transform* buttonLook) {
    Views::FillUseLimit(panel, useLimit, buttonLook);
}

// Concerns the limit of the whole zone; the limits of single offers are handled per panel. With
// Max 5 and Count 2, {0} becomes 3 and {1} becomes 5.
void IMSPOPopup::HandleUseLimitView() {
    engine::Transform* container = FindInPopup("UseLimitContainer");
    if (container == nullptr)
        return;
    engine::Transform* text = Views::Find(container, "UseLimitText");
    const std::shared_ptr<IMSUseLimit> limit =
        interactionZone ? interactionZone->UseLimit() : nullptr;
    // A spent limit (Count at or past Max) shows nothing, as Max 0 does.
    if (text == nullptr || !limit || limit->Max() == 0 || limit->Count() >= limit->Max()) {
        Views::Show(container, false);
        return;
    }
    const std::string args[] = {std::to_string(Views::Remaining(*limit)),
                                std::to_string(limit->Max())};
    Views::SetFormatted(text, args, "zone use limit");
}

// Runs after placement and again from Enabled, so it has to cope with being repeated and with
// content that is not there yet.
void IMSPOPopup::HandleTimer() {
    engine::Transform* container = FindInPopup("TimerContainer");
    if (container == nullptr)
        return;
    const std::shared_ptr<IMSViewLimit> limit =
        interactionZone ? interactionZone->ViewLimit() : nullptr;
    // A zone without a view limit does not expire, so the timer is hidden and no countdown is
    // started.
    if (!limit) {
        Views::Show(container, false);
        return;
    }
    Views::Show(container, true);
    engine::Transform* node = Views::Find(container, "TimerText");
    engine::Text* text =
        node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Text>();
    // The bare expiry value is a first text; the countdown overwrites it as soon as the routine
    // runs.
    if (text != nullptr)
        text->SetText(std::to_string(limit->Expires()));
    // Stops the countdown of an earlier call, or two routines would write to the label and both
    // could close the popup.
    StopRoutine(timerRoutine);
    timerRoutine = {};
    // An inactive popup gets no countdown here; Enabled starts one when the popup is active again.
    if (GameObject().ActiveInHierarchy())
        timerRoutine = StartRoutine(POTimer(limit->Expires(), engine::Ref<engine::Text>(text)));
}

// Closes the popup at expiry even when there is no label to write to, since the text is optional
// in each step.
engine::Routine IMSPOPopup::POTimer(int64_t expired, engine::Ref<engine::Text> timerText) {
    if (timerText)
        timerText->GameObject().SetActive(true);
    while (true) {
        // Worked out anew from the fixed expiry in each pass instead of counting down, so late or
        // missed passes do not make the timer drift.
        const int64_t remaining = DateUtils::TotalSeconds(expired);
        // One second left is still shown; 0 or less closes. A limit that has already run out
        // closes in the first pass, before any wait.
        if (remaining < 1) {
            ClosePopup();
            co_return;
        }
        if (timerText)
            timerText->SetText(IMSUtilities::CountdownText(remaining));
        // Waits in real time, so a changed or paused game time does not hold the countdown back.
        co_yield engine::WaitSecondsRealtime{1};
    }
}

void IMSPOPopup::ButtonClicked(int32_t index, OfferType offerType) {
    if (offerType == OfferType::Exchange) {
        // One exchange at a time: a second tap must not pay twice.
        if (_isExchangeExecuting)
            return;
        // Comes before the action is executed, so that the listener for the answer and the
        // executing flag are in place when it runs.
        ShowExchangeLoading(index);
    }
    // The click is reported before the action, and a second exchange tap that was turned away
    // above is not reported.
    Views::ReportButtonClicked(index);
    if (QuarloIMSController* ims = Ims())
        ims->ExecuteAction(interactionZone, index, std::nullopt, nullptr);
}

// Does nothing further when no exchange panel is known for the index or the panel is gone; neither
// the flag nor the listener is set then.
void IMSPOPopup::ShowExchangeLoading(int32_t index) {
    const auto found = exchangeViews.find(index);
    lastExchangePanel =
        found == exchangeViews.end() ? engine::Ref<engine::Transform>() : found->second;
    if (!lastExchangePanel)
        return;
    // The subscription is held by a member and so ends with the popup, which is why the listener
    // can capture this directly.
    if (QuarloIMSController* ims = Ims())
        m_imsDataParsed = ims->OnImsDataParsed.AddScoped(
            [this](const engine::Json& document) { HideExchangeLoading(&document); });
    SetGoodsExchangeLoadingActive(true);
}

// Ends an exchange in one of two ways: a document with content closes the popup, while a null
// pointer or a JSON null brings the cost panel back for another try.
void IMSPOPopup::HideExchangeLoading(const engine::Json* obj) {
    // Dropped first, so that one exchange reacts to one document and later ones do not close the
    // popup.
    m_imsDataParsed.Reset();
    if (obj != nullptr && !obj->is_null()) {
        // The executing flag stays set on this path, so further exchange taps are ignored while
        // the popup closes.
        ClosePopup();
        return;
    }
    SetGoodsExchangeLoadingActive(false);
}

void IMSPOPopup::SetGoodsExchangeLoadingActive(bool isLoading) {
    // Set ahead of the node look-ups, so that the guard against a second exchange works even in a
    // template without loading nodes.
    _isExchangeExecuting = isLoading;
    engine::Transform* panel = lastExchangePanel.Get();
    engine::Transform* loading = Views::Find(panel, "LoadingPanel");
    engine::Transform* cost = Views::Find(panel, "CostPanel");
    // Both nodes are needed for the swap; with just one of them, hiding the cost would leave a gap
    // or the two would overlap.
    if (loading == nullptr || cost == nullptr)
        return;
    Views::Show(loading, isLoading);
    Views::Show(cost, !isLoading);
}

void IMSPOPopup::TryShowLoadingOverlay() {
    // The overlay is for a visible popup whose download has started and whose content is not
    // placed yet. If the popup is inactive now, Enabled asks again later.
    if (!GameObject().ActiveInHierarchy() || wasContentLoaded || !_isLoadingContent)
        return;
    if (IPopupGameAdapter* popups = Popups()) {
        popups->ShowLoading();
        // Set just when the adapter was really asked, so TryHideLoadingOverlay knows that there is
        // an overlay to take down.
        m_showsOverlay = true;
    }
}

void IMSPOPopup::TryHideLoadingOverlay() {
    // A popup covered while its download ran still takes its overlay down,
    // or nothing would: the overlay has no timed hide.
    if (!(GameObject().ActiveInHierarchy() && _isLoadingContent) && !m_showsOverlay)
        return;
    if (IPopupGameAdapter* popups = Popups())
        popups->CloseLoading();
    m_showsOverlay = false;
}

void IMSPOPopup::Enabled() {
    // The countdown is restarted from the expiry, so time that passed while the popup was disabled
    // is counted and may close it at once.
    HandleTimer();
    if (wasContentLoaded) {
        if (interactionZone && Ims() != nullptr)
            Ims()->IndicatorsManager().SetBannerAsViewedFromPopup(interactionZone->Id());
    } else {
        // The download may still be running from before the popup was disabled, and Disabled took
        // its overlay down.
        TryShowLoadingOverlay();
    }
}

// Leaves nothing waiting behind: the exchange listener is dropped, the overlay is taken down and a
// pending exchange display is reset.
void IMSPOPopup::Disabled() {
    m_imsDataParsed.Reset();
    TryHideLoadingOverlay();
    // The null document restores the cost panel and clears the executing flag without closing, so
    // the exchange button works again if the popup is enabled later.
    if (lastExchangePanel)
        HideExchangeLoading(nullptr);
}

void IMSPOPopup::ClosePopup() {
    if (m_closed)
        return;
    // Set before Close is called, so that a call coming back here while closing returns at once.
    // InstantiateDynamicContent also reads it to stop filling.
    m_closed = true;
    if (IQuarloPopupRef* popup = popupRef.Get())
        popup->Close();
}
