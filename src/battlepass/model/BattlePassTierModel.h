#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battlepass/model/BattlePassStepModel.h"
#include "goods/QuarloGoodsList.h"

// One tier of the battle pass: tier 1 is free, tier 2 premium. A plain
// value; Steps starts empty.
class BattlePassTierModel {
public:
    // The player has this tier (always the free one, the premium one once
    // bought).
    bool Eligible = false;
    // The tier's number: 1 free, 2 premium.
    int32_t Order = 0;
    // The tier's stages in answer order.
    std::vector<BattlePassStepModel> Steps;
    // The tier's name.
    std::string Tier;
    // Every prize of the tier added up, one entry per kind of good.
    QuarloGoodsList TierTotalGoods;
};
