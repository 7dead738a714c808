#pragma once

#include <cstdint>

#include "cardgame/mvp/AbstractModel.h"

// The number of cards the floating deck shows.
class GondelFloatingDeckModel : public AbstractModel {
public:
    int32_t NumberOfCards = 0;
};
