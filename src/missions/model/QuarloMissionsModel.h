#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionUpdateModel.h"

// The player's missions: the list the last fetch gave (none before the first
// one), and the merge of the progress the server reports in between.
//
// One per world, reached through Instance() and made at first use, so each
// test's world starts without one. Every replacement of the list and every
// challenge status change raise OnMissionsModelsUpdate (the latter while
// UpdateStatusAutomatically holds), on which views refresh and the mission
// timers restart. The model holds data and raises events; it sends nothing.
// Main thread only.
class QuarloMissionsModel {
public:
    static constexpr float DEFAULT_TIMER_OVER_MAX_RANDOM_DELAY_SECONDS = 3.0f;

    QuarloMissionsModel() = default;
    QuarloMissionsModel(const QuarloMissionsModel&) = delete;
    QuarloMissionsModel& operator=(const QuarloMissionsModel&) = delete;

    // The model of the current world, made when there is none.
    static QuarloMissionsModel& Instance();
    // The model of the current world when one was made, else null (for
    // readers that must not make one).
    static QuarloMissionsModel* Existing();

    engine::Event<> OnMissionsModelsUpdate;

    // The current missions, or nullopt before the first fetch.
    const std::optional<QuarloMissionModels>& QuarloMissions() const { return m_missions; }
    // Stores the list, then raises OnMissionsModelsUpdate.
    void SetQuarloMissions(std::optional<QuarloMissionModels> missions);

    // The upper bound of the random wait before the missions are fetched
    // again after one ended.
    float TimerOverMaxRandomDelayInSeconds() const { return m_timerOverMaxRandomDelay; }
    void SetTimerOverMaxRandomDelayInSeconds(float seconds) { m_timerOverMaxRandomDelay = seconds; }

    // Whether challenge status changes raise OnMissionsModelsUpdate.
    bool UpdateStatusAutomatically() const { return m_updateStatusAutomatically; }

    // Raises OnMissionsModelsUpdate while UpdateStatusAutomatically holds.
    void FireMissionModelUpdatedEvent();

    // The first mission of the type in list order, or null (also before the
    // first fetch).
    std::shared_ptr<QuarloMissionModel> GetMissionByType(MissionTypes type) const;
    std::shared_ptr<QuarloMissionModel> GetMissionByType(int32_t type) const;

    // The end-of-match entry: reads the progress records of node's "chs" and
    // merges them. Nothing happens without node or "chs"; records that cannot
    // be read are logged as "Cannot parse updated mission data: " with the
    // reason, and nothing is merged.
    void UpdateMissionProgress(const engine::Json* node);
    // Merges each update into the mission of its id, in order: the
    // challenges before the reported one become Completed (unless Awarded)
    // with full progress, the reported one takes the reported progress and
    // status, a completed one hands the play to the next challenge unless it
    // awaits an opt-in, and the mission takes the reported status. An update
    // of no known mission is logged and skipped.
    void UpdateMissionProgress(const std::vector<QuarloMissionUpdateModel>& updates);

private:
    void Merge(const QuarloMissionUpdateModel& update, QuarloMissionModel& mission);

    std::optional<QuarloMissionModels> m_missions;
    float m_timerOverMaxRandomDelay = DEFAULT_TIMER_OVER_MAX_RANDOM_DELAY_SECONDS;
    bool m_updateStatusAutomatically = true;
};
