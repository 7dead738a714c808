#pragma once

#include <optional>
#include <vector>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsList.h"

// What a claim of every completed challenge of a mission brought: one goods
// list per claimed challenge, and whether the server answered at all.
struct QuarloMissionMultiClaimModel {
    std::optional<std::vector<QuarloGoodsList>> Goods;
    // A JSON object, or nullopt (the claim-all answer never fills it).
    std::optional<engine::Json> ImsData;
    bool ResponseReceived = false;
};
