#pragma once

#include <memory>

#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The neutral throw: it moves nothing and its task is complete at once.
// Main thread only.
class GondelThrowCardsAnimationBase : public GondelThrowCardsAnimationAbstract {
public:
    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    engine::Ref<engine::ClipPlayer> animation;
};
