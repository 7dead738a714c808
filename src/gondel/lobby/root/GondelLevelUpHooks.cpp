/*
 * Fills the level-up phase's static slot with a lambda that starts the battle pass controller as a
 * forgotten task, so the phase does not wait for it.
 */
#include "gondel/lobby/root/GondelLevelUpHooks.h"

#include "engine/tasks/Forget.h"
#include "gondel/flow/endgame/GondelEndGameLevelUpPopUpPhase.h"
#include "gondel/lobby/root/GondelBattlePassController.h"

void GondelLevelUpHooks::Install() {
    GondelEndGameLevelUpPopUpPhase::BattlePassInitializer() = [] {
        engine::Forget(GondelBattlePassController::Instance().Initialize(),
                       "GondelBattlePassController.Initialize");
    };
}

void GondelLevelUpHooks::Clear() {
    GondelEndGameLevelUpPopUpPhase::BattlePassInitializer() = nullptr;
}
