#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "missions/model/QuarloMissionClaimModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionMultiClaimModel.h"
#include "missions/model/QuarloMissionUpdateModel.h"
#include "platform/rest/status/ResponseStatus.h"

// The missions server as the mission controller calls it. Every operation
// completes on the main thread and never faults: failures are an empty
// result or a status.
class IMissionsComm {
public:
    virtual ~IMissionsComm() = default;

    // The player's missions, or nullopt when they could not be had.
    virtual engine::Task<std::optional<QuarloMissionModels>> GetMissions(int64_t userID) = 0;
    // The progress of the missions of these ids, or nullopt.
    virtual engine::Task<std::optional<std::vector<QuarloMissionUpdateModel>>> GetMissionsProgress(
        std::vector<int64_t> missionIds) = 0;
    // Claims one challenge of the mission.
    virtual engine::Task<std::pair<QuarloMissionClaimModel, ResponseStatus>> ClaimChallenge(
        std::string missionID, int32_t challengeOrder) = 0;
    // Claims every completed challenge of the mission.
    virtual engine::Task<std::pair<QuarloMissionMultiClaimModel, ResponseStatus>> ClaimChallenges(
        std::string missionID) = 0;
    // Opts the player in to a challenge of the mission.
    virtual engine::Task<ResponseStatus> OptInChallenge(std::string missionID,
                                                        int32_t challengeOrder) = 0;
};
