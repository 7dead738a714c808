/*
 * Answers the basic crafting operations without contacting a server: each one passes its name to
 * NotImplemented, which logs an Error line and returns a finished task. The arguments are ignored.
 */
#include "crafting/comms/CraftingSocketComms.h"

engine::Task<std::shared_ptr<CraftingBuildResponseModel>> CraftingSocketComms::Build(int32_t) {
    // ClassName is virtual, so a call on a CraftingSocketCommsSocial logs
    // "CraftingSocketCommsSocial.Build is not implemented". The result is T{}, here a null
    // pointer.
    return NotImplemented<std::shared_ptr<CraftingBuildResponseModel>>(ClassName(), "Build");
}

engine::Task<bool> CraftingSocketComms::CompleteFtue() {
    // T{} for bool is false, which callers read as a failed request.
    return NotImplemented<bool>(ClassName(), "CompleteFtue");
}

#if GONDEL_DEV_TOOLS
engine::Task<bool> CraftingSocketComms::CheatPurgePlan() {
    return NotImplemented<bool>(ClassName(), "CheatPurgePlan");
}

engine::Task<bool> CraftingSocketComms::CheatSetTokenBalance(int64_t) {
    return NotImplemented<bool>(ClassName(), "CheatSetTokenBalance");
}

engine::Task<std::shared_ptr<CraftingGetVillageAssetsModel>>
CraftingSocketComms::CheatGetVillageAssets(int32_t) {
    return NotImplemented<std::shared_ptr<CraftingGetVillageAssetsModel>>(ClassName(),
                                                                          "CheatGetVillageAssets");
}

engine::Task<bool> CraftingSocketComms::CheatResetFtue() {
    return NotImplemented<bool>(ClassName(), "CheatResetFtue");
}
#endif
