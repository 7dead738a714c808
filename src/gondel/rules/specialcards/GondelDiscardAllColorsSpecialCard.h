#pragma once

#include <vector>

#include "gondel/rules/players/GondelPlayer.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"

// Discards every colour of the hand, dual colours first; black stays.
class GondelDiscardAllColorsSpecialCard : public GondelDiscardAllSpecialCard {
public:
    std::vector<BaseCardPresenter*> GetCardsFromPlayer(BaseCardPresenter* /*playCard*/,
                                                       GondelPlayer* gondelPlayer) const override {
        return CardsOfColors(*gondelPlayer, {"F", "B", "G", "S", "Y", "R"});
    }
};
