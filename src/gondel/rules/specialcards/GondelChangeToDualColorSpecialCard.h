#pragma once

#include <string>

#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"

// The client's pick of one of the two dual colours, with the dual effect.
class GondelChangeToDualColorSpecialCard : public GondelChangeColorSpecialCard {
public:
    std::string SetKeyedAssetKey() override { return "ChooseDualColorSpecialCardMVP"; }
};
