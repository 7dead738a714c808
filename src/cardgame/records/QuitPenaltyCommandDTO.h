#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// "GB": the penalty of quitting the match.
struct QuitPenaltyCommandDTO : DTO {
    explicit QuitPenaltyCommandDTO(int64_t quitPenalty) : QuitPenalty(quitPenalty) {}

    int64_t QuitPenalty = 0;
};
