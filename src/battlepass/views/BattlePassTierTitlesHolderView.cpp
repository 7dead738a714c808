/*
 * Answers a tap with feedback alone, a haptic and then a clip, both played through the shared
 * controller; without a controller the tap does nothing.
 */
#include "battlepass/views/BattlePassTierTitlesHolderView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "engine/assets/AudioClip.h"

void BattlePassTierTitlesHolderView::OnClick() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        return;
    controller->TryPlayHaptic(BattlePassHapticsConstants::WeakPreset);
    controller->TryPlayClip(_audioClipFalseClick, false);
}
