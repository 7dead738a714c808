#pragma once

#include <cstdint>

// How an attack on another player's village ended: one letter on the wire,
// its character code the value.
enum class AttackResult : int32_t {
    Success = 'S',
    Fail = 'F',
    Partial = 'P',
};
