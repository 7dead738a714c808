#include "missions/model/QuarloWeeklyMissionModel.h"

#include "platform/logging/QuarloLogger.h"

int32_t QuarloWeeklyMissionModel::GetTotalProgressNeededForAward(int32_t challengeIndex) const {
    if (challengeIndex < 0 || challengeIndex >= GetNumChallenges()) {
        QuarloLogger::Error(
            "QuarloWeeklyMissionModel GetTotalProgressNeededForAward failed, returning -1");
        return -1;
    }
    return SumOfStepCounts(challengeIndex);
}
