#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/records/DTO.h"

// "BA": the boosters the players brought into the game, as parallel lists.
struct PreGameBoostersCommandDTO : DTO {
    PreGameBoostersCommandDTO(int32_t gameId, std::vector<int32_t> boostersIds,
                              std::vector<std::string> boostersSymbol)
        : BoostersIds(std::move(boostersIds)),
          BoostersSymbol(std::move(boostersSymbol)),
          GameId(gameId) {}

    std::vector<int32_t> BoostersIds;
    std::vector<std::string> BoostersSymbol;
    int32_t GameId = 0;
};
