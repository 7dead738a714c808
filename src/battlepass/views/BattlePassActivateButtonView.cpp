/*
 * Answers a tap with a haptic and a punch animation, then starts the controller's activate popup
 * task without waiting for it to finish. Without a controller only the punch plays, so the tap
 * still gives feedback.
 */
#include "battlepass/views/BattlePassActivateButtonView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "engine/tasks/Forget.h"

void BattlePassActivateButtonView::OnClick() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller != nullptr)
        controller->TryPlayHaptic(BattlePassHapticsConstants::WeakPreset);
    if (_genericPunchAnimation)
        _genericPunchAnimation->PunchAnimation(true);
    if (controller != nullptr)
        engine::Forget(
            controller->OpenPassActivatePopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent),
            "BattlePass.OpenPassActivatePopup");
}
