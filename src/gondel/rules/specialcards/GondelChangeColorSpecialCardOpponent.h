#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"

struct GondelPlayCardCommandDTO;

// The opponent's change-colour card: after the server's answer the card
// comes into sight, and 500 ms later the colour effect shows the pick the
// answer carries ("cCr"); the card then takes that colour. Main thread only.
class GondelChangeColorSpecialCardOpponent : public GondelChangeColorSpecialCard {
public:
    static constexpr int32_t THROW_DELAY_MS = 500;

    GondelChangeColorSpecialCardOpponent() = default;

    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // The card already on the table takes the answer's colour, without the
    // effect.
    void LastCardSpecialBehaviorPostThrow() override;
    void ShowCard();

    bool ShouldPlaceCardOnTable = true;

protected:
    // The answer's colour; none, with a Warn line, when the answer names no
    // colour a card can take.
    std::optional<std::string> AnsweredColor() const;
};
