#pragma once

#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"

// The discard after a colour pick: always thrown as a special card; as the
// game's last card its card effect goes off before the last-card delay.
class GondelDiscardAllSpecialCardCC : public GondelDiscardAllSpecialCard {
public:
    void LastCardSpecialBehaviorPreThrow() override {
        if (auto* card = dynamic_cast<GondelCardPresenter*>(DataContainer.Card.Get()))
            card->TurnOffCardVfx();
    }
    bool ShouldSkipThrow() const override { return false; }
};
