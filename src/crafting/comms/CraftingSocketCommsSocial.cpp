/*
 * Completes the social operations at once with a null record, after NotImplemented has logged the
 * class and operation; no request leaves the client.
 */
#include "crafting/comms/CraftingSocketCommsSocial.h"

engine::Task<std::shared_ptr<CraftingConfigResponseModel>>
CraftingSocketCommsSocial::GetCraftingConfig() {
    return NotImplemented<std::shared_ptr<CraftingConfigResponseModel>>(ClassName(),
                                                                        "GetCraftingConfig");
}

engine::Task<std::shared_ptr<QuarloAttackModel>> CraftingSocketCommsSocial::GetVillageToAttack(
    std::optional<int64_t>) {
    return NotImplemented<std::shared_ptr<QuarloAttackModel>>(ClassName(), "GetVillageToAttack");
}

engine::Task<std::shared_ptr<CraftingAttackResponseModel>>
CraftingSocketCommsSocial::AttackStructure(int32_t, std::shared_ptr<const QuarloAttackModel>,
                                           int32_t) {
    // The attack model is not examined, so a null one or one without an opponent brings the same
    // null result here, whereas the REST comms throw std::invalid_argument for it.
    return NotImplemented<std::shared_ptr<CraftingAttackResponseModel>>(ClassName(),
                                                                        "AttackStructure");
}
