#pragma once

#include "gondel/rules/specialcards/GondelPlusTwoSpecialCard.h"

// The plus-four card: the plus-two's effect with four cards added.
class GondelPlusFourSpecialCard : public GondelPlusTwoSpecialCard {
public:
    using GondelPlusTwoSpecialCard::GondelPlusTwoSpecialCard;

    // Four cards from here on, then the plus-two's post step.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
};
