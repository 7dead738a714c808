/*
 * Runs a popup with one offer built round a wheel: the base class downloads and places the
 * content, then HandleOfferViews finds the wheel and ties its button to action 0. A click reaches
 * ExecuteAction, which sets _isExecutingAction, locks the buttons and picks the purchase,
 * exchange, video or bonus route. Success on these routes meets in StartWheel with the goods won,
 * while failure clears the flag and unlocks the buttons. The results arrive through callbacks and
 * controller events, so flag and lock have to span the wait.
 */
#include "purchasing/views/IMSRafflePOPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsList.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/contract/IAdsGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/ButtonsOverView.h"
#include "purchasing/PurchaseFailure.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/SpinTemplatePurchasingHandler.h"
#include "purchasing/SuccessfulPurchasePackageData.h"
#include "purchasing/views/IMSPOOfferViews.h"
#include "purchasing/views/QuarloSpinTemplateView.h"

namespace {

using Views = IMSPOOfferViews;

// Null for a missing zone or an index out of range, so callers need only one check. With 3
// actions, indices 0 to 2 give an action, while 3 and -1 give null.
std::shared_ptr<IMSAction> ActionAt(const IMSInteractionZone* zone, int32_t index) {
    if (zone == nullptr)
        return nullptr;
    const auto actions = zone->ActionsInOrder();
    // The sign is tested before the cast, as -1 turned into size_t would be a huge number.
    if (index < 0 || static_cast<size_t>(index) >= actions.size())
        return nullptr;
    return actions[static_cast<size_t>(index)];
}

// The wheel on node or on one of its active descendants, depth first.
QuarloSpinTemplateView* FindWheel(engine::Transform* node) {
    if (node == nullptr)
        return nullptr;
    if (auto* wheel = node->GameObject().GetComponent<QuarloSpinTemplateView>())
        return wheel;
    for (engine::Transform* child : node->Children()) {
        // An inactive child is skipped with its whole subtree, so a wheel below it is not found.
        // The node the search starts from is not tested for being active.
        if (!child->GameObject().ActiveSelf())
            continue;
        if (QuarloSpinTemplateView* wheel = FindWheel(child))
            return wheel;
    }
    return nullptr;
}

// Adds the action to the button on the node; a null node or one without a button is left alone.
// With dropOthers, the listeners already there are removed and the click delay is set to 0;
// without it, both stay as they were.
void WireWithOwnFeedback(engine::Transform* node, std::function<void()> action, bool dropOthers) {
    engine::Button* button =
        node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Button>();
    if (button == nullptr)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    // Has to come before the action is added, so that the new listener is not in place when the
    // others are cleared.
    if (dropOthers)
        protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction(std::move(action));
    auto* feedback = button->GameObject().GetComponent<ButtonsOverView>();
    // The feedback component is added only where the button has none, so wiring the same button
    // again does not stack a second one.
    if (feedback == nullptr)
        feedback = &button->GameObject().AddComponent<ButtonsOverView>();
    if (dropOthers)
        feedback->SetClickProtectionDelay(0);
}

}  // namespace

IMSRafflePOPopup::IMSRafflePOPopup() = default;

IMSRafflePOPopup::~IMSRafflePOPopup() {
    // Also when Destroyed never ran (never active): the visualizer must not
    // keep a handler that dies with the popup.
    Destroyed();
}

// Either adapter may be null: the video route needs both, the bonus route only the in-app-message
// one, and each reports a missing adapter as a failed action. Purchase and exchange use neither.
void IMSRafflePOPopup::UpdateView(IQuarloPopupRef* popupRef,
                                  std::shared_ptr<IMSInteractionZone> zone,
                                  IIMSGameAdapter* imsGameAdapter,
                                  IAdsGameAdapter* adsGameAdapter) {
    // Stored before the base call, because that call starts the download whose content leads to
    // the clicks that use them.
    _imsGameAdapter = imsGameAdapter;
    _adsGameAdapter = adsGameAdapter;
    IMSPOPopup::UpdateView(popupRef, std::move(zone));
}

// Call this before the offer is built: HandleOfferViews copies both strings to the wheel, and a
// later call changes only the popup's own copies.
void IMSRafflePOPopup::SetSpinPrizeKey(std::string keyHex, std::string ivHex) {
    m_keyHex = std::move(keyHex);
    m_ivHex = std::move(ivHex);
}

