/*
 * Fills and runs the failed-purchase popup in two forms. UpdateView keeps the controller and the
 * popup handle, then picks texts, button and handler by reason; the goods-exchange form keeps two
 * callbacks instead and sets its buttons itself. Clicks reach the handlers through Bind, which
 * replaces earlier listeners, so either form can be filled again on the same view. Both purchase
 * handlers end in BuyAgain, while the exchange handlers take their callback out of the member
 * before running it, so it runs at most once.
 */
#include "platform/popups/QuarloPurchaseFailedPopupView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "purchasing/QuarloPurchasingController.h"
#include "ui/PopupView.h"

namespace {

// Without an audio controller the press is simply silent; the handlers go on as usual.
void PlaySelect() {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(QuarloPurchaseFailedPopupView::SELECT_SOUND);
}

}  // namespace

// Only UpdateView comes through here, so a view filled just by the goods-exchange form has a null
// purchasingController and no popupRef. ClosePopup and BuyAgain both handle that case.
void QuarloPurchaseFailedPopupView::KeepPurchase(QuarloPurchasingController* controller,
                                                 PurchaseFailure reason, IQuarloPopupRef* popup) {
    failReason = reason;
    popupRef = popup;
    purchasingController = controller;
}

void QuarloPurchaseFailedPopupView::UpdateView(QuarloPurchasingController* controller,
                                               PurchaseFailure reason, IQuarloPopupRef* popup,
                                               bool /*lastAttempt*/) {
    KeepPurchase(controller, reason, popup);
    // Hides all three buttons first, so a view filled again for another reason doesn't keep the
    // earlier way on beside the new one.
    SetupButtons();
    ToggleButtonShow(buttonClose.Get(), true);
    Bind(buttonClose.Get(), &QuarloPurchaseFailedPopupView::ButtonClosePressed);
    // This one flag picks the texts, the button and the handler, so they can't disagree.
    // UserCancelled gives complete-purchase with ButtonPurchaseAgainPressed; every other reason,
    // Unknown included, gives try-again with ButtonTryAgainPressed.
    const bool cancelled = reason == PurchaseFailure::UserCancelled;
    UpdateTitleText(Translation(cancelled ? TERM_USER_CANCEL_TITLE : TERM_OTHER_FAIL_REASON_TITLE));
    SetTranslated(failReasonUpperText.Get(),
                  cancelled ? TERM_USER_CANCEL_UP_TEXT : TERM_OTHER_FAIL_REASON_UP_TEXT);
    SetTranslated(failReasonLowerText.Get(),
                  cancelled ? TERM_USER_CANCEL_DOWN_TEXT : TERM_OTHER_FAIL_REASON_DOWN_TEXT);
    engine::Button* action = cancelled ? buttonCompletePurchase.Get() : buttonTryAgain.Get();
    ToggleButtonShow(action, true);
    Bind(action, cancelled ? &QuarloPurchaseFailedPopupView::ButtonPurchaseAgainPressed
                           : &QuarloPurchaseFailedPopupView::ButtonTryAgainPressed);
}

void QuarloPurchaseFailedPopupView::UpdateViewGoodsExchange(
    std::function<void(bool)> onCompletionCallback, std::function<void()> retryExchange) {
    // Callbacks left from an earlier call are replaced without being run.
    exchangeCompletionCallback = std::move(onCompletionCallback);
    m_retryExchange = std::move(retryExchange);
    UpdateViewGoodsExchange();
}

void QuarloPurchaseFailedPopupView::UpdateViewGoodsExchange() {
    UpdateTitleText(Translation(TERM_OTHER_FAIL_REASON_TITLE));
    SetTranslated(failReasonUpperText.Get(), TERM_OTHER_FAIL_REASON_UP_TEXT);
    SetTranslated(failReasonLowerText.Get(), TERM_OTHER_FAIL_REASON_DOWN_TEXT);
    ToggleButtonShow(buttonClose.Get(), true);
    ToggleButtonShow(buttonTryAgain.Get(), true);
    // SetupButtons isn't called in this form, so complete-purchase has to be hidden explicitly.
    ToggleButtonShow(buttonCompletePurchase.Get(), false);
    Bind(buttonClose.Get(), &QuarloPurchaseFailedPopupView::ButtonClosePressed);
    Bind(buttonTryAgain.Get(), &QuarloPurchaseFailedPopupView::OnTryAgainForGoodsExchange);
}

void QuarloPurchaseFailedPopupView::ButtonOkayPressed() {}

// The sound belongs to the press: calling TryAgainAsync directly does the same work silently.
void QuarloPurchaseFailedPopupView::ButtonTryAgainPressed() {
    PlaySelect();
    TryAgainAsync();
}

