#pragma once

#include <cstdint>
#include <memory>

#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The heavy landing of a plus-N card (inner turn, shaken panel), ending
// with its effect clip. It reads N from the record's "PlusTwoNumber"
// (2 without it); a record without parameters ends the throw at once.
// PlusTwoTextAppearing shows the floating "+N" over a card.
// Main thread only.
class GondelPlusTwoThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    static constexpr const char* PLUS_TWO_TEXT_PATH = "CardView/Holder/Vfx/PlusTwo";
    static constexpr const char* PLUS_TWO_NUMBER_KEY = "PlusTwoNumber";

    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;
    // N from the record's parameters, else 2; whether it was there.
    bool InitPlustTwoNumber();
    // Shows "+N" on the card's floating number and lets it grow, drift to
    // its place and go; nothing when the card has none.
    void PlusTwoTextAppearing(GondelCardPresenter& card);

    engine::Ref<engine::ClipPlayer> animation;
    // The record of the running throw. Not owned: the record owns this
    // throw object, and owning it back would keep both alive for ever.
    std::weak_ptr<GondelThrowCardAnimationDataWithParams> aData;
    int32_t plusTwoNumber = 2;
};
