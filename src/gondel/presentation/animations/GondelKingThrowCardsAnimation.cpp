#include "gondel/presentation/animations/GondelKingThrowCardsAnimation.h"

#include "gondel/flow/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"

void GondelKingThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

engine::Task<void> GondelKingThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    GondelThrowSteps::Look look;
    look.shadowMove = 0.9f;
    look.turnFrom = 0.2f;
    look.innerTurn = true;
    look.shake = true;
    look.wait = GondelThrowSteps::Look::Wait::BackgroundShake;
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}
