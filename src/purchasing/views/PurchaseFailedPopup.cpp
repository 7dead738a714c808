/*
 * Fills the failed-purchase popup from a set of rows chosen by failure reason and attempt, then
 * acts on its buttons. UpdateView stores the controller, reason and popup reference, hides the
 * buttons and applies the one row that TextsFor returns: title, body and six visibility flags. The
 * dismissing buttons end in ClosePopup. The two buying buttons go through BuyAgain, which closes
 * the popup, reports the click and starts the purchase without waiting for it, so UpdateView must
 * have stored the controller beforehand.
 */
#include "purchasing/views/PurchaseFailedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloPurchasingController.h"

namespace {

// What the popup says and offers for a reason.
struct FailureTexts {
    const char* title;
    const char* body;
    // The rows below fill these by position, so a flag inserted or moved here changes what every
    // row means. For example true, true, false, false, false, false shows Try again and Close and
    // hides the other four.
    bool tryAgain, close, support, okay, help, completePurchase;
};

// The Retry and Last texts of a reason are shown with different buttons in TextsFor, so wording
// and flags have to be changed together.
constexpr const char* kUnavailableRetry =
    "Please check your <b>internet connection</b> and\n<b>payment method</b> in the device "
    "settings.\n\nYou can try again to complete your purchase.";
constexpr const char* kUnavailableLast =
    "Please check your <b>internet connection</b> and\n<b>payment method</b> in the device "
    "settings.\n\nIf this problem persists, please contact Support.";
constexpr const char* kPending =
    "Your purchase is <b>pending</b>.\nPlease <b>restart</b> the game to complete the "
    "process.\n\nIf the problem persists, please contact support.";
constexpr const char* kSignature =
    "We have encountered a problem with your purchase.\nPlease <b>restart</b> the game to "
    "complete the process.\n\nIf the problem persists please contact support.";
constexpr const char* kCancelledRetry =
    "Your purchase is incomplete and\nyour account <b>wasn't charged</b>.\n\nYou can still "
    "complete your purchase!";
constexpr const char* kCancelledLast =
    "Your purchase is incomplete and\nyour account <b>wasn't charged</b>.\n\nTry again or check "
    "out our Help page.";
constexpr const char* kOtherRetry =
    "This purchase cannot be completed.\nYour account <b>wasn't charged</b>.\n\nPlease try "
    "again to complete your purchase.";
constexpr const char* kOtherLast =
    "This purchase cannot be completed.\nYour account <b>wasn't charged</b>.\n\nPlease contact "
    "Support for assistance.";

//                                     retry  close  support okay  help   complete
constexpr FailureTexts kSupportOkay{"", "", false, false, true, true, false, false};

// lastAttempt takes the buying buttons away: the rows returned for it offer Okay with Support or
// Help instead. The pending, duplicate and signature reasons ignore it, since they never offer
// another purchase.
FailureTexts TextsFor(PurchaseFailure reason, bool lastAttempt) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable:
            if (lastAttempt)
                return {"Something Went Wrong",
                        kUnavailableLast,
                        false,
                        false,
                        true,
                        true,
                        false,
                        false};
            return {
                "Something Went Wrong", kUnavailableRetry, true, true, false, false, false, false};
        case PurchaseFailure::ExistingPurchasePending:
        case PurchaseFailure::DuplicateTransaction: {
            // Works on a copy of the shared row, so only title and body differ between the reasons
            // that show Support and Okay.
            FailureTexts texts = kSupportOkay;
            texts.title = "Purchase Pending";
            texts.body = kPending;
            return texts;
        }
        case PurchaseFailure::SignatureInvalid: {
            FailureTexts texts = kSupportOkay;
            texts.title = "Something went wrong";
            texts.body = kSignature;
            return texts;
        }
        // A cancelled purchase offers Close and Complete purchase rather than Try again, and on
        // the last attempt Okay and Help rather than Support.
        case PurchaseFailure::UserCancelled:
            if (lastAttempt)
                return {
                    "Purchase Canceled", kCancelledLast, false, false, false, true, true, false};
            return {"Purchase Canceled", kCancelledRetry, false, true, false, false, false, true};
        // Takes every reason not named above, so a newly added one gets the general text until it
        // has its own case.
        default:
            if (lastAttempt)
                return {"Something Went Wrong", kOtherLast, false, false, true, true, false, false};
            return {"Something Went Wrong", kOtherRetry, true, true, false, false, false, false};
    }
}

}  // namespace

