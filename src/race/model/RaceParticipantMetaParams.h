#pragma once

#include <cstdint>

// What the player last saw of one participant of a race. A value.
struct RaceParticipantMetaParams {
    int32_t LastVisibleProgress = 0;
    int32_t LastVisiblePlacement = 0;

    friend bool operator==(const RaceParticipantMetaParams&,
                           const RaceParticipantMetaParams&) = default;
};
