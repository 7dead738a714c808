#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cardgame/records/Card.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelDiscardAllOpponentSpecialCard.h"

// The opponent's discard-all card of a chosen colour: the card comes into
// sight, the colour effect shows the answer's pick, the card takes that
// colour, and the cards the answer lists leave the opponent's hand. The
// played card's data are its own again afterwards. Main thread only.
class GondelDiscardAllChangeColorOpponentSpecialCard : public GondelSpecialCardWithMvp {
public:
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // The card already on the table takes the answer's colour.
    void LastCardSpecialBehaviorPostThrow() override;
    bool IsPendingCommand() const override { return false; }
    std::string SetKeyedAssetKey() override;

    virtual std::shared_ptr<GondelChangeColorSpecialCardOpponent> GetChangeColorSpecialCard();
    virtual std::string GetNewValueForCardColoring() const { return "DA"; }

    // The pick shown with the card counting as GetNewValueForCardColoring;
    // the card's data before.
    engine::Task<std::optional<Card>> DoChangeColorCard();

    std::shared_ptr<GondelDiscardAllOpponentSpecialCard> discardAllSpecialCard;

protected:
    std::shared_ptr<GondelChangeColorSpecialCardOpponent> _changeColorSpecialCard;
};
