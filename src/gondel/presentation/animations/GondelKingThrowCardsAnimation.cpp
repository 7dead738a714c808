/*
 * Takes the preset Look::Heavy() and changes only what the task waits for, the background's shake;
 * everything else, the handling of the record included, is left to CommonThrow.
 */
#include "gondel/presentation/animations/GondelKingThrowCardsAnimation.h"

#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"

void GondelKingThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelKingThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    GondelThrowSteps::Look look = GondelThrowSteps::Look::Heavy();
    look.wait = GondelThrowSteps::Look::Wait::BackgroundShake;
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}
