#pragma once

#include <cstdint>

// Kinds of Hebrew characters, as flags that can be combined.
enum class HebrewCharTypes : int32_t {
    None = 0,
    Letter = 1,
    Vowel = 2,
    Biblical = 4,
    Yiddish = 8,
    Special = 16,
    All = 31,
};

constexpr HebrewCharTypes operator|(HebrewCharTypes a, HebrewCharTypes b) {
    return static_cast<HebrewCharTypes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
