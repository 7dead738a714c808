#pragma once

#include <cstdint>

// The state of a race as the server sends it: one letter, kept as that
// letter's character code. A letter outside these four reads as 0, which
// matches no enumerator (RaceJsonParser::GetParsedRaceStatus).
enum class RaceStatus : int32_t {
    InProgress = 'I',
    Completed = 'C',
    PendingOrUnassigned = 'P',
    Ended = 'E',
};
