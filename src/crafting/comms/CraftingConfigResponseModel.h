#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/model/CraftingFtueModel.h"
#include "crafting/model/CraftingPlanState.h"
#include "crafting/model/CraftingTierModel.h"

// The social variant's crafting configuration: the player's current tier
// (its village) with its structures, the plan's state, the village
// bundles, the crafting level (the tier id) and the jackpot the reply
// carries, if any. The social controller copies it into the model.
struct CraftingConfigResponseModel {
    CraftingConfigResponseModel(std::shared_ptr<CraftingTierModel> tier,
                                std::shared_ptr<CraftingFtueModel> ftue,
                                std::shared_ptr<CraftingJackpotResponseModel> jackpot,
                                CraftingPlanState planState,
                                std::optional<std::string> currentVillageBundlePath,
                                std::optional<std::string> nextVillageBundlePath,
                                int32_t craftingLevel, int64_t tokenBalance)
        : TokenBalance(tokenBalance),
          Tier(std::move(tier)),
          Ftue(std::move(ftue)),
          Jackpot(std::move(jackpot)),
          PlanState(planState),
          CurrentVillageBundlePath(std::move(currentVillageBundlePath)),
          NextVillageBundlePath(std::move(nextVillageBundlePath)),
          CraftingLevel(craftingLevel) {}

    int64_t TokenBalance;
    std::shared_ptr<CraftingTierModel> Tier;
    // Always null: the configuration carries no tutorial record.
    std::shared_ptr<CraftingFtueModel> Ftue;
    // Null when the reply carries no jackpot.
    std::shared_ptr<CraftingJackpotResponseModel> Jackpot;
    CraftingPlanState PlanState;
    std::optional<std::string> CurrentVillageBundlePath;
    std::optional<std::string> NextVillageBundlePath;
    int32_t CraftingLevel;
};
