/*
 * Hands the context to the base phase, then triggers a refresh of the unique level, for online
 * matches only.
 */
#include "gondel/flow/endgame/GondelUniqueLevelsPhase.h"

#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/endgame/GondelEndGameStep.h"
#include "gondel/flow/endgame/UniqueLevelController.h"

// Not a coroutine: the work runs inside the call itself, and the returned task is already
// complete.
engine::Task<void> GondelUniqueLevelsPhase::StartPhase(std::any context) {
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    if (GondelEndGameStep::IsOfflineMatch()) {
        DebugLogUtils::Log("Offline match: the unique level is not refreshed", LoggingLevel::Debug);
        return engine::CompletedTask();
    }
    UniqueLevelController::Instance().UpdateModel();
    return engine::CompletedTask();
}
