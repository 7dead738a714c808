#pragma once

#include <cstdint>
#include <memory>

#include "crafting/comms/CraftingBuildResponseModel.h"
#include "crafting/comms/CraftingGetVillageAssetsModel.h"
#include "engine/tasks/Task.h"

// What a crafting controller of either variant may ask of the server. Every
// operation completes with its result: a new record that the caller owns,
// or null (false) when the request failed; a failure never faults the task.
// The cheats exist in development builds only.
class ICraftingComms {
public:
    virtual ~ICraftingComms() = default;

    // One level more of the structure at structureIndex.
    virtual engine::Task<std::shared_ptr<CraftingBuildResponseModel>> Build(
        int32_t structureIndex) = 0;
    // Marks the tutorial completed; true when the server took it.
    virtual engine::Task<bool> CompleteFtue() = 0;
#if GONDEL_DEV_TOOLS
    virtual engine::Task<bool> CheatPurgePlan() = 0;
    virtual engine::Task<bool> CheatSetTokenBalance(int64_t tokenBalance) = 0;
    virtual engine::Task<std::shared_ptr<CraftingGetVillageAssetsModel>> CheatGetVillageAssets(
        int32_t villageNum) = 0;
    virtual engine::Task<bool> CheatResetFtue() = 0;
#endif
};
