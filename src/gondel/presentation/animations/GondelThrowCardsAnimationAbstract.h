#pragma once

#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class GondelThrowCardAnimationData;

// One kind of throw: how a landing card flies into its slot on the table.
// The throw record (GondelThrowCardAnimationData::SetData) makes a fresh
// object of a kind for every throw and owns it; the card's presenter hands
// it the card's clip player (Init), then awaits DoAnimation with the record
// once. A kind keeps no state between throws. Main thread only.
class GondelThrowCardsAnimationAbstract {
public:
    GondelThrowCardsAnimationAbstract() = default;
    GondelThrowCardsAnimationAbstract(const GondelThrowCardsAnimationAbstract&) = delete;
    GondelThrowCardsAnimationAbstract& operator=(const GondelThrowCardsAnimationAbstract&) = delete;
    virtual ~GondelThrowCardsAnimationAbstract() = default;

    // The clip player on which the kind plays the card's effect clip (may
    // be null: the card has none).
    virtual void Init(engine::Ref<engine::ClipPlayer> clipPlayer) = 0;
    // Runs the throw for the record; completes when the kind considers the
    // throw done. A failure inside the throw reaches the awaiter.
    virtual engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) = 0;
};
