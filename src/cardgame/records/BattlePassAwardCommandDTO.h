#pragma once

#include <cstdint>

#include "cardgame/records/DTO.h"

// "H4": the battle-pass award of the match.
struct BattlePassAwardCommandDTO : DTO {
    explicit BattlePassAwardCommandDTO(int32_t battlePassAwardAmount)
        : BattlePassAwardAmount(battlePassAwardAmount) {}

    int32_t BattlePassAwardAmount = 0;
};
