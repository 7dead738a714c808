/*
 * Combines the basic socket comms with the social interface, so a social controller can hold one
 * object for both and sees each operation as a failed request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "crafting/comms/CraftingSocketComms.h"
#include "crafting/comms/ICraftingSocialComms.h"

// The social variant's socket comms: not implemented, failing at once like
// every CraftingSocketComms operation.
class CraftingSocketCommsSocial : public CraftingSocketComms, public ICraftingSocialComms {
public:
    engine::Task<std::shared_ptr<CraftingConfigResponseModel>> GetCraftingConfig() override;
    engine::Task<std::shared_ptr<QuarloAttackModel>> GetVillageToAttack(
        std::optional<int64_t> userId) override;
    engine::Task<std::shared_ptr<CraftingAttackResponseModel>> AttackStructure(
        int32_t structureIndex, std::shared_ptr<const QuarloAttackModel> attackModel,
        int32_t numOfAttacks) override;

protected:
    // Replaces the base's name in the log lines of the inherited operations as well, which shows
    // which variant was running without a host.
    std::string ClassName() const override { return "CraftingSocketCommsSocial"; }
};
