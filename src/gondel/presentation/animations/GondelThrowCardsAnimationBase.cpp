/*
 * Stores the clip player and ignores the record, so awaiting this throw never holds up the caller.
 */
#include "gondel/presentation/animations/GondelThrowCardsAnimationBase.h"

void GondelThrowCardsAnimationBase::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelThrowCardsAnimationBase::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    (void)animationData;
    return engine::CompletedTask();
}
