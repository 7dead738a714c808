#pragma once

#include <optional>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsList.h"

// What a claim of one challenge brought: the goods, the in-app-message events
// that came with them, and whether the server answered at all.
struct QuarloMissionClaimModel {
    std::optional<QuarloGoodsList> Goods;
    // A JSON object, or nullopt.
    std::optional<engine::Json> ImsData;
    bool ResponseReceived = false;
};
