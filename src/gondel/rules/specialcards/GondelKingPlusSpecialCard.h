#pragma once

#include <string>

#include "gondel/rules/specialcards/GondelKingSpecialCard.h"

// The client's king-plus card: the king's play with its own effect.
class GondelKingPlusSpecialCard : public GondelKingSpecialCard {
public:
    std::string SetKeyedAssetKey() override { return "KingPlusSpecialCard"; }
};
