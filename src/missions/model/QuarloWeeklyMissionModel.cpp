/*
 * Answers two questions about the weekly mission from state held elsewhere: the step total comes
 * from the base class's challenge list, the availability from the world's missions model and the
 * mission controller.
 */
#include "missions/model/QuarloWeeklyMissionModel.h"

#include "engine/core/WorldScoped.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/logging/QuarloLogger.h"

int32_t QuarloWeeklyMissionModel::GetTotalProgressNeededForAward(int32_t challengeIndex) const {
    // The valid range is 0 to GetNumChallenges() - 1, so an empty list refuses every index.
    if (challengeIndex < 0 || challengeIndex >= GetNumChallenges()) {
        QuarloLogger::Error(
            "QuarloWeeklyMissionModel GetTotalProgressNeededForAward failed, returning -1");
        return -1;
    }
    // The challenge at the index counts too: step counts 3, 5, 4 with index 1 give 8.
    return SumOfStepCounts(challengeIndex);
}

WeeklyMissionAvailabilityState QuarloWeeklyMissionModel::GetActivityStatus() const {
    const QuarloMissionsModel* model = engine::WorldScoped<QuarloMissionsModel>::Get();
    const QuarloMissionController* controller = QuarloMissionController::Instance();
    // Missing or invalid data is tested before expiry, so an ended mission without valid data
    // reads NoData, not Inactive.
    if (model == nullptr || controller == nullptr || !model->QuarloMissions() ||
        controller->CurMissionNotValid)
        return WeeklyMissionAvailabilityState::NoData;
    return IsExpired() ? WeeklyMissionAvailabilityState::Inactive
                       : WeeklyMissionAvailabilityState::Available;
}
