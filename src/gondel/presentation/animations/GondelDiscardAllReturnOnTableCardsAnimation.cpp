/*
 * Fills a GondelThrowSteps::Look with this throw's values and hands it, with the record and the
 * clip player kept by Init, to GondelThrowSteps::CommonThrow, whose task goes straight back to the
 * caller.
 */
#include "gondel/presentation/animations/GondelDiscardAllReturnOnTableCardsAnimation.h"

#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"

void GondelDiscardAllReturnOnTableCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelDiscardAllReturnOnTableCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    GondelThrowSteps::Look look;
    look.turnFrom = 0.8f;
    look.innerTurn = true;
    // Looks the audio controller up when the step runs, not now; without one the throw goes on
    // silently.
    look.afterShadow = [] {
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(DISCARD_LAST_AUDIO_CLIP_NAME);
    };
    look.stopShadowTweens = true;
    look.scaleHeadStart = -0.1f;
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}
