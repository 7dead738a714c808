#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "crafting/comms/ICraftingComms.h"
#include "engine/tasks/Task.h"
#include "platform/logging/QuarloLogger.h"

// The crafting server over the game socket: not implemented. A controller
// gets these comms when it has no REST host. Every operation answers at
// once as a failed request would (null or false) after one Error line
// "<class>.<operation> is not implemented"; nothing throws, so a
// configuration without a crafting host leads to the fallback village, not
// to a broken start. Keeps nothing.
class CraftingSocketComms : public ICraftingComms {
public:
    engine::Task<std::shared_ptr<CraftingBuildResponseModel>> Build(
        int32_t structureIndex) override;
    engine::Task<bool> CompleteFtue() override;
#if GONDEL_DEV_TOOLS
    engine::Task<bool> CheatPurgePlan() override;
    engine::Task<bool> CheatSetTokenBalance(int64_t tokenBalance) override;
    engine::Task<std::shared_ptr<CraftingGetVillageAssetsModel>> CheatGetVillageAssets(
        int32_t villageNum) override;
    engine::Task<bool> CheatResetFtue() override;
#endif

protected:
    // The Error line for operation, then the failed result.
    template <typename T>
    static engine::Task<T> NotImplemented(const std::string& className,
                                          const std::string& operation) {
        QuarloLogger::Error(className + "." + operation + " is not implemented");
        return engine::Task<T>::FromResult(T{});
    }
    // The class named in the lines.
    virtual std::string ClassName() const {
        return "CraftingSocketComms";
    }
};
