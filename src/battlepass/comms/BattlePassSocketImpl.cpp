/*
 * Finishes every battle pass operation at once without sending anything: each passes its name to
 * NotImplemented and returns, so the model stays as it is and OnRefreshModel is not raised.
 */
#include "battlepass/comms/BattlePassSocketImpl.h"

#include <string>

#include "platform/logging/QuarloLogger.h"

namespace {

void NotImplemented(const char* operation) {
    QuarloLogger::Error(std::string("BattlePassSocketImpl.") + operation + " is not implemented");
}

}  // namespace

engine::Task<int32_t> BattlePassSocketImpl::GetActivePlans() {
    NotImplemented("GetActivePlans");
    // Neither 0 (plan received) nor 1 (no plan), so the caller treats it as a missing answer.
    co_return -1;
}

engine::Task<void> BattlePassSocketImpl::GetUserPlanProgress() {
    NotImplemented("GetUserPlanProgress");
    // Makes the body a coroutine; without it no Task would be returned.
    co_return;
}

engine::Task<std::pair<std::optional<engine::Json>, ResponseStatus>>
BattlePassSocketImpl::ClaimStagePrizes(int32_t, int32_t) {
    NotImplemented("ClaimStagePrizes");
    co_return std::pair{std::optional<engine::Json>(), ResponseStatus::Unknown};
}

engine::Task<void> BattlePassSocketImpl::ClaimAllAvailStagesPrizes(int32_t) {
    NotImplemented("ClaimAllAvailStagesPrizes");
    co_return;
}

#if GONDEL_DEV_TOOLS
engine::Task<void> BattlePassSocketImpl::TryResetPlanCheat() {
    NotImplemented("TryResetPlanCheat");
    co_return;
}
#endif
