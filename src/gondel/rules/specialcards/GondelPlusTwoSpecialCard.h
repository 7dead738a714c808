#pragma once

#include <cstdint>
#include <string>

#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

// The plus-two card: after the server's answer the draw pile's floating
// deck shows the accumulated draw with this card's cards added. It has no
// effect presenter of its own. Main thread only.
class GondelPlusTwoSpecialCard : public GondelSpecialCardWithMvp {
public:
    explicit GondelPlusTwoSpecialCard(int32_t amountOfCardsToAdd = 2)
        : _amountOfCardsToAdd(amountOfCardsToAdd) {}

    // Nothing to do before the play is sent.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    // Not on the game's last card: 300 ms, then the placement carrying the
    // container's accumulated draw plus _amountOfCardsToAdd, awaited.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    bool IsPendingCommand() const override { return false; }
    std::string SetKeyedAssetKey() override { return ""; }

    int32_t AmountOfCardsToAdd() const { return _amountOfCardsToAdd; }

protected:
    int32_t _amountOfCardsToAdd;
};
