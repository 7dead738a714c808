#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "missions/model/ChallengeStatus.h"
#include "missions/model/MissionStatus.h"

// A progress update of one mission as the server reports it (the end of a
// match, or a progress command): which challenge is current, how far it got
// and the states. Merged into the missions by
// QuarloMissionsModel::UpdateMissionProgress. An immutable value.
class QuarloMissionUpdateModel {
public:
    // deltaProgression is kept only when it is not empty.
    QuarloMissionUpdateModel(int64_t missionId, int32_t missionType, ::MissionStatus missionStatus,
                             int32_t currentChallengeProgress, int32_t currentChallengeOrder,
                             ChallengeStatus currentChallengeStatus,
                             std::vector<int32_t> deltaProgression)
        : m_missionId(missionId),
          m_missionType(missionType),
          m_missionStatus(missionStatus),
          m_currentChallengeProgress(currentChallengeProgress),
          m_currentChallengeOrder(currentChallengeOrder),
          m_currentChallengeStatus(currentChallengeStatus) {
        if (!deltaProgression.empty())
            m_deltaProgression = std::move(deltaProgression);
    }

    // The server's id of the mission: 64 bits, never narrowed, so that an
    // id above 2^31 still names its mission.
    int64_t MissionId() const { return m_missionId; }
    int32_t MissionType() const { return m_missionType; }
    ::MissionStatus MissionStatus() const { return m_missionStatus; }
    int32_t CurrentChallengeProgress() const { return m_currentChallengeProgress; }
    int32_t CurrentChallengeOrder() const { return m_currentChallengeOrder; }
    ChallengeStatus CurrentChallengeStatus() const { return m_currentChallengeStatus; }
    // The progress gained per challenge, or nullopt.
    const std::optional<std::vector<int32_t>>& DeltaProgression() const {
        return m_deltaProgression;
    }

private:
    int64_t m_missionId;
    int32_t m_missionType;
    ::MissionStatus m_missionStatus;
    int32_t m_currentChallengeProgress;
    int32_t m_currentChallengeOrder;
    ChallengeStatus m_currentChallengeStatus;
    std::optional<std::vector<int32_t>> m_deltaProgression;
};
