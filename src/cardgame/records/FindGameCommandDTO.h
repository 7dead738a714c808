#pragma once

#include <cstdint>
#include <utility>

#include "cardgame/records/DTO.h"
#include "cardgame/records/IllegalStatusData.h"

// The find-game answer "L1": 0 a game was found, 5 the player is already in
// the game IllegalStatusData names; other statuses never make a record.
struct FindGameCommandDTO : DTO {
    FindGameCommandDTO(int32_t status, ::IllegalStatusData illegalStatusData)
        : IllegalStatusData(std::move(illegalStatusData)), Status(status) {}

    ::IllegalStatusData IllegalStatusData;
    int32_t Status = 0;
};
