/*
 * Joins the basic socket comms with the evergreen interface, so that one object can be handed out
 * as either and both sets of operations fail in the same way.
 */
#pragma once

#include <memory>
#include <string>

#include "crafting/comms/CraftingSocketComms.h"
#include "crafting/comms/ICraftingEvergreenComms.h"

// The evergreen variant's socket comms: not implemented, failing at once
// like every CraftingSocketComms operation.
class CraftingSocketCommsEvergreen : public CraftingSocketComms, public ICraftingEvergreenComms {
public:
    engine::Task<std::shared_ptr<CraftingActivePlansResponseModel>> GetActivePlans() override;
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> GetUserPlanProgress()
        override;
#if GONDEL_DEV_TOOLS
    // The guard has to match the one in ICraftingEvergreenComms, since an override without its
    // base declaration does not compile.
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> CheatAlmostCompleteTier()
        override;
    engine::Task<std::shared_ptr<CraftingUserPlanProgressResponseModel>> CheatSetTier(
        int32_t tierNumber) override;
#endif
    engine::Task<std::shared_ptr<CraftingJackpotResponseModel>> CollectTierJackpot() override;
    engine::Task<std::shared_ptr<CraftingJackpotResponseModel>> CollectPlanJackpot() override;

protected:
    // Operations inherited from CraftingSocketComms, such as Build, log under this name too.
    std::string ClassName() const override {
        return "CraftingSocketCommsEvergreen";
    }
};
