#pragma once

#include <memory>

#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The discard-all card itself: it goes into its slot (the card re-parented
// first, the slot brought to the front after) and turns back straight, with
// no sound, effect clip or shake, and waits for the time of key
// END_MOVE_KEY_ID of its scale curve cut to whole seconds. A scale curve
// with fewer keys fails the throw. Main thread only.
class GondelDiscardAllThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    static constexpr int END_MOVE_KEY_ID = 3;

    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    engine::Ref<engine::ClipPlayer> animation;
};
