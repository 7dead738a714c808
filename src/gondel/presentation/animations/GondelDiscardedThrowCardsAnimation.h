#pragma once

#include <cstdint>
#include <memory>

#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// One card of the row that a discard-all throws away. Its place in the row
// (the record's "CardCount", 0 without it) speeds it up: every tween and its
// effect clip run k times as fast, k = 0.99 to the power 2^q, so a long row
// stays short. It plays "Discard1" to "Discard5" by its place and does not
// wait: its task completes once everything has started. A record without
// parameters ends the throw at once. Main thread only.
class GondelDiscardedThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    static constexpr const char* CARD_COUNT = "CardCount";
    static constexpr const char* DISCARD_SINGLE_AUDIO_CLIP_NAME = "Discard";
    static constexpr int32_t AMOUNT_OF_AUDIO_CLIP_VARIATIONS = 5;

    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    // queueNumber from the record's "CardCount", else 0; whether it was there.
    bool InitQueueNumber();
    // 1 for 0, 0.99 for a negative counter, else 0.99 squared counter times.
    static float SpeedCoefCalculate(int32_t counter);
    // "Discard" followed by the Variation.
    void PlaySound() const;

    // The sound's variation: min(q + 1, 5), and 1 for a negative q.
    int32_t Variation() const;

    engine::Ref<engine::ClipPlayer> animation;
    // The record of the running throw. Not owned: the record owns this
    // throw object, and owning it back would keep both alive for ever.
    std::weak_ptr<GondelThrowCardAnimationDataWithParams> aData;
    int32_t queueNumber = 0;
};
