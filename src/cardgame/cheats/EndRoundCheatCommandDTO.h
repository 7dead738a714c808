#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <cstdint>

#include "cardgame/records/DTO.h"

// The answer to the end-round cheat "C5".
struct EndRoundCheatCommandDTO : DTO {
    explicit EndRoundCheatCommandDTO(int32_t status) : Status(status) {}

    int32_t Status = 0;
};

#endif  // GONDEL_DEV_TOOLS
