#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "purchasing/PurchaseFailedPopupBase.h"

class ButtonDoubleClickProtection;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The failed-purchase popup's content in its classic look: a title and an
// upper and a lower text by localisation term, with a close button and one
// way on. A purchase cancelled by the player offers to complete it
// (complete-purchase); any other failure offers to try again. Both close the
// popup first, then buy the last package again.
//
// Its goods-exchange form (the goods controller's "PurchaseFailedPopup")
// offers to try a failed exchange again or give up; that template keeps a
// PopupView on its root beside this view.
//
// It closes through the handle UpdateView gave it; without one (the
// goods-exchange form) it closes the popup that holds it, never another one
// put over it meanwhile. The buttons are bound here, not by the template, so
// that every template of the view (and the copy the host shows) gets the
// same handlers once. Every reference is optional. Main thread only.
class QuarloPurchaseFailedPopupView : public PurchaseFailedPopupBase {
public:
    static constexpr const char* TEMPLATE_KEY = "PurchaseFailedPopup";
    static constexpr const char* IMS = "IMS";
    static constexpr const char* PURCHASE = "Purchase";
    static constexpr const char* TERM_USER_CANCEL_TITLE =
        "Lobby/Popups/PurchaseFailed/UserCancelled/Title";
    static constexpr const char* TERM_USER_CANCEL_UP_TEXT =
        "Lobby/Popups/PurchaseFailed/UserCancelled/UpText";
    static constexpr const char* TERM_USER_CANCEL_DOWN_TEXT =
        "Lobby/Popups/PurchaseFailed/UserCancelled/DownText";
    static constexpr const char* TERM_OTHER_FAIL_REASON_TITLE =
        "Lobby/Popups/PurchaseFailed/OtherFailReason/Title";
    static constexpr const char* TERM_OTHER_FAIL_REASON_UP_TEXT =
        "Lobby/Popups/PurchaseFailed/OtherFailReason/UpText";
    static constexpr const char* TERM_OTHER_FAIL_REASON_DOWN_TEXT =
        "Lobby/Popups/PurchaseFailed/OtherFailReason/DownText";
    static constexpr const char* PURCHASE_AGAIN_CLICKED_EVENT =
        "IMS:Purchase:Purchase_again_clicked";
    static constexpr const char* PURCHASE_RETRY_CLICKED_EVENT =
        "IMS:Purchase:Purchase_retry_clicked";
    static constexpr const char* SELECT_SOUND = "Select";

    // Fills the popup for a failed store purchase: the close button and, by
    // failReason, complete-purchase (UserCancelled) or try-again (any other
    // reason) with their texts. lastAttempt is not read. The controller
    // outlives the popup; the handle is not owned.
    void UpdateView(QuarloPurchasingController* purchasingController, PurchaseFailure failReason,
                    IQuarloPopupRef* popupRef, bool lastAttempt) override;
    // Does nothing.
    void ButtonOkayPressed() override;
    // "Select", then TryAgainAsync.
    void ButtonTryAgainPressed() override;
    // Closes the popup, then tells the exchange's completion callback false
    // (once).
    void ButtonClosePressed() override;

    // The goods-exchange form: keeps onCompletionCallback and retryExchange
    // (either may be empty), then UpdateViewGoodsExchange(). retryExchange
    // closes this popup and starts the exchange again.
    virtual void UpdateViewGoodsExchange(std::function<void(bool)> onCompletionCallback,
                                         std::function<void()> retryExchange);
    // The OtherFailReason texts; close and try-again shown, complete-purchase
    // hidden; try-again runs OnTryAgainForGoodsExchange.
    virtual void UpdateViewGoodsExchange();
    // "Select", closes the popup, sends "IMS:Purchase:Purchase_again_clicked",
    // then buys the last package again (not awaited).
    virtual void ButtonPurchaseAgainPressed();
    // Hands the exchange over to its retry: the completion callback then
    // belongs to the retried exchange, so no close reports false for it.
    virtual void OnTryAgainForGoodsExchange();
    // Hides the close, complete-purchase and try-again buttons.
    virtual void SetupButtons();
    // Shows or hides a button's object; a null button is skipped.
    virtual void ToggleButtonShow(engine::Button* button, bool show);
    // Sets the title unless the title is absent or newVal empty.
    virtual void UpdateTitleText(const std::string& newVal);
    // Closes the popup, sends "IMS:Purchase:Purchase_retry_clicked", then buys
    // the last package again (not awaited).
    virtual void TryAgainAsync();

    PurchaseFailure FailReason() const { return failReason; }

    // Template fields.
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonCompletePurchase;
    engine::Ref<engine::Button> buttonTryAgain;
    engine::Ref<engine::Text> failReasonLowerText;
    engine::Ref<engine::Text> failReasonUpperText;
    engine::Ref<engine::Text> QAFailReasonText;
    engine::Ref<engine::Text> title;
    std::vector<std::string> analyticsChannels{"Development", "Marketing", IMS};

protected:
    // Through the handle, else the popup that holds this view.
    void ClosePopup();
    // Closes, sends eventName on analyticsChannels, buys the last package
    // again.
    void BuyAgain(const char* eventName);
    // The term's translation into text; a missing translation (or text)
    // keeps what the template wrote.
    static void SetTranslated(engine::Text* text, const char* term);
    static std::string Translation(const char* term);
    using Handler = void (QuarloPurchaseFailedPopupView::*)();
    // Drops what the button's click ran so far (its protection's own
    // handler stays) and binds handler; a null button is skipped.
    void Bind(engine::Button* button, Handler handler);
    void Bind(ButtonDoubleClickProtection* protection, Handler handler);
    void KeepPurchase(QuarloPurchasingController* controller, PurchaseFailure reason,
                      IQuarloPopupRef* popup);

    PurchaseFailure failReason = PurchaseFailure::Unknown;
    engine::Ref<IQuarloPopupRef> popupRef;
    QuarloPurchasingController* purchasingController = nullptr;
    std::function<void(bool)> exchangeCompletionCallback;
    std::function<void()> m_retryExchange;
};
