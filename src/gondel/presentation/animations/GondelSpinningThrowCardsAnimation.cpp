/*
 * Starts a sound and then the common throw, with the random turn replaced by the record's own
 * rotation.
 */
#include "gondel/presentation/animations/GondelSpinningThrowCardsAnimation.h"

#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"

void GondelSpinningThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelSpinningThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    // Without an audio controller the throw goes on silently.
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("SpinningThrowCard");
    GondelThrowSteps::Look look;
    // The turnFrom and turnTo range is not read for a spin.
    look.turn = GondelThrowSteps::Look::Turn::Spin;
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}
