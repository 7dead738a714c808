/*
 * Fills the hooks of the start-up seam, the platform user, the table's load step and the platform
 * adapter with functions that reach the crafting model and controller. Installing only stores
 * these functions; the model or controller is looked up when one runs, so Install needs neither to
 * exist yet.
 */
#include "crafting/wiring/CraftingWiring.h"

#include <cstdint>
#include <optional>
#include <string>

#include "cardgame/steps/LoadTableGameStep.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "engine/core/WorldScoped.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/startup/CraftingSetupSeam.h"
#include "platform/user/QuarloPlatformUserModel.h"

void CraftingWiring::Install() {
    CraftingSetupSeam::ResetModel = [] { QuarloCraftingModel::Reset(); };
    CraftingSetupSeam::CraftingBalance = [] {
        const CraftingBalance& balance = QuarloCraftingModel::Instance().CraftingBalance();
        // Copies the type and amount into the seam's own struct, so its users need no crafting
        // type. The copy does not follow later changes.
        return CraftingSetupSeam::Balance{balance.Type(), balance.Amount()};
    };
    // The pointer leads into the model that is current at the call; ask again after ResetModel
    // instead of keeping it.
    CraftingSetupSeam::OnTokenBalanceUpdated = [] {
        return &QuarloCraftingModel::Instance().OnTokenBalanceUpdated;
    };
    CraftingSetupSeam::ControllerExists = [] {
        return QuarloCraftingController::Instance() != nullptr;
    };
    CraftingSetupSeam::Initialize = [](CraftingSetupSeam::ControllerType type,
                                       QuarloAdapter& adapter, IQuarloHapticsController& haptics,
                                       const std::optional<std::string>& host) {
        // The cast carries the number over unchecked, so both ControllerType enums must keep the
        // same values. A missing host is passed on as an empty string.
        QuarloCraftingController::Initialize(static_cast<ControllerType>(type), &adapter, &adapter,
                                             &adapter, &adapter, &adapter, &adapter, &adapter,
                                             &haptics, host.value_or(""));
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
    // The retry of a failed "collectTierJackpot" asks the controller again.
    QuarloAdapter::SetCraftingJackpotCheck(&CraftingWiring::CheckJackpotAndTierCompleted);
}

engine::Task<void> CraftingWiring::CheckJackpotAndTierCompleted(bool showTierCompletedPopup) {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr) {
        QuarloLogger::Debug("No crafting controller to check the jackpot and the tier.");
        co_return;
    }
    co_await controller->CheckJackpotAndTierCompleted(showTierCompletedPopup);
}

std::vector<std::string> CraftingWiring::CurrentTierImages() {
    // Get is used because Instance() could make a model, and this lookup must not.
    const QuarloCraftingModel* model = engine::WorldScoped<QuarloCraftingModel>::Get();
    if (model == nullptr || model->Tier == nullptr || !model->Tier->TierImages)
        return {};
    // Returns a copy, so the caller's list does not depend on the model's lifetime.
    return *model->Tier->TierImages;
}
