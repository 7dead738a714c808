#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gondel/lobby/pregame/PreGameBoosterModel.h"
#include "gondel/lobby/pregame/PreGameBoostersModel.h"

class QuarloGoodsList;

// The pre-game boosters: the model of the last answer and the player's
// choice, kept from the press of play until the match's find-game request
// takes it. Main thread only.
class PreGameBoostersController {
public:
    // Replaces the model's list (the model raises OnBoosterDataUpdated).
    void SetBoosters(::PreGameBoostersModel::BoosterList list);
    // Keeps the boosters the player chose, in slot order, in place of the
    // earlier choice.
    void SaveSelectedBoosters(::PreGameBoostersModel::BoosterList selectedBoosters);
    // The type of each kept booster, in order; empty when none is kept.
    std::vector<int32_t> GetUserSelectedBoostersId() const;
    // The choice was sent: clears the locked-selection flag of each kept
    // booster and empties the kept list, so that a later match does not
    // send it again.
    void ResetUserSelectedBoosters();
    // Whether the current (the previous answer's) boosters hold one of type
    // boosterId locked into the selection.
    bool CheckIfBoosterIsLockedSelected(int32_t boosterId) const;
    void UpdateDataFromGoods(const QuarloGoodsList& addedGoods);
    ::PreGameBoostersModel& PreGameBoostersModel() { return _preGameBoostersModel; }

private:
    ::PreGameBoostersModel::BoosterList _userSelectedBoosters;
    ::PreGameBoostersModel _preGameBoostersModel;
};
