/*
 * Starts the restore-plan cheat as a forgotten task labelled with this method's name, so the
 * button press does not wait for the request.
 */
#include "gondel/lobby/cheats/GondelBPCheatsView.h"

#ifdef GONDEL_DEV_TOOLS

#include "battlepass/QuarloBattlePassController.h"
#include "engine/tasks/Forget.h"

void GondelBPCheatsView::TryRestoreBattlePassPlan() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        engine::Forget(controller->SendTryRestorePlanCheat(),
                       "GondelBPCheatsView.TryRestoreBattlePassPlan");
}

#endif  // GONDEL_DEV_TOOLS
