/*
 * Holds the current mission list, announces its changes, and merges server progress into it. A
 * JSON message is parsed completely, then each update is matched to a mission by id and passed to
 * Merge, which brings the challenges, the active order and the mission status in line. Replacing
 * the list always raises OnMissionsModelsUpdate, whereas FireMissionModelUpdatedEvent and the
 * challenges' own status changes raise it only while automatic updates are on.
 */
#include "missions/model/QuarloMissionsModel.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/WorldScoped.h"
#include "missions/comms/QuarloMissionsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

QuarloMissionsModel& QuarloMissionsModel::Instance() {
    return engine::WorldScoped<QuarloMissionsModel>::GetOrCreate();
}

QuarloMissionsModel* QuarloMissionsModel::Existing() {
    return engine::WorldScoped<QuarloMissionsModel>::Get();
}

void QuarloMissionsModel::SetQuarloMissions(std::optional<QuarloMissionModels> missions) {
    // May be nullopt, which the look-ups below treat like an empty list.
    m_missions = std::move(missions);
    OnMissionsModelsUpdate.Invoke();
}

void QuarloMissionsModel::FireMissionModelUpdatedEvent() {
    if (m_updateStatusAutomatically)
        OnMissionsModelsUpdate.Invoke();
}

std::shared_ptr<QuarloMissionModel> QuarloMissionsModel::GetMissionByType(MissionTypes type) const {
    return GetMissionByType(static_cast<int32_t>(type));
}

std::shared_ptr<QuarloMissionModel> QuarloMissionsModel::GetMissionByType(int32_t type) const {
    if (!m_missions)
        return nullptr;
    // The first match in list order wins when two missions share a type.
    for (const auto& mission : *m_missions)
        if (mission && mission->MissionType() == type)
            return mission;
    return nullptr;
}

void QuarloMissionsModel::UpdateMissionProgress(const engine::Json* node) {
    const engine::Json* records = LenientJson::Member(node, "chs");
    if (records == nullptr || records->is_null())
        return;
    // Merging starts only after parsing has succeeded, so a record that throws leaves every
    // mission unchanged.
    std::optional<std::vector<QuarloMissionUpdateModel>> updates;
    try {
        updates = QuarloMissionsJsonParser::ParseMissionsProgressModelData(records);
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("Cannot parse updated mission data: ") + e.what());
        return;
    }
    if (updates)
        UpdateMissionProgress(*updates);
}

void QuarloMissionsModel::UpdateMissionProgress(
    const std::vector<QuarloMissionUpdateModel>& updates) {
    for (const QuarloMissionUpdateModel& update : updates) {
        // Compared as text: the model keeps the server's id as it came.
        const std::string id = std::to_string(update.MissionId());
        // A shared pointer of its own keeps the mission alive through Merge, even if a listener
        // replaces the list meanwhile.
        std::shared_ptr<QuarloMissionModel> mission;
        if (m_missions) {
            for (const auto& candidate : *m_missions) {
                if (candidate && candidate->MissionId() == id) {
                    mission = candidate;
                    break;
                }
            }
        }
        if (!mission) {
            QuarloLogger::Error("Could not update mission model for mission ID: " + id +
                                " - existing model not found.");
            // An unknown id skips this update only; the remaining ones are still merged.
            continue;
        }
        Merge(update, *mission);
    }
}

void QuarloMissionsModel::Merge(const QuarloMissionUpdateModel& update,
                                QuarloMissionModel& mission) {
    const int32_t currentOrder = update.CurrentChallengeOrder();
    mission.SetActiveChallengeOrder(currentOrder);
    // A copy of the list: the statuses raised below may reach code that
    // replaces the mission's data.
    const auto challenges = mission.Challenges();
    // Example with orders 1, 2 and 3 and an update reporting 2 as Completed: 1 becomes Completed
    // with full progress, 2 takes the reported values, 3 becomes Active and the active order moves
    // to 3.
    for (size_t i = 0; i < challenges.size(); ++i) {
        QuarloChallengeModel& challenge = *challenges[i];
        if (challenge.Order() < currentOrder) {
            // Awarded is kept, since going back to Completed would make a paid challenge look
            // unclaimed.
            if (challenge.Status() != ChallengeStatus::Awarded)
                challenge.UpdateStatus(ChallengeStatus::Completed);
            challenge.UpdateProgressComplete();
            continue;
        }
        // Stopping here relies on the list being in rising order.
        if (challenge.Order() > currentOrder)
            break;
        // Progress goes first, so listeners raised by the status change read the new number.
        challenge.UpdateProgress(update.CurrentChallengeProgress());
        challenge.UpdateStatus(update.CurrentChallengeStatus());
        const ChallengeStatus reported = update.CurrentChallengeStatus();
        const bool done =
            reported == ChallengeStatus::Completed || reported == ChallengeStatus::Awarded;
        if (done && i + 1 < challenges.size()) {
            QuarloChallengeModel& next = *challenges[i + 1];
            // A next challenge still waiting for opt-in is not started, and the active order stays
            // on the finished one.
            if (!next.IsLockedUntilOptIn()) {
                mission.SetActiveChallengeOrder(next.Order());
                if (next.Status() != ChallengeStatus::Completed &&
                    next.Status() != ChallengeStatus::Awarded)
                    next.UpdateStatus(ChallengeStatus::Active);
            }
        }
    }
    // Comes last, so that OnModelStatusChanged listeners find the challenges already merged.
    mission.SetMissionStatus(update.MissionStatus());
}
