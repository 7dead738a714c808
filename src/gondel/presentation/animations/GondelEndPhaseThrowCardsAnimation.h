#pragma once

#include <memory>

#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The throw of the card that ends a phase: the king's heavy landing (inner
// turn, shaken panel) that ends with its effect clip. Without a record it
// ends at once and moves nothing.
// Main thread only.
class GondelEndPhaseThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    engine::Ref<engine::ClipPlayer> animation;
};
