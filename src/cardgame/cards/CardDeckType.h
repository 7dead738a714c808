#pragma once

#include <cstdint>

// Whose cards a deck holds: the client's hand is sorted and shown face up.
enum class CardDeckType : int32_t {
    Client = 0,
    Opponent = 1,
    Other = 2,
};
