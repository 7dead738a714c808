#pragma once

#include "platform/common/HebrewCharTypes.h"

// Which characters count as Hebrew for the right-to-left switch of texts.
// Pure and thread-safe; the range table is constant.
class HebrewCharsExtensions {
public:
    HebrewCharsExtensions() = delete;

    // True when c (a UTF-16 code unit value; every range lies in the basic
    // plane) lies in a range of a kind wholly contained in charTypes. Always
    // false for None.
    static bool IsHebrew(char32_t c, HebrewCharTypes charTypes = HebrewCharTypes::All);
};
