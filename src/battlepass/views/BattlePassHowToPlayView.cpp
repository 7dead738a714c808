/*
 * Closes the how-to-play popup through the controller when its button is clicked. The listener is
 * added and removed in step with the view's enabled state, so it is not doubled when the view
 * returns.
 */
#include "battlepass/views/BattlePassHowToPlayView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "engine/ui/Button.h"

void BattlePassHowToPlayView::Enabled() {
    if (_closeButton)
        _closeButton->OnClick().AddListener(this, &BattlePassHowToPlayView::OnCloseClicked);
}

void BattlePassHowToPlayView::Disabled() {
    if (_closeButton)
        _closeButton->OnClick().RemoveListener(this, &BattlePassHowToPlayView::OnCloseClicked);
}

void BattlePassHowToPlayView::OnCloseClicked() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->CloseHowToPlayPopup();
}
