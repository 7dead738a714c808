/*
 * Hands an animation's sound, given as a clip or as an asset key, to the platform audio
 * controller, which is looked up at each call because it may be absent.
 */
#include "gondel/presentation/table/TriggerAnimationSoundView.h"

#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void TriggerAnimationSoundView::PlayAnimationSound(
    const std::shared_ptr<const engine::AudioClip>& audioClip) {
    if (audioClip == nullptr)
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(audioClip);
}

void TriggerAnimationSoundView::PlayAnimationSound(std::string audioClip) {
    if (audioClip.empty())
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(audioClip);
}
