/*
 * Hands the clip key to the shared audio controller; with an empty key or no controller the call
 * does nothing.
 */
#include "gondel/presentation/tutorial/FTUEPlayAnimationSound.h"

#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void FTUEPlayAnimationSound::PlayAnimationSound(std::string audioClip) {
    if (audioClip.empty())
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(audioClip, false);
}
