#pragma once

#include <cstdint>

#include "gondel/rules/specialcards/SpecialCardModel.h"

// The discard-all effect's model: the count its presenter shows.
class SpecialCardDiscardAllModel : public SpecialCardModel {
public:
    int32_t Counter = 0;
};
