/*
 * Turns a penalty's size into a sound key and hands it to the platform audio. Play looks the audio
 * up anew on each call and stays silent when there is none, so neither method depends on it.
 */
#include "gondel/presentation/animations/GondelConsumeAnimationSoundController.h"

#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"

namespace {

void Play(const char* key) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(key);
}

}  // namespace

void GondelConsumeAnimationSoundController::PlayPlusTwoVFXSound(int32_t plusTwoNumber) {
    if (plusTwoNumber <= 2)
        Play("PlusTwoVFX");
    else if (plusTwoNumber <= 4)
        Play("PlusFourVFX");
    else if (plusTwoNumber <= 6)
        Play("PlusSixVFX");
    else
        Play("PlusEightVFX");
}

void GondelConsumeAnimationSoundController::PlayPlusFourCardSound() {
    Play("IGB_PlusFour_Play");
}
