#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "cardgame/records/StartGameCommandDTO.h"
#include "gondel/rules/phases/PhaseDataModel.h"

// The Gondel start of a game "G1": the framework's fields plus the global
// timer and, for a match of 2 or more phases, its phase model.
struct GondelStartGameCommandDTO : StartGameCommandDTO {
    // From the framework's record; a phase model only for 2 or more phases.
    GondelStartGameCommandDTO(const StartGameCommandDTO& base, int32_t globalTime,
                              int32_t numberOfPhases)
        : StartGameCommandDTO(base),
          GlobalTime(globalTime),
          PhaseDataModel(numberOfPhases >= 2 ? std::make_shared<::PhaseDataModel>(numberOfPhases)
                                             : nullptr) {}
    // Every value, as the start-game step rebuilds the record on reconnect.
    GondelStartGameCommandDTO(int32_t gameId, ::UsersData usersData, int32_t dealerCoinFlip,
                              int32_t startFirstRoundTime, int32_t turnTime, int32_t globalTime,
                              std::shared_ptr<::PhaseDataModel> phaseDataModel)
        : StartGameCommandDTO(gameId, std::move(usersData), dealerCoinFlip, startFirstRoundTime,
                              turnTime),
          GlobalTime(globalTime),
          PhaseDataModel(std::move(phaseDataModel)) {}

    // The length of a player's global timer, in seconds.
    int32_t GlobalTime = 0;
    // Null for a match of one phase.
    std::shared_ptr<::PhaseDataModel> PhaseDataModel;
};
