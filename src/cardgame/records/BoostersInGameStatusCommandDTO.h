#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "cardgame/records/DTO.h"
#include "cardgame/records/InGameBoostersData.h"

// "B4": the in-game boosters of a seat.
struct BoostersInGameStatusCommandDTO : DTO {
    BoostersInGameStatusCommandDTO(int32_t gameId, int32_t position,
                                   std::shared_ptr<::InGameBoostersData> boosters)
        : GameId(gameId), Position(position), InGameBoostersData(std::move(boosters)) {}

    int32_t GameId = 0;
    int32_t Position = 0;
    // Shared with the match record.
    std::shared_ptr<::InGameBoostersData> InGameBoostersData;
};
