#pragma once

#include "gondel/rules/specialcards/SpecialCardModel.h"

// The king effect's model; it adds nothing.
class SpecialCardKingModel : public SpecialCardModel {};
