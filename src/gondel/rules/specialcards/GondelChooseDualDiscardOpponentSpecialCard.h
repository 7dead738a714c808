#pragma once

#include <memory>
#include <string>

#include "gondel/rules/specialcards/GondelChangeToDualColorSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelDiscardAllChangeColorOpponentSpecialCard.h"

// The opponent's pick of a dual colour, shown on the dual effect.
class GondelChooseDualDiscardOpponentSpecialCard
    : public GondelDiscardAllChangeColorOpponentSpecialCard {
public:
    std::shared_ptr<GondelChangeColorSpecialCardOpponent> GetChangeColorSpecialCard() override {
        return std::make_shared<GondelChangeToDualColorSpecialCardOpponent>();
    }
    std::string GetNewValueForCardColoring() const override { return "DCS"; }
};
