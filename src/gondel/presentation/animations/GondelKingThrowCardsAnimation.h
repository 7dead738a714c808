#pragma once

#include <memory>

#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The heavy throw of a king: the card turns by 0.2 m to m degrees and its
// inner part turns too, and the table panel and its background shake as it
// lands; the throw ends with the background's shake, 0.2 s after the
// flight, whatever the effect clip's length.
// Main thread only.
class GondelKingThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    engine::Ref<engine::ClipPlayer> animation;
};
