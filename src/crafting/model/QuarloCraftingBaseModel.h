#pragma once

#include <memory>
#include <optional>
#include <string>

#include "crafting/model/CraftingTierModel.h"

// What both village models hold: the bundle of the village shown and its
// tier.
class QuarloCraftingBaseModel {
public:
    virtual ~QuarloCraftingBaseModel() = default;

    // Content-host path of the asset bundle holding the tier's village.
    std::optional<std::string> CurrentVillageBundlePath;
    // The tier shown; null until a refresh supplies one.
    std::shared_ptr<CraftingTierModel> Tier;
};
