#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// A pause ("GD", Pause true) or resumption ("GE", Pause false) of the turn
// timer.
struct ResumePauseGameTimerCommandDTO : DTO {
    ResumePauseGameTimerCommandDTO(bool pause, int32_t status, int32_t gameId)
        : GameId(gameId), Pause(pause), status(status) {}

    int32_t GameId = 0;
    bool Pause = false;
    int32_t status = 0;
};
