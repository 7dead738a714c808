#include "missions/views/NormalizedMissionProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "missions/model/QuarloMissionModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The step count of the challenge at the position, or 0 (with an Error line)
// where there is none to divide by.
int32_t StepsAt(const QuarloMissionModel& mission, int32_t index) {
    const std::shared_ptr<QuarloChallengeModel> challenge = mission.GetChallengeByIndex(index);
    const int32_t steps = challenge ? challenge->ChallengeStepsCount() : 0;
    if (steps <= 0)
        QuarloLogger::Error("Mission " + mission.MissionId() + " has no step count at challenge " +
                            std::to_string(index) + "; it adds nothing to the mission's progress.");
    return std::max(steps, 0);
}

}  // namespace

float NormalizedMissionProgress::Share(const QuarloMissionModel* mission) {
    const int32_t count = mission != nullptr ? mission->GetNumChallenges() : 0;
    return count > 0 ? 1.0f / static_cast<float>(count) : 0.0f;
}

float NormalizedMissionProgress::GetNormalizedPosition(const QuarloMissionModel* mission,
                                                       int32_t challengeOrder,
                                                       int32_t challengeProgress) {
    const float share = Share(mission);
    if (share == 0.0f)
        return 0.0f;
    const int32_t index = std::max(challengeOrder - 1, 0);
    const int32_t steps = StepsAt(*mission, index);
    const float inside =
        steps > 0 ? static_cast<float>(challengeProgress) / static_cast<float>(steps) : 0.0f;
    return share * static_cast<float>(index) + inside * share;
}

float NormalizedMissionProgress::ProgressBarValueToAccumulatedProgress(
    const QuarloMissionModel* mission, float progressBarValue) {
    const float share = Share(mission);
    if (share == 0.0f)
        return 0.0f;
    if (std::floor(progressBarValue / share) >= static_cast<float>(mission->GetNumChallenges()))
        return static_cast<float>(mission->GetTotalMissionProgressSteps());
    // Inside the mission the share is taken from the remainder, which is
    // exact: a quotient rounded up at a share's edge would pair the next
    // share with a remainder of nearly a whole share, one challenge too far.
    const float remainder = std::fmod(progressBarValue, share);
    const auto index = static_cast<int32_t>(std::round((progressBarValue - remainder) / share));
    int32_t before = 0;
    for (int32_t i = 0; i < index; ++i)
        before += std::max(mission->GetChallengeByIndex(i)->ChallengeStepsCount(), 0);
    const int32_t steps = index >= 0 ? StepsAt(*mission, index) : 0;
    const float inside = remainder / share * static_cast<float>(steps);
    return inside + static_cast<float>(before);
}
