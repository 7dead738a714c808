#pragma once

#include <vector>

#include "cardgame/records/InGameBoosterData.h"
#include "platform/socket/CompositeParam.h"

// The in-game boosters of "B4", in message order: each child of the
// composite that is a composite is one booster; other children are skipped
// with an Info line. A null or empty composite gives no boosters and an
// Error line.
struct InGameBoostersData {
    InGameBoostersData() = default;
    explicit InGameBoostersData(const CompositeParam* boosters);

    std::vector<InGameBoosterData> Boosters;
};
