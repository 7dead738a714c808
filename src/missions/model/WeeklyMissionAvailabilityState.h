#pragma once

#include <cstdint>

// Whether the weekly mission can be shown: its data is there and running,
// it has ended, there is no valid data, or experiments keep it off.
enum class WeeklyMissionAvailabilityState : int32_t {
    Available = 0,
    Inactive = 1,
    NoData = 2,
    NotAvailableByABTests = 3,
};
