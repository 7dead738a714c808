/*
 * Plays the arrow's sound on the animation event, and stays silent without a clip or an audio
 * controller.
 */
#include "gondel/presentation/table/GondelManualDrawIndicator.h"

#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void GondelManualDrawIndicator::AnimEventPlayArrowSound() {
    if (!drawAudioClip)
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(drawAudioClip);
}
