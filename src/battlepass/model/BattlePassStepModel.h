#pragma once

#include <cstdint>
#include <string>

#include "goods/QuarloGoodsList.h"

// One stage of one battle-pass tier, as the progress and claim answers give
// it. A plain value.
class BattlePassStepModel {
public:
    // The stage's prize.
    ::QuarloGoodsList QuarloGoodsList;
    // The 1-based stage number; the claims send it.
    int32_t ID = 0;
    // Points needed inside this stage.
    int64_t StageThreshold = 0;
    // A state letter (BattlePassState).
    std::string Status;
    // Total plan points at which the stage completes; 0 for stage 0.
    int32_t Threshold = 0;
};
