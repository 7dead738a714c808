/*
 * Passes the balance's change callback on as the model's own event, and keeps the model in the
 * world's slot, which Reset empties and the next Instance refills.
 */
#include "crafting/model/QuarloCraftingModel.h"

#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

QuarloCraftingModel::QuarloCraftingModel() {
    m_craftingBalance.OnTokenBalanceUpdate = [this] {
        ActionUtilities::SafeInvoke(OnTokenBalanceUpdated);
    };
}

QuarloCraftingModel& QuarloCraftingModel::Instance() {
    return engine::WorldScoped<QuarloCraftingModel>::GetOrCreate();
}

void QuarloCraftingModel::Reset() {
    engine::WorldScoped<QuarloCraftingModel>::Set(nullptr);
}