void QuarloPurchaseFailedPopupView::TryAgainAsync() {
    BuyAgain(PURCHASE_RETRY_CLICKED_EVENT);
}

void QuarloPurchaseFailedPopupView::ButtonPurchaseAgainPressed() {
    PlaySelect();
    BuyAgain(PURCHASE_AGAIN_CLICKED_EVENT);
}

void QuarloPurchaseFailedPopupView::BuyAgain(const char* eventName) {
    // Read before closing: the popup, and this view with it, may go.
    QuarloPurchasingController* controller = purchasingController;
    // A copy, not a reference, because the event is built after ClosePopup, when the member may no
    // longer exist.
    const std::vector<std::string> channels = analyticsChannels;
    ClosePopup();
    // Sent before the controller check, so the click is counted even when there is nothing to buy
    // with.
    QO::C().Analytics().SendEvent(AnalyticsEvent(eventName, channels), false);
    if (controller == nullptr) {
        QuarloLogger::Warn("The failed-purchase popup has no controller to buy again with.");
        return;
    }
    engine::Forget(controller->BuyPackageAgain(), "BuyPackageAgain");
}

void QuarloPurchaseFailedPopupView::ButtonClosePressed() {
    ClosePopup();
    if (auto callback = std::exchange(exchangeCompletionCallback, nullptr))
        ActionUtilities::SafeCall(callback, false);
}

void QuarloPurchaseFailedPopupView::OnTryAgainForGoodsExchange() {
    // Dropped before the retry runs: the retry closes this popup, and a close that came through
    // ButtonClosePressed would otherwise report false for an exchange that is starting again.
    exchangeCompletionCallback = nullptr;
    // Moving the retry into a local makes a second press do nothing and keeps the callable alive
    // while it runs, even if it removes this view.
    if (auto retry = std::exchange(m_retryExchange, nullptr))
        ActionUtilities::SafeCall(retry);
}

void QuarloPurchaseFailedPopupView::SetupButtons() {
    ToggleButtonShow(buttonClose.Get(), false);
    ToggleButtonShow(buttonCompletePurchase.Get(), false);
    ToggleButtonShow(buttonTryAgain.Get(), false);
}

void QuarloPurchaseFailedPopupView::ToggleButtonShow(engine::Button* button, bool show) {
    if (button != nullptr)
        button->GameObject().SetActive(show);
}

void QuarloPurchaseFailedPopupView::UpdateTitleText(const std::string& newVal) {
    // Translation gives an empty string when there is no localisation controller; skipping it
    // leaves the template's title in place.
    if (engine::Text* text = title.Get(); text != nullptr && !newVal.empty())
        text->SetText(newVal);
}

void QuarloPurchaseFailedPopupView::ClosePopup() {
    // The handle wins when there is one; the search through the parents is only for a view that
    // was given none.
    if (IQuarloPopupRef* popup = popupRef.Get()) {
        popup->Close();
        return;
    }
    // The popup that holds this view, not the visible one: a popup put over
    // it meanwhile must stay.
    if (auto* holder = GameObject().GetComponentInParent<PopupView>(engine::IncludeInactive::Yes))
        holder->CloseButtonPressed();
}

std::string QuarloPurchaseFailedPopupView::Translation(const char* term) {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    return localization == nullptr ? std::string() : localization->GetTranslation(term);
}

void QuarloPurchaseFailedPopupView::SetTranslated(engine::Text* text, const char* term) {
    if (text == nullptr)
        return;
    if (std::string translated = Translation(term); !translated.empty())
        text->SetText(std::move(translated));
}

void QuarloPurchaseFailedPopupView::Bind(engine::Button* button, Handler handler) {
    if (button != nullptr)
        Bind(&ButtonUtils::GetButtonDoubleClickProtection(*button), handler);
}

// Both overloads meet here.
void QuarloPurchaseFailedPopupView::Bind(ButtonDoubleClickProtection* protection, Handler handler) {
    if (protection == nullptr)
        return;
    // Must come before the add: the other way round could drop the new handler, and without it
    // each refill would add one more action to the same click.
    protection->RemoveAllOtherListeners();
    // The click holds a Ref and looks the view up when it fires, so a null Ref turns it into a
    // no-op. The handlers bound here are virtual, so the member pointer calls a subclass's
    // override.
    protection->AddButtonClickedAction(
        [self = engine::Ref<QuarloPurchaseFailedPopupView>(this), handler] {
            if (QuarloPurchaseFailedPopupView* view = self.Get())
                (view->*handler)();
        });
}
