/*
 * Connects the settings toggle to the haptics controller, which holds the state; the view keeps no
 * copy.
 */
#include "lobby/views/HapticsSettingsToggleView.h"

#include "platform/audio/QuarloHapticsController.h"

void HapticsSettingsToggleView::ToggleSetting(bool isEnabled) {
    PlayToggleSound();
    QuarloHapticsController::Instance().SetEnableState(isEnabled);
}

bool HapticsSettingsToggleView::ShouldToggleBeEnabled() {
    return QuarloHapticsController::Instance().IsHapticsEnabled();
}