void PurchaseFailedPopup::UpdateView(QuarloPurchasingController* controller, PurchaseFailure reason,
                                     IQuarloPopupRef* popup, bool lastAttempt) {
    purchasingController = controller;
    failReason = reason;
    popupRef = popup;
    SetupButtons();
    const FailureTexts texts = TextsFor(reason, lastAttempt);
    UpdateTitleText(texts.title);
    UpdateBodyText(texts.body);
    // Each of the six buttons is set explicitly, shown or hidden, so a second UpdateView with
    // another reason leaves no button of the first one visible.
    ToggleButtonShow(buttonTryAgain.Get(), texts.tryAgain);
    ToggleButtonShow(buttonClose.Get(), texts.close);
    ToggleButtonShow(buttonSupport.Get(), texts.support);
    ToggleButtonShow(buttonOkay.Get(), texts.okay);
    ToggleButtonShow(buttonHelp.Get(), texts.help);
    ToggleButtonShow(buttonCompletePurchase.Get(), texts.completePurchase);
}

void PurchaseFailedPopup::SetupButtons() {
    for (engine::Button* button :
         {buttonOkay.Get(), buttonClose.Get(), buttonSupport.Get(), buttonHelp.Get(),
          buttonCompletePurchase.Get(), buttonTryAgain.Get()})
        ToggleButtonShow(button, false);
}

// Switches the button's whole game object, so a hidden button is inactive and not merely greyed
// out. A button the template lacks is skipped.
void PurchaseFailedPopup::ToggleButtonShow(engine::Button* button, bool show) {
    if (button != nullptr)
        button->GameObject().SetActive(show);
}

void PurchaseFailedPopup::UpdateTitleText(const std::string& newVal) {
    if (engine::Text* text = title.Get())
        text->SetText(newVal);
}

void PurchaseFailedPopup::UpdateBodyText(const std::string& newVal) {
    if (engine::Text* text = body.Get())
        text->SetText(newVal);
}

void PurchaseFailedPopup::ButtonOkayPressed() {
    ClosePopup();
}

void PurchaseFailedPopup::ButtonClosePressed() {
    ClosePopup();
}

void PurchaseFailedPopup::ButtonTryAgainPressed() {
    TryAgainAsync();
}

// Differs from ButtonPurchaseAgainPressed only in the event that is reported.
void PurchaseFailedPopup::TryAgainAsync() {
    BuyAgain(RETRY_CLICKED_EVENT);
}

void PurchaseFailedPopup::ButtonPurchaseAgainPressed() {
    BuyAgain(AGAIN_CLICKED_EVENT);
}

void PurchaseFailedPopup::BuyAgain(const char* eventName) {
    // Read before closing: the popup may go with its close.
    QuarloPurchasingController* controller = purchasingController;
    ClosePopup();
    QuarloIMSController* ims = QuarloIMSController::Instance();
    // Reporting is optional: without the controller or its adapter only the event is lost, and the
    // purchase below still starts.
    if (IGeneralGameAdapter* general = ims == nullptr ? nullptr : ims->GeneralGameAdapter())
        general->ReportEvent(eventName, engine::Json::object(), std::nullopt);
    // By now the popup is closed and the click reported, so a missing controller costs the player
    // the retry and leaves just this line in the log.
    if (controller == nullptr) {
        QuarloLogger::Warn("The failed-purchase popup has no controller to buy again with.");
        return;
    }
    // The purchase runs on by itself. Nothing of this popup is touched after this point, because
    // it may be gone before the purchase ends.
    engine::Forget(controller->BuyPackageAgain(), "BuyPackageAgain");
}

// Does nothing when the reference is empty, so a popup that was bound without one stays as it is.
void PurchaseFailedPopup::ClosePopup() {
    if (IQuarloPopupRef* popup = popupRef.Get())
        popup->Close();
}
