/*
 * Throws with the preset Look::Heavy() unchanged, so what the task waits for is the preset's own
 * choice; a null record gets a completed task before CommonThrow is reached.
 */
#include "gondel/presentation/animations/GondelEndPhaseThrowCardsAnimation.h"

#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"

void GondelEndPhaseThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelEndPhaseThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    if (!animationData)
        return engine::CompletedTask();
    GondelThrowSteps::Look look = GondelThrowSteps::Look::Heavy();
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}
