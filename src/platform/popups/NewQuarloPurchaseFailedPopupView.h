#pragma once

#include "engine/core/Ref.h"
#include "platform/popups/QuarloPurchaseFailedPopupView.h"

class ButtonDoubleClickProtection;
namespace engine {
class GameObject;
}

// The failed-purchase popup's newer look: two ready-made panels that carry
// their own texts, one for a purchase the player cancelled and one for any
// other failure, with one try-again button whose action follows the panel
// shown (complete the purchase, or try again). Nothing is translated here.
// Every reference is optional. Main thread only.
class NewQuarloPurchaseFailedPopupView : public QuarloPurchaseFailedPopupView {
public:
    // Hides the QA text, shows the panel of failReason and binds the
    // try-again button to its action.
    void UpdateView(QuarloPurchasingController* purchasingController, PurchaseFailure failReason,
                    IQuarloPopupRef* popupRef, bool lastAttempt) override;
    // The failed panel; try-again retries the exchange directly.
    void UpdateViewGoodsExchange() override;
    // Hides both panels.
    virtual void SetupPanels();
    // Shows or hides a panel; a null panel is skipped.
    virtual void TogglePanelShow(engine::GameObject* panel, bool show);

    // Template fields.
    engine::Ref<ButtonDoubleClickProtection> _closeButton;
    engine::Ref<ButtonDoubleClickProtection> _tryAgainButton;
    engine::Ref<engine::GameObject> _cancelledPanel;
    engine::Ref<engine::GameObject> _failedPanel;
    engine::Ref<engine::Text> _qaFailReasonText;

protected:
    // Binds the close button, once for the view's life.
    void Created() override;
};
