#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "missions/comms/MissionsRestImpl.h"

// The missions server with the newer progress command, "getMissionStates",
// whose mission states name tiers of challenges; the other commands are
// MissionsRestImpl's. Main thread only.
class MissionRestImplV4 : public MissionsRestImpl {
public:
    static constexpr const char* GET_MISSION_STATES_COMMAND = "getMissionStates";

    using MissionsRestImpl::MissionsRestImpl;

    // "mIs"; the states of "mis" of a successful answer, which must be an
    // array (an Error line and nullopt otherwise).
    engine::Task<std::optional<std::vector<QuarloMissionUpdateModel>>> GetMissionsProgress(
        std::vector<int64_t> missionIds) override;
};
