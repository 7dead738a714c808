#pragma once

#include <optional>

#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "race/model/RacePlanModel.h"
#include "race/model/RaceProgressModel.h"

// The race server as the race controller calls it. Every operation
// completes on the main thread and never faults: a failure (already reported
// to the host game) is nullopt. A plan argument is read before the request
// goes out; it need not outlive the call.
class IRaceComms {
public:
    virtual ~IRaceComms() = default;

    // The active plans, in the server's order.
    virtual engine::Task<std::optional<RacePlanList>> GetRacePlans() = 0;
    // The progress of the plan's race. shouldKeepPreviousBalance is accepted
    // and not used.
    virtual engine::Task<std::optional<RaceProgressModel>> GetPlanProgress(
        const RacePlanModel& planModel, bool shouldKeepPreviousBalance) = 0;
    // Joins the player to a race of the plan; the progress of that race.
    virtual engine::Task<std::optional<RaceProgressModel>> AssignUserToRace(
        const RacePlanModel& racePlanModel) = 0;
    // Collects the prize of the player's claimable race.
    virtual engine::Task<std::optional<QuarloGoodsList>> ClaimRewards() = 0;

protected:
    IRaceComms() = default;
};