// --- building ----------------------------------------------------------------

void IMSRafflePOPopup::HandleCloseButton() {
    engine::Ref<IMSRafflePOPopup> self(this);
    // Either name may be absent from a template, as a node that is not found is passed over.
    // Listeners already on the buttons are kept.
    for (const char* name : {"closeBtn", "closeBtnAlt"})
        WireWithOwnFeedback(
            FindInPopup(name),
            [self] {
                if (self)
                    self->CloseButtonClicked();
            },
            false);
}

void IMSRafflePOPopup::CloseButtonClicked() {
    // Locked first, so that no further tap on the wheel's buttons starts an action while the popup
    // is closing.
    LockButtons(true);
    ClosePopup();
}

// Takes the place of the base's item-by-item wiring: the wheel itself serves as the panel, and
// only action 0 is bound to it. Without an active wheel under Content, nothing is wired.
void IMSRafflePOPopup::HandleOfferViews() {
    if (Content) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Content.Get())) {
            // Anchors at the parent's corners with zero offsets make the content fill its parent:
            // under a 1920 x 1080 parent it measures 1920 x 1080.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
    }
    QuarloSpinTemplateView* wheel = FindWheel(Content.Get());
    quarloSpinTemplateView = engine::Ref<QuarloSpinTemplateView>(wheel);
    if (wheel == nullptr)
        return;
    const std::shared_ptr<IMSAction> first = ActionAt(interactionZone.get(), 0);
    // A zone without actions gives id 0 here, the same fallback ExecuteAction uses, so the
    // button's look and its click agree on the offer type.
    const OfferType offerType = GetOfferTypeByAction(first ? first->Id() : 0);
    engine::Transform* panel = &wheel->Transform();
    // The key is the action index, the same 0 that the button hands to ButtonClicked and that
    // reaches ShowExchangeLoading.
    if (offerType == OfferType::Exchange)
        exchangeViews[0] = engine::Ref<engine::Transform>(Views::Find(panel, "ExchangeButton"));
    HandleOfferButtonAction(panel, 0, offerType);
    HandleOfferButtonVisuals(panel, offerType);
    // Only the first entry counts, as it belongs to action 0. It is empty when that action has no
    // readable offer content, and the price text is then left as the template has it.
    if (!dynamicContentPOs.empty() && dynamicContentPOs.front()) {
        const std::shared_ptr<const IMSActionValue> value = first ? first->Value() : nullptr;
        HandleOfferCostText(panel, *dynamicContentPOs.front(),
                            value ? value->Value().value_or("") : std::string(), offerType);
    }
    // Copied before Initialize, so the wheel already holds both strings when it is set up.
    wheel->ENCRYPTION_PHP_KEY_HEX = m_keyHex;
    wheel->ENCRYPTION_PHP_IV_HEX = m_ivHex;
    wheel->Initialize(interactionZone, PopupRef());
}

void IMSRafflePOPopup::HandleOfferButtonAction(engine::Transform* panel, int32_t actionIndex,
                                               OfferType offerType) {
    engine::Ref<IMSRafflePOPopup> self(this);
    WireWithOwnFeedback(
        Views::Find(panel, "Button"),
        [self, actionIndex, offerType] {
            // The Ref reads as null once the popup is gone, so a late click does nothing.
            if (self)
                self->ButtonClicked(actionIndex, offerType);
        },
        true);
}

// --- actions -----------------------------------------------------------------

void IMSRafflePOPopup::ButtonClicked(int32_t index, OfferType /*offerType*/) {
    // The report is sent for each click, even one that ExecuteAction then drops because an action
    // is still running. The offer type passed in is unused, since ExecuteAction works it out again
    // from the zone.
    Views::ReportButtonClicked(index);
    ExecuteAction(interactionZone, index);
}

// Sets the state outright and keeps no count: one unlock undoes any number of locks. Does nothing
// while there is no wheel.
void IMSRafflePOPopup::LockButtons(bool locked) {
    if (QuarloSpinTemplateView* wheel = quarloSpinTemplateView.Get()) {
        wheel->SetCloseButtonsInteractable(!locked);
        wheel->SetActionButtonInteractable(!locked);
    }
}

