#pragma once

#include <cstdint>
#include <string>

#include "goods/QuarloGoodsList.h"

// The offline mode's stand-in for the selected lobby table, set in the mock
// configuration asset.
struct TableMockWrapper {
    std::string CrmEvents;
    int32_t MinLevel = 0;
    int32_t TableId = 0;
    int32_t TableXp = 0;
    int32_t TargetPoints = 0;
    std::string variantGraphics;
    QuarloGoodsList buyIn;
};
