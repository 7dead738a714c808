#pragma once

#include <memory>

#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The excited spin: it plays "SpinningThrowCard" and the card's local
// rotation runs to the record's end rotation in the record's rotate mode
// (beyond 360 degrees, or added about an axis) while it flies into its
// slot; the throw ends with its effect clip.
// Main thread only.
class GondelSpinningThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    engine::Ref<engine::ClipPlayer> animation;
};
