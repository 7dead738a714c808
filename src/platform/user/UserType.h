#pragma once

#include <cstdint>

// Whether the player has paid; 0 when the server sent nothing usable.
enum class UserType : int32_t {
    Unknown = 0,
    NonPaying = 1,
    Paying = 2,
};
