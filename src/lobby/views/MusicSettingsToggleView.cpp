/*
 * Passes the toggle's state to the audio controller with its sense reversed, on meaning not muted,
 * and reads as off while no controller exists.
 */
#include "lobby/views/MusicSettingsToggleView.h"

#include "platform/audio/QuarloAudioController.h"

void MusicSettingsToggleView::ToggleSetting(bool isEnabled) {
    PlayToggleSound();
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->SetAllMusicsMute(!isEnabled);
}

bool MusicSettingsToggleView::ShouldToggleBeEnabled() {
    QuarloAudioController* audio = QuarloAudioController::Instance();
    return audio != nullptr && audio->IsMusicOn();
}
