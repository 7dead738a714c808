#pragma once

#include "gondel/rules/specialcards/GondelPlusSpecialCard.h"

// The opponent's plus card: after the server's answer the card comes into
// sight on the table and its effect is awaited before the play ends.
class GondelPlusOpponentSpecialCard : public GondelPlusSpecialCard {
public:
    // ShowCard, then ShowPlusCard.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // Not on the game's last card: awaits AnimatePlus.
    engine::Task<void> ShowPlusCard() override;
    void ShowCard();
};
