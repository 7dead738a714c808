#pragma once

#include "gondel/rules/specialcards/GondelPlusTwoSpecialCard.h"

// The opponent's plus-two card: after the server's answer the card is
// turned and placed, then the plus-two's post step shows the new total.
class GondelPlusTwoSpecialCardOpponent : public GondelPlusTwoSpecialCard {
public:
    using GondelPlusTwoSpecialCard::GondelPlusTwoSpecialCard;

    engine::Task<void> ActivateCardFunctionPostCommand() override;
};
