#pragma once

#include <cstdint>

// Where one start-up state stands: waiting for its dependencies, running (or
// finished without success), or booked as a success.
enum class StateStatus : int32_t {
    NotStarted = 0,
    InProgress = 1,
    Done = 2,
};
