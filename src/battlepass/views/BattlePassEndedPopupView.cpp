/*
 * Closes the popup through the controller when the close button is clicked. Enabled and Disabled
 * add and remove the same listener, so a view that is enabled again still closes once per click.
 */
#include "battlepass/views/BattlePassEndedPopupView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "engine/ui/Button.h"

void BattlePassEndedPopupView::Enabled() {
    if (_closeButton)
        _closeButton->OnClick().AddListener(this, &BattlePassEndedPopupView::OnCloseBtnClick);
}

void BattlePassEndedPopupView::Disabled() {
    if (_closeButton)
        _closeButton->OnClick().RemoveListener(this, &BattlePassEndedPopupView::OnCloseBtnClick);
}

void BattlePassEndedPopupView::OnCloseBtnClick() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->ClosePassEndedPopup();
}