void IMSRafflePOPopup::ExecuteAction(std::shared_ptr<IMSInteractionZone> zone, int32_t index) {
    // Drops a second click while the first action waits for its answer; otherwise one offer could
    // be bought or claimed twice.
    if (_isExecutingAction)
        return;
    const std::shared_ptr<IMSAction> action = ActionAt(zone.get(), index);
    const OfferType offerType = GetOfferTypeByAction(action ? action->Id() : 0);
    // Set before the route is chosen, because a route may fail at once, and OnActionFailed must
    // then be the last to write the flag and the lock.
    _isExecutingAction = true;
    LockButtons(true);
    switch (offerType) {
        case OfferType::Purchase:
            HandlePurchaseAction(std::move(zone), index);
            return;
        case OfferType::Exchange:
            HandleExchangeAction(std::move(zone), index);
            return;
        case OfferType::Video:
            HandleRewardedVideoAction(std::move(zone), index);
            return;
        case OfferType::Bonus:
            HandleBonusAction(std::move(zone), index);
            return;
    }
    // Offer types without a route of their own go to the controller with no callback. There is no
    // result to wait for, so flag and lock are released straight away.
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->ExecuteAction(zone, index, std::nullopt, nullptr);
    _isExecutingAction = false;
    LockButtons(false);
}

void IMSRafflePOPopup::HandlePurchaseAction(std::shared_ptr<IMSInteractionZone> zone,
                                            int32_t index) {
    QuarloPurchasingController* controller = QuarloPurchasingController::Instance();
    if (controller == nullptr) {
        QuarloLogger::Error("The spin offer cannot buy: there is no purchasing controller.");
        OnActionFailed();
        return;
    }
    // Done on the first purchase only. A retry after a failed purchase finds the handler in place
    // and does not register it twice.
    if (!spinTemplatePurchasingHandler) {
        spinTemplatePurchasingHandler =
            std::make_unique<SpinTemplatePurchasingHandler>(*controller);
        // The controller gets a bare pointer while the popup keeps ownership, so Destroyed has to
        // take the handler out again; m_handlerRegistered records that this is due.
        controller->AddVisualizationHandler(spinTemplatePurchasingHandler.get());
        m_handlerRegistered = true;
        controller->OnPurchaseCompleted.Resubscribe(this, &IMSRafflePOPopup::OnPurchaseCompleted);
        controller->OnPurchaseFailed.Resubscribe(this, &IMSRafflePOPopup::OnPurchaseFailed);
    }
    controller->ExecuteDirectBuyAction(std::move(zone), index,
                                       QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, nullptr);
}

void IMSRafflePOPopup::OnPurchaseCompleted(const SuccessfulPurchasePackageData& data) {
    // StartWheel takes the list by value, so the wheel has its own copy after the event's data is
    // gone.
    StartWheel(data.PurchasedGoods);
}

void IMSRafflePOPopup::OnPurchaseFailed(PurchaseFailure /*reason*/) {
    OnActionFailed();
}

// Puts the popup back to where a click is accepted, so the player can try again. Shared by failed
// purchases, failed videos and missing adapters.
void IMSRafflePOPopup::OnActionFailed() {
    _isExecutingAction = false;
    LockButtons(false);
}

void IMSRafflePOPopup::HandleExchangeAction(std::shared_ptr<IMSInteractionZone> zone,
                                            int32_t index) {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGoodsGameAdapter* goods = ims == nullptr ? nullptr : ims->GoodsGameAdapter();
    if (goods == nullptr) {
        QuarloLogger::Error("The spin offer cannot exchange: there is no goods adapter.");
        OnActionFailed();
        return;
    }
    // Shown only after the adapter check, so an exchange that cannot start leaves no loading panel
    // behind.
    ShowExchangeLoading(index);
    std::weak_ptr<bool> alive = m_alive;
    goods->ExchangeGoods(std::move(zone), index, 0,
                         [this, alive](bool success, const QuarloGoodsList* awarded) {
                             if (!alive.expired())
                                 OnBonusOrExchangeClaimed(success, awarded);
                         });
}

