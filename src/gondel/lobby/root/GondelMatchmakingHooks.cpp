/*
 * Answers the matchmaking step with a function that reads the live root at each call, so a table
 * chosen or a login completed after Install is seen by the next request.
 */
#include "gondel/lobby/root/GondelMatchmakingHooks.h"

#include "gondel/flow/match/GondelTableController.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/lobby/root/GondelUserController.h"

namespace {

GondelMatchmakingStep::PlayerAndTable LivePlayerAndTable() {
    GondelManager* root = GondelManager::Instance();
    if (root == nullptr)
        return {nullptr, nullptr};
    // The two halves are filled independently: a missing table controller leaves the user in the
    // answer, and the other way round.
    const ::GondelTableController* tables = root->GondelTableController();
    const ::GondelUserController* users = root->GondelUserController();
    // The user controller wraps the platform user at every login; without
    // the wrap nobody is signed in yet.
    return {tables != nullptr ? tables->SelectedTableModel : nullptr,
            users != nullptr && users->GondelUser ? users->QuarloUser : nullptr};
}

}  // namespace

void GondelMatchmakingHooks::Install() {
    GondelMatchmakingStep::PlayerAndTableData() = &LivePlayerAndTable;
}

void GondelMatchmakingHooks::Clear() {
    GondelMatchmakingStep::PlayerAndTableData() = nullptr;
}
