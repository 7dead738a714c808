#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "race/model/RaceModel.h"

class RaceProgressModel;

// One race plan of the server's plan list, with the race model it owns for
// as long as the controller holds the list. Main thread only.
class RacePlanModel {
public:
    // In this order: plan id, last entry time, end time (Unix seconds), the
    // race model (a new empty one when null).
    RacePlanModel(int32_t planId, int64_t planLastEntryTime, int64_t planEndTime,
                  std::shared_ptr<::RaceModel> raceModel);
    RacePlanModel(const RacePlanModel&) = delete;
    RacePlanModel& operator=(const RacePlanModel&) = delete;

    // Copies a progress record into the race model; none (a failed request)
    // changes nothing.
    void UpdateProgress(const std::optional<RaceProgressModel>& progress);

    int32_t PlanId() const { return m_planId; }
    int64_t PlanLastEntryTime() const { return m_planLastEntryTime; }
    int64_t PlanEndTime() const { return m_planEndTime; }
    ::RaceModel& RaceModel() const { return *m_raceModel; }
    const std::shared_ptr<::RaceModel>& SharedRaceModel() const { return m_raceModel; }

private:
    int32_t m_planId;
    int64_t m_planLastEntryTime;
    int64_t m_planEndTime;
    std::shared_ptr<::RaceModel> m_raceModel;
};

#include <utility>
#include <vector>

// The controller's plan list: (plan id, plan) in the order of the server's
// list.
using RacePlanList = std::vector<std::pair<int32_t, std::shared_ptr<RacePlanModel>>>;
