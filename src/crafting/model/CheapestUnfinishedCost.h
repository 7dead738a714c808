#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "crafting/model/QuarloCraftingModel.h"

// The lowest Cost among the tier's structures that are not at their last
// level; the largest int64 when there is none (or no tier), so that no
// balance affords it.
inline int64_t CheapestUnfinishedCost(const QuarloCraftingModel& model) {
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    if (!model.Tier || model.Tier->Structures() == nullptr)
        return cheapest;
    for (const CraftingStructureModel& structure : *model.Tier->Structures())
        if (structure.Level != structure.MaxLevel)
            cheapest = std::min(cheapest, structure.Cost);
    return cheapest;
}
