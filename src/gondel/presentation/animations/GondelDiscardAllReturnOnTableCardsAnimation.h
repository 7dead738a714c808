#pragma once

#include <memory>

#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The last card of a discard-all coming back onto the pile: it plays
// "DiscardLast", starts 0.1 smaller than its table size and grows into
// place turning by 0.8 m to m degrees; the throw ends with its effect clip.
// Main thread only.
class GondelDiscardAllReturnOnTableCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    static constexpr const char* DISCARD_LAST_AUDIO_CLIP_NAME = "DiscardLast";

    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    engine::Ref<engine::ClipPlayer> animation;
};
