#pragma once

#include <cstdint>

// One entry of the genie mission's pay table: how much one kind of game
// event adds to the genie's progress.
struct GenieEventContribution {
    int32_t EventId = 0;
    int32_t Contribution = 0;

    friend bool operator==(const GenieEventContribution&, const GenieEventContribution&) = default;
};
