#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/model/QuarloMissionModel.h"
#include "missions/model/WeeklyMissionAvailabilityState.h"

// The weekly mission (mission type 12), made by the missions parser for that
// type. Main thread only.
class QuarloWeeklyMissionModel : public QuarloMissionModel {
public:
    using QuarloMissionModel::QuarloMissionModel;
    QuarloWeeklyMissionModel(const QuarloWeeklyMissionModel&) = delete;

    // The sum of the step counts of the challenges at 0 to challengeIndex;
    // -1, with an Error line, for an index outside the list.
    int32_t GetTotalProgressNeededForAward(int32_t challengeIndex) const;

    // NoData unless the missions model and the mission controller exist, the
    // missions list is set and the controller holds the missions valid;
    // then Inactive when this mission has ended, else Available.
    WeeklyMissionAvailabilityState GetActivityStatus() const;
};
