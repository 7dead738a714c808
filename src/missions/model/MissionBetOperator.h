#pragma once

#include <cstdint>

// How a challenge's matches relate to its bet, as the server sends it ("bOr":
// "M" Max, "N" Min, anything else Exact). The client only stores it.
enum class MissionBetOperator : int32_t {
    Max = 0,
    Min = 1,
    Exact = 2,
};
