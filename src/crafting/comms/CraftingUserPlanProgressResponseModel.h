#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "crafting/model/CraftingFtueModel.h"
#include "crafting/model/CraftingPlanState.h"
#include "crafting/model/CraftingTierModel.h"
#include "goods/QuarloGoodsList.h"

// The player's progress in the active plan: the current tier with its
// structures, the token balance, the tutorial state, the plan's state and
// the village bundles. The controller stores its objects in the model.
struct CraftingUserPlanProgressResponseModel {
    int64_t TokenBalance = 0;
    std::shared_ptr<CraftingTierModel> Tier;
    std::shared_ptr<CraftingFtueModel> Ftue;
    CraftingPlanState PlanState = static_cast<CraftingPlanState>(0);
    std::optional<std::string> CurrentVillageBundlePath;
    // Fetched ahead, so that it is at hand when the tier is completed.
    std::optional<std::string> NextVillageBundlePath;
    int32_t CraftingLevel = 0;
    // The crafting currency as goods; none when the reply names none.
    std::optional<QuarloGoodsList> TokenGoodsBalance;
};
