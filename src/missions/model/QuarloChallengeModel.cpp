/*
 * Holds one challenge's state and announces its status changes through the shared missions model.
 * Progress setters raise no event, so a caller that changes both sets progress first if listeners
 * are to see it with the new status.
 */
#include "missions/model/QuarloChallengeModel.h"

#include <utility>

#include "missions/model/QuarloMissionsModel.h"

QuarloChallengeModel::QuarloChallengeModel(ChallengeStatus status,
                                           std::vector<int32_t> targetParams, int32_t order,
                                           int32_t bet, ::MissionBetOperator betOperator,
                                           ChallengeTypes challengeType, int32_t challengeProgress,
                                           std::shared_ptr<const QuarloGoodsList> goodsList,
                                           bool isOptIn)
    : status(status),
      targetParams(std::make_shared<const std::vector<int32_t>>(std::move(targetParams))),
      order(order),
      bet(bet),
      betOperator(betOperator),
      challengeType(challengeType),
      challengeProgress(challengeProgress),
      goodsList(std::move(goodsList)),
      isOptIn(isOptIn) {}

int32_t QuarloChallengeModel::ChallengeStepsCount() const {
    // Target numbers {5, 2} give 5 steps; an empty list gives 0, as front() on it would be
    // undefined.
    return targetParams->empty() ? 0 : targetParams->front();
}

bool QuarloChallengeModel::IsLockedUntilOptIn() const {
    return isOptIn && status == ChallengeStatus::Locked;
}

void QuarloChallengeModel::UpdateStatus(ChallengeStatus newStatus) {
    // Stored before the event is raised, so that a listener asking for Status gets the new value.
    status = newStatus;
    QuarloMissionsModel& missions = QuarloMissionsModel::Instance();
    if (missions.UpdateStatusAutomatically())
        missions.OnMissionsModelsUpdate.Invoke();
}
