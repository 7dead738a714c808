#pragma once

#include <memory>
#include <optional>

#include "cardgame/records/Card.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCard.h"

// The client's plus-two change-colour card: the colour pick, shown as a
// plus-two of the chosen colour, then the plus-two's effect. Main thread
// only.
class GondelPlusTwoChangeColorSpecialCard : public GondelChangeColorSpecialCard {
public:
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    void Reconnect() override;

    // The change-colour pick with the card counting as a plus-two; the
    // card's data before.
    engine::Task<std::optional<Card>> DoChangeColorCard();

private:
    std::shared_ptr<GondelPlusTwoSpecialCard> _plusTwoSpecialCard;
};