// Works in two steps: the video plays first, and only its success callback claims the bonus. The
// claim's answer then ends in OnBonusOrExchangeClaimed, while a video that fails ends in
// OnActionFailed without a claim.
void IMSRafflePOPopup::HandleRewardedVideoAction(std::shared_ptr<IMSInteractionZone> zone,
                                                 int32_t index) {
    if (_adsGameAdapter == nullptr || _imsGameAdapter == nullptr) {
        QuarloLogger::Error(
            "The spin offer cannot play a rewarded video: it was bound without its ads or "
            "in-app-message adapter.");
        OnActionFailed();
        return;
    }
    const std::string location = zone ? zone->Id() : std::string();
    std::weak_ptr<bool> alive = m_alive;
    _adsGameAdapter->PlayRewardedVideoAd(
        location,
        [this, alive, zone, index] {
            if (alive.expired())
                return;
            _imsGameAdapter->ClaimBonus(zone, index,
                                        [this, alive](bool success, const QuarloGoodsList* goods) {
                                            if (!alive.expired())
                                                OnBonusOrExchangeClaimed(success, goods);
                                        });
        },
        [this, alive] {
            if (!alive.expired())
                OnActionFailed();
        });
}

void IMSRafflePOPopup::HandleBonusAction(std::shared_ptr<IMSInteractionZone> zone, int32_t index) {
    if (_imsGameAdapter == nullptr) {
        QuarloLogger::Error(
            "The spin offer cannot claim a bonus: it was bound without its in-app-message "
            "adapter.");
        OnActionFailed();
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    _imsGameAdapter->ClaimBonus(std::move(zone), index,
                                [this, alive](bool success, const QuarloGoodsList* goods) {
                                    if (!alive.expired())
                                        OnBonusOrExchangeClaimed(success, goods);
                                });
}

// Common end of the exchange, video and bonus routes. On success the buttons stay locked while the
// wheel takes over; on failure they are released and the wheel does not start.
void IMSRafflePOPopup::OnBonusOrExchangeClaimed(bool success, const QuarloGoodsList* awardedGoods) {
    _isExecutingAction = false;
    if (!success) {
        LockButtons(false);
        return;
    }
    QuarloIMSController* ims = QuarloIMSController::Instance();
    // Swaps the held zone for the model's current one with the same id, so a later click runs on
    // up-to-date data.
    if (ims != nullptr && interactionZone)
        interactionZone = ims->Model().GetInteractionZone(interactionZone->Id());
    // A success without a goods list still starts the wheel, with an empty list.
    StartWheel(awardedGoods == nullptr ? QuarloGoodsList() : *awardedGoods);
}

// The task is not awaited, because the callbacks that lead here return nothing and cannot wait for
// the wheel.
void IMSRafflePOPopup::StartWheel(QuarloGoodsList goods) {
    engine::Forget(OnExecuteActionSuccessfulTask(std::move(goods)),
                   "IMSRafflePOPopup.OnExecuteActionSuccessfulTask");
}

engine::Task<void> IMSRafflePOPopup::OnExecuteActionSuccessfulTask(QuarloGoodsList goods) {
    return Run(&IMSRafflePOPopup::WheelBody, this, std::move(goods));
}

// Waits for the wheel's whole run before clearing the flag, so after a purchase _isExecutingAction
// stays set until then. After a claim it was already cleared, and the button lock alone holds
// clicks back. Without a wheel the flag is cleared at once.
engine::Task<void> IMSRafflePOPopup::WheelBody(QuarloGoodsList goods) {
    if (QuarloSpinTemplateView* wheel = quarloSpinTemplateView.Get()) {
        auto shown = wheel->OnExecuteActionSuccessful(std::move(goods));
        co_await shown;
    }
    _isExecutingAction = false;
}

// Unlike the base behaviour, the document that follows an exchange does not close the popup, since
// the wheel still has to show the result. Dropping the subscription keeps later documents from
// calling this again.
void IMSRafflePOPopup::HideExchangeLoading(const engine::Json* /*obj*/) {
    m_imsDataParsed.Reset();
    SetGoodsExchangeLoadingActive(false);
}

// Can run twice, once as the component's teardown and once from the destructor. The flag makes the
// second pass skip the handler.
void IMSRafflePOPopup::Destroyed() {
    *m_alive = false;
    QuarloPurchasingController* controller = QuarloPurchasingController::Instance();
    if (controller == nullptr)
        return;
    if (m_handlerRegistered) {
        // Must happen while spinTemplatePurchasingHandler is still alive, as the controller holds
        // only its address.
        controller->RemoveVisualizationHandler(spinTemplatePurchasingHandler.get());
        m_handlerRegistered = false;
    }
    controller->OnPurchaseCompleted.Remove(this, &IMSRafflePOPopup::OnPurchaseCompleted);
    controller->OnPurchaseFailed.Remove(this, &IMSRafflePOPopup::OnPurchaseFailed);
}
