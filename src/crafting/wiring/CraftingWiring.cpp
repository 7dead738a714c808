#include "crafting/wiring/CraftingWiring.h"

#include <cstdint>

#include "cardgame/LoadTableGameStep.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "engine/core/WorldScoped.h"
#include "platform/startup/CraftingSetupSeam.h"
#include "platform/user/QuarloPlatformUserModel.h"

void CraftingWiring::Install() {
    CraftingSetupSeam::ResetModel = [] { QuarloCraftingModel::Reset(); };
    CraftingSetupSeam::CraftingBalance = [] {
        const CraftingBalance& balance = QuarloCraftingModel::Instance().CraftingBalance();
        return CraftingSetupSeam::Balance{balance.Type(), balance.Amount()};
    };
    CraftingSetupSeam::OnTokenBalanceUpdated = [] {
        return &QuarloCraftingModel::Instance().OnTokenBalanceUpdated;
    };
    QuarloPlatformUserModel::SetCraftingBalanceLink({
        .TypeCode = [] { return QuarloCraftingModel::Instance().CraftingBalance().Type(); },
        .SetAmount =
            [](int64_t amount) {
                QuarloCraftingModel::Instance().CraftingBalance().SetAmount(amount);
            },
    });
    // The match table's background is the current tier's picture.
    LoadTableGameStep::SetTierImagesHook(&CraftingWiring::CurrentTierImages);
}

std::vector<std::string> CraftingWiring::CurrentTierImages() {
    const QuarloCraftingModel* model = engine::WorldScoped<QuarloCraftingModel>::Get();
    if (model == nullptr || model->Tier == nullptr || !model->Tier->TierImages)
        return {};
    return *model->Tier->TierImages;
}
