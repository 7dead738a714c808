#pragma once

#include "gondel/rules/specialcards/SpecialCardModel.h"

// The plus-two effect's model; it adds nothing.
class SpecialCardPlusTwoModel : public SpecialCardModel {};
