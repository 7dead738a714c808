/*
 * Mirrors the controller's sound flag on the switch at set-up and after a press.
 */
#include "cardgame/navbar/SoundEffectsMuteNavBarComponent.h"

#include "cardgame/navbar/IToggleButton.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void SoundEffectsMuteNavBarComponent::Init(const std::any& /*context*/) {
    QuarloAudioController* audio = QO::C().Audio();
    if (IToggleButton* toggle = ToggleOn(_toggleButtonComponent.Get()))
        toggle->SetIsOn(audio != nullptr && audio->IsSoundOn());
}

void SoundEffectsMuteNavBarComponent::PlayerPressedMute() {
    QuarloAudioController* audio = QO::C().Audio();
    // Read once, before anything changes, because both the choice of sound and the mute argument
    // depend on the state at the press: with sounds on, true mutes them; with sounds off, false
    // unmutes them.
    const bool wasOn = audio != nullptr && audio->IsSoundOn();
    if (HapticFeedbackWrapperService* haptics = TableHaptics())
        haptics->PlaySelection();
    if (audio == nullptr)
        return;
    if (!wasOn)
        audio->PlaySound("Toggle");
    audio->SetAllSoundsMute(wasOn);
    if (IToggleButton* toggle = ToggleOn(_toggleButtonComponent.Get()))
        toggle->SetIsOn(audio->IsSoundOn());
}
