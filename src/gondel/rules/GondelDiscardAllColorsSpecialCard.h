#pragma once

#include <vector>

#include "gondel/rules/GondelDiscardAllSpecialCard.h"
#include "gondel/rules/GondelPlayer.h"

// Discards every colour of the hand, dual colours first; black stays.
class GondelDiscardAllColorsSpecialCard : public GondelDiscardAllSpecialCard {
public:
    std::vector<BaseCardPresenter*> GetCardsFromPlayer(BaseCardPresenter* /*playCard*/,
                                                       GondelPlayer* gondelPlayer) const override {
        return CardsOfColors(*gondelPlayer, {"F", "B", "G", "S", "Y", "R"});
    }
};
