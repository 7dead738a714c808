#pragma once

#include <cstdint>
#include <string>

// The kinds of in-match hint. A type's name is also the key of its template
// and the origin of its timers.
enum class SupportTextsType : int32_t {
    // A short text notice ("Opponent's turn").
    SupportError = 0,
    // The indicator that points at the hand when the player waits too long.
    SupportCardIndicator = 1,
};

// "SupportError", "SupportCardIndicator"; the number for another value.
inline std::string SupportTextsTypeName(SupportTextsType type) {
    switch (type) {
        case SupportTextsType::SupportError:
            return "SupportError";
        case SupportTextsType::SupportCardIndicator:
            return "SupportCardIndicator";
    }
    return std::to_string(static_cast<int32_t>(type));
}
