#pragma once

#include <memory>

#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The plain throw: the card flies into its slot turning by m to 2m degrees
// to either side (m: the record's maximum offset), and the throw ends with
// its effect clip.
// Main thread only.
class GondelRegularThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    engine::Ref<engine::ClipPlayer> animation;
};
