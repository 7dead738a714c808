#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/model/QuarloMissionModel.h"

// The weekly mission (mission type 12), made by the missions parser for that
// type. Main thread only.
class QuarloWeeklyMissionModel : public QuarloMissionModel {
public:
    using QuarloMissionModel::QuarloMissionModel;
    QuarloWeeklyMissionModel(const QuarloWeeklyMissionModel&) = delete;

    // The sum of the step counts of the challenges at 0 to challengeIndex;
    // -1, with an Error line, for an index outside the list.
    int32_t GetTotalProgressNeededForAward(int32_t challengeIndex) const;
};
