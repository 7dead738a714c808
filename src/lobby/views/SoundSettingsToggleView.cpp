/*
 * Ties the toggle to the audio controller's mute state, which is its inverse: on means not muted.
 */
#include "lobby/views/SoundSettingsToggleView.h"

#include "platform/audio/QuarloAudioController.h"

void SoundSettingsToggleView::ToggleSetting(bool isEnabled) {
    PlayToggleSound();
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->SetAllSoundsMute(!isEnabled);
}

bool SoundSettingsToggleView::ShouldToggleBeEnabled() {
    QuarloAudioController* audio = QuarloAudioController::Instance();
    // Without an audio controller the switch shows off.
    return audio != nullptr && audio->IsSoundOn();
}
