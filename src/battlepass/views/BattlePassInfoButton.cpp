/*
 * Opens the how-to-play popup on a tap, without waiting for the opening task; with no controller
 * the tap does nothing.
 */
#include "battlepass/views/BattlePassInfoButton.h"

#include "battlepass/QuarloBattlePassController.h"
#include "engine/tasks/Forget.h"

void BattlePassInfoButton::OnClick() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        engine::Forget(
            controller->OpenHowToPlayPopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent),
            "QuarloBattlePassController.OpenHowToPlayPopup");
}
