#pragma once

#include <optional>

#include "crafting/model/CraftingPlanState.h"
#include "crafting/model/JackpotState.h"
#include "goods/QuarloGoodsList.h"

// A jackpot as the server reports it: its goods (an empty list when none),
// the plan's state after the collection and the jackpot's state (none when
// the server sent a code the client does not know).
struct CraftingJackpotResponseModel {
    QuarloGoodsList Jackpot;
    std::optional<CraftingPlanState> PlanState;
    std::optional<::JackpotState> JackpotState;
};
