/*
 * Runs the common throw with only the random turn's range changed from the default look.
 */
#include "gondel/presentation/animations/GondelRegularThrowCardsAnimation.h"

#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"

void GondelRegularThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelRegularThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    GondelThrowSteps::Look look;
    // With a maximum offset of 10 the turn is 10 to 20 degrees, to either side.
    look.turnFrom = 1;
    look.turnTo = 2;
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}
