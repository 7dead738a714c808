/*
 * Looks the audio controller up at each call, so templates can trigger sounds without holding a
 * reference.
 */
#include "cardgame/animations/TriggerSoundView.h"

#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void TriggerSoundView::PlaySound(std::string soundKey) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(soundKey);
}
