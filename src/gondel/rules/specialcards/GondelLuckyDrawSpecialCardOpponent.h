#pragma once

#include "gondel/rules/specialcards/GondelLuckyDrawSpecialCard.h"

// The opponent's lucky-draw card: after the server's answer it shows the
// card and throws it onto the table, clearing the penalty counter.
class GondelLuckyDrawSpecialCardOpponent : public GondelLuckyDrawSpecialCard {
public:
    static constexpr const char* OPPONENT_THROW_SOUND = "OpponentLuckDrawThrow";

    engine::Task<void> ActivateCardFunctionPreCommand() override;
    // Places the card without awaiting the placement.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
};
