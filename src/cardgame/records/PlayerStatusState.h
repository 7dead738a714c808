#pragma once

#include <cstdint>

// A player's connection state in a match, as the server numbers it (there is
// no 0; other numbers are kept as they come).
enum class PlayerStatusState : int32_t {
    Connected = 1,
    Disconnected = 2,
    Resigned = 3,
    TurnTimeExpired = 4,
    GlobalTimeExpired = 5,
};
