#pragma once

#include <memory>
#include <optional>

#include "cardgame/records/Card.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCard.h"

// The opponent's plus-two change-colour card: the pick shown on a plus-two
// of the answer's colour, then the plus-two's effect. Main thread only.
class GondelPlusTwoChangeColorSpecialCardOpponent : public GondelChangeColorSpecialCardOpponent {
public:
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    void LastCardSpecialBehaviorPostThrow() override;

    // The opponent's change-colour step with the card counting as a
    // plus-two; the card's data before.
    engine::Task<std::optional<Card>> DoChangeColorCard();

    std::shared_ptr<GondelPlusTwoSpecialCard> PlusTwoSpecialCard;
};
