#pragma once

#include <cstdint>

// The status of one stage of a plan's tier, as the character code of the
// letter it travels as (see IMSFeatureStatus).
enum class IMSFeatureTierStageStatus : int32_t {
    Open = 79,        // "O"
    InProgress = 73,  // "I"
    Awarded = 65,     // "A"
    Locked = 76,      // "L"
};
