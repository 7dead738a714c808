#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/model/CraftingStructureModel.h"
#include "crafting/model/CraftingTierState.h"
#include "goods/QuarloGoodsList.h"

// The answer to a build: the structure as the server now has it, at the
// index that was asked for, the tier's state and the balances after it.
struct CraftingBuildResponseModel {
    CraftingStructureModel Structure;
    int32_t StructureIndex = 0;
    CraftingTierState TierState = static_cast<CraftingTierState>(0);
    int64_t TokenBalance = 0;
    // Social replies only: the balance after the build's charge.
    std::optional<int64_t> TokenBalanceAfterCharge;
    // Goods the build granted; none when the reply names none.
    std::optional<QuarloGoodsList> ReceivedGoods;
    // Social replies only: a jackpot granted with the build.
    std::shared_ptr<CraftingJackpotResponseModel> JackpotResponseModel;
    // Evergreen replies only: the crafting currency as goods.
    std::optional<QuarloGoodsList> TokenGoodsBalance;
};
