#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "purchasing/PurchaseFailedPopupBase.h"

// The failed-purchase popup: a title and a body by the failure's reason,
// and of its six buttons the ones that reason offers (the rest hidden). Try
// again and Complete purchase close it and buy the last package again; Okay
// and Close close it. The template binds every button to its operation
// (ButtonOkayPressed, ButtonClosePressed, ButtonTryAgainPressed,
// ButtonPurchaseAgainPressed; Support and Help to what it chooses). Every
// reference is optional.
class PurchaseFailedPopup : public PurchaseFailedPopupBase {
public:
    static constexpr const char* RETRY_CLICKED_EVENT = "IMS_purchase_retry_clicked";
    static constexpr const char* AGAIN_CLICKED_EVENT = "IMS_purchase_again_clicked";

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Button> buttonOkay;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonSupport;
    engine::Ref<engine::Button> buttonHelp;
    engine::Ref<engine::Button> buttonCompletePurchase;
    engine::Ref<engine::Button> buttonTryAgain;

    void UpdateView(QuarloPurchasingController* purchasingController, PurchaseFailure failReason,
                    IQuarloPopupRef* popupRef, bool lastAttempt) override;
    void ButtonOkayPressed() override;
    void ButtonTryAgainPressed() override;
    void ButtonClosePressed() override;

    virtual void ButtonPurchaseAgainPressed();
    // Hides all six buttons.
    virtual void SetupButtons();
    virtual void ToggleButtonShow(engine::Button* button, bool show);
    virtual void UpdateTitleText(const std::string& newVal);
    virtual void UpdateBodyText(const std::string& newVal);
    virtual void TryAgainAsync();

    PurchaseFailure FailReason() const { return failReason; }

private:
    // Closes the popup, reports eventName and buys the last package again.
    void BuyAgain(const char* eventName);
    void ClosePopup();

    PurchaseFailure failReason = PurchaseFailure::Unknown;
    engine::Ref<IQuarloPopupRef> popupRef;
    QuarloPurchasingController* purchasingController = nullptr;
};
