#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "crafting/model/QuarloAttackModel.h"
#include "engine/tasks/Task.h"

// Defined with the social protocol.
struct CraftingConfigResponseModel;
class CraftingAttackResponseModel;

// What the social controller (attacks on other players' villages) asks of
// the server besides ICraftingComms. Results as there: a new record, or
// null on failure.
class ICraftingSocialComms {
public:
    virtual ~ICraftingSocialComms() = default;

    virtual engine::Task<std::shared_ptr<CraftingConfigResponseModel>> GetCraftingConfig() = 0;
    // The village of userId, or one the server picks without it.
    virtual engine::Task<std::shared_ptr<QuarloAttackModel>> GetVillageToAttack(
        std::optional<int64_t> userId) = 0;
    virtual engine::Task<std::shared_ptr<CraftingAttackResponseModel>> AttackStructure(
        int32_t structureIndex, std::shared_ptr<const QuarloAttackModel> attackModel,
        int32_t numOfAttacks) = 0;
};
