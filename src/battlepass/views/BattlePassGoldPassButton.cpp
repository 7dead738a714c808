/*
 * Answers a tap on the gold pass button with a haptic and then either a sound or the premium
 * offer. Without a controller it does nothing.
 */
#include "battlepass/views/BattlePassGoldPassButton.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "engine/assets/AudioClip.h"
#include "engine/tasks/Forget.h"

void BattlePassGoldPassButton::OnClick() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        return;
    controller->TryPlayHaptic(BattlePassHapticsConstants::WeakPreset);
    // Eligibility is asked for at each tap and not stored, so a change of tier counts from the
    // next tap.
    if (BattlePassModel::Instance().IsTierEligible(PREMIUM_TIER)) {
        if (_audioClipFalseClick)
            controller->TryPlayClip(_audioClipFalseClick, false);
        return;
    }
    engine::Forget(
        controller->OpenPassActivatePopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent),
        "QuarloBattlePassController.OpenPassActivatePopup");
}
