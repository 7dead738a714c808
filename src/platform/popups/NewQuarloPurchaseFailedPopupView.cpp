/*
 * Drives the two-panel popup for failed purchases and failed goods exchanges. Both update methods
 * first hide the panels through SetupPanels, then show one and bind the try-again button to match.
 */
#include "platform/popups/NewQuarloPurchaseFailedPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

void NewQuarloPurchaseFailedPopupView::Created() {
    Bind(_closeButton.Get(), &QuarloPurchaseFailedPopupView::ButtonClosePressed);
}

void NewQuarloPurchaseFailedPopupView::UpdateView(QuarloPurchasingController* controller,
                                                  PurchaseFailure reason, IQuarloPopupRef* popup,
                                                  bool /*lastAttempt*/) {
    if (engine::Text* qa = _qaFailReasonText.Get())
        qa->GameObject().SetActive(false);
    KeepPurchase(controller, reason, popup);
    // Hiding both first keeps a panel from an earlier update from staying beside the new one.
    SetupPanels();
    const bool cancelled = reason == PurchaseFailure::UserCancelled;
    TogglePanelShow(cancelled ? _cancelledPanel.Get() : _failedPanel.Get(), true);
    Bind(_tryAgainButton.Get(), cancelled
                                    ? &QuarloPurchaseFailedPopupView::ButtonPurchaseAgainPressed
                                    : &QuarloPurchaseFailedPopupView::ButtonTryAgainPressed);
}

// No reason is passed in, so the cancelled panel is never chosen here, and KeepPurchase is not
// called.
void NewQuarloPurchaseFailedPopupView::UpdateViewGoodsExchange() {
    SetupPanels();
    TogglePanelShow(_failedPanel.Get(), true);
    Bind(_tryAgainButton.Get(), &QuarloPurchaseFailedPopupView::OnTryAgainForGoodsExchange);
}

void NewQuarloPurchaseFailedPopupView::SetupPanels() {
    TogglePanelShow(_cancelledPanel.Get(), false);
    TogglePanelShow(_failedPanel.Get(), false);
}

void NewQuarloPurchaseFailedPopupView::TogglePanelShow(engine::GameObject* panel, bool show) {
    // Callers pass Get() results unchecked and rely on this test when a template leaves a panel
    // out.
    if (panel != nullptr)
        panel->SetActive(show);
}
