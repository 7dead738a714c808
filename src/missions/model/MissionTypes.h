#pragma once

#include <cstdint>

// The mission types the client knows by name. A mission's type travels as a
// plain whole number (QuarloMissionModel::MissionType); a mission of any
// other number is kept and handled like an ordinary mission.
enum class MissionTypes : int32_t {
    Daily = 1,
    AdHocPlay = 5,
    Genie = 11,
    Weekly = 12,
    Lava = 15,
    Pets = 20,
};
