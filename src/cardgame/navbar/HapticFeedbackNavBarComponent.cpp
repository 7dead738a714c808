/*
 * Shows and flips haptics through the table's wrapper, taking the switch's look from
 * IsHapticsEnabled both at set-up and after a press, so a missing wrapper shows as off.
 */
#include "cardgame/navbar/HapticFeedbackNavBarComponent.h"

#include "cardgame/navbar/IToggleButton.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void HapticFeedbackNavBarComponent::Init(const std::any& /*context*/) {
    HapticFeedbackWrapperService* haptics = TableHaptics();
    if (IToggleButton* toggle = ToggleOn(_toggleButton.Get()))
        toggle->SetIsOn(haptics != nullptr && haptics->IsHapticsEnabled());
}

void HapticFeedbackNavBarComponent::PressedHapticFeedBack() {
    HapticFeedbackWrapperService* haptics = TableHaptics();
    if (haptics == nullptr)
        return;
    const bool wasEnabled = haptics->IsHapticsEnabled();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("Toggle");
    if (wasEnabled) {
        haptics->SetEnableState(false);
    } else {
        // Enabling has to come before PlaySelection, so that the haptic is asked for with haptics
        // already on; switching off plays none.
        haptics->SetEnableState(true);
        haptics->PlaySelection();
    }
    if (IToggleButton* toggle = ToggleOn(_toggleButton.Get()))
        toggle->SetIsOn(haptics->IsHapticsEnabled());
}
