#pragma once

#include "gondel/rules/SpecialCardModel.h"

// The king effect's model; it adds nothing.
class SpecialCardKingModel : public SpecialCardModel {};
