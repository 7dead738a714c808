/*
 * Keeps the music switch in step with the audio controller by reading IsMusicOn at set-up and
 * again after a press.
 */
#include "cardgame/navbar/MusicMuteNavBarComponent.h"

#include "cardgame/navbar/IToggleButton.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void MusicMuteNavBarComponent::Init(const std::any& /*context*/) {
    QuarloAudioController* audio = QO::C().Audio();
    if (IToggleButton* toggle = ToggleOn(_toggleButtonComponent.Get()))
        toggle->SetIsOn(audio != nullptr && audio->IsMusicOn());
}

void MusicMuteNavBarComponent::PlayerPressedMute() {
    if (HapticFeedbackWrapperService* haptics = TableHaptics())
        haptics->PlaySelection();
    QuarloAudioController* audio = QO::C().Audio();
    if (audio == nullptr)
        return;
    audio->PlaySound("Toggle");
    // The argument is the mute state, so passing the current on state flips it: music on passes
    // true and mutes, music off passes false and unmutes.
    audio->SetAllMusicsMute(audio->IsMusicOn());
    if (IToggleButton* toggle = ToggleOn(_toggleButtonComponent.Get()))
        toggle->SetIsOn(audio->IsMusicOn());
}
