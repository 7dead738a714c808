/*
 * Adapts the discard-all colour card to dual colours by overriding the hooks its base calls: the
 * colour behaviour, the discard variant, the fallback colour and the value the card counts as.
 */
#pragma once

#include <memory>
#include <string>

#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/specialcards/GondelChangeToDualColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelDualDiscardAllSpecialCardUnskippable.h"

// The client's pick of a dual colour, which then goes with its two colours.
class GondelChooseDualDiscardSpecialCard : public GondelDiscardAllChangeColorSpecialCard {
public:
    // The cast gives null for a missing card or another presenter type, and then nothing happens.
    void LastCardSpecialBehaviorPreThrow() override {
        if (auto* card = dynamic_cast<GondelCardPresenter*>(DataContainer.Card.Get()))
            card->TurnOffCardVfx();
    }
    // Replaces the base's "R" both on the game's last card and when the effect fails to load.
    void SetLastCardDefualtUsageData() override { CardUsageData = "S"; }
    std::shared_ptr<GondelChangeColorSpecialCard> GetChangeColorSpecialCard() override {
        return std::make_shared<GondelChangeToDualColorSpecialCard>();
    }
    std::shared_ptr<GondelDiscardAllSpecialCard> GetDiscardAllVariant() override {
        return std::make_shared<GondelDualDiscardAllSpecialCardUnskippable>();
    }
    std::string GetNewValueForCardColoring() const override { return "DCS"; }
};
