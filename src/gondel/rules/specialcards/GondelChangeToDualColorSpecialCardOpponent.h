#pragma once

#include <string>

#include "gondel/rules/specialcards/GondelChangeColorSpecialCardOpponent.h"

// The opponent's pick of a dual colour, shown on the dual effect.
class GondelChangeToDualColorSpecialCardOpponent : public GondelChangeColorSpecialCardOpponent {
public:
    GondelChangeToDualColorSpecialCardOpponent() { ShouldPlaceCardOnTable = true; }
    std::string SetKeyedAssetKey() override { return "ChooseDualColorSpecialCardMVP"; }
};
