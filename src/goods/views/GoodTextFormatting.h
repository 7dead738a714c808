#pragma once

#include <cstdint>

// The form of a generic good view's quantity text.
enum class GoodTextFormatting : int32_t {
    XQuantity = 0,            // "x" and the abbreviated number
    QuantityOnly = 1,         // the abbreviated number alone
    DefaultAbbreviation = 2,  // the platform's default abbreviation
    TimeLimit = 3,            // the quantity read as minutes, as a short duration
};
