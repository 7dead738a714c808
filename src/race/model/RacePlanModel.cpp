/*
 * Ties a plan's fixed data to a race model that is updated in place.
 */
#include "race/model/RacePlanModel.h"

#include <utility>

#include "race/model/RaceProgressModel.h"

// Replacing a null model here keeps m_raceModel set from the start, which RaceModel() relies on
// when it dereferences it.
RacePlanModel::RacePlanModel(int32_t planId, int64_t planLastEntryTime, int64_t planEndTime,
                             std::shared_ptr<::RaceModel> raceModel)
    : m_planId(planId),
      m_planLastEntryTime(planLastEntryTime),
      m_planEndTime(planEndTime),
      m_raceModel(raceModel ? std::move(raceModel) : std::make_shared<::RaceModel>()) {}

void RacePlanModel::UpdateProgress(const std::optional<RaceProgressModel>& progress) {
    if (progress)
        m_raceModel->UpdateProgress(*progress);
}
