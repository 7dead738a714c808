#pragma once

#include <cstdint>
#include <memory>

#include "gondel/lobby/pregame/PreGameBoostersModel.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "lobby/model/LobbyModels.h"

// What the pre-game popup shows of one pre-game answer.
struct PreGamePopupViewData {
    // The answer's boosters, in slot order.
    ::PreGameBoostersModel::BoosterList BoosterModels;
    // The controller's momentum model (shared with it).
    std::shared_ptr<::MomentumModel> MomentumModel;
    // The answer's "lBt": the bet multiplier the server proposes.
    int32_t ChosenBetFromServer = 0;
    // The bet multiplier the caller asked for; -1 for none.
    int32_t ChosenBetFromIMS = -1;
    // Whether this is the first popup of the run.
    bool IsFirstPreGamePopupCreation = false;
    // The table the popup is for.
    std::shared_ptr<::LobbyTableModel> LobbyTableModel;
};
