#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crafting/model/CraftingStructureModel.h"
#include "crafting/model/CraftingTierState.h"
#include "goods/QuarloGoodsList.h"

// One tier of the plan, that is one village, with its structures.
//
// Structures may be absent (a tier read without them); its elements may be
// replaced (a build puts the reply's structure at its index) but the list
// itself is the tier's for good. Progress and ProgressMax are worked out on
// every read, never cached, so they follow such a replacement at once.
class CraftingTierModel {
public:
    CraftingTierModel(int32_t id, CraftingTierState state,
                      std::optional<std::vector<CraftingStructureModel>> structures,
                      std::optional<std::vector<std::string>> tierImages,
                      std::optional<std::string> name,
                      std::optional<QuarloGoodsList> completionRewardGoods);

    int32_t Id;
    CraftingTierState State;
    // Content-host paths of the tier's pictures; other features show them
    // too (the match table takes the second, or the only one).
    std::optional<std::vector<std::string>> TierImages;
    std::optional<std::string> Name;
    // What completing the tier pays, shown in the village header.
    std::optional<QuarloGoodsList> CompletionRewardGoods;

    // The structures, or null when the tier has none.
    const std::vector<CraftingStructureModel>* Structures() const;
    std::vector<CraftingStructureModel>* Structures();

    // The sum of the structures' Level (MaxLevel), added in 64 bits and
    // capped at the largest int32; 0 without structures. Negative levels
    // lower it; there is no lower bound.
    int32_t Progress() const;
    int32_t ProgressMax() const;

private:
    std::optional<std::vector<CraftingStructureModel>> m_structures;
};
