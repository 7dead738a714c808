#pragma once

#include <string>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"

// On a dual-colour card, discards the dual colour and then its two colours;
// on any other card, the played colour only.
class GondelDualDiscardAllSpecialCard : public GondelDiscardAllSpecialCard {
public:
    std::vector<BaseCardPresenter*> GetCardsFromPlayer(BaseCardPresenter* playCard,
                                                       GondelPlayer* gondelPlayer) const override {
        const std::string& type = playCard->Card()->Type;
        if (type == "S")
            return CardsOfColors(*gondelPlayer, {"S", "Y", "R"});
        if (type == "F")
            return CardsOfColors(*gondelPlayer, {"F", "B", "G"});
        return GondelDiscardAllSpecialCard::GetCardsFromPlayer(playCard, gondelPlayer);
    }
};
