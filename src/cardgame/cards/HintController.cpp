/*
 * Keeps the match record for a derived hint controller; a null record leaves the earlier one in
 * place, and the booster hooks do nothing here.
 */
#include "cardgame/cards/HintController.h"

#include "engine/core/Log.h"

void HintController::SetGameDataProvider(IGameDataProvider* gameDataProvider) {
    if (gameDataProvider == nullptr) {
        engine::Log::Error("HintController received a null IGameDataProvider.");
        return;
    }
    _gameDataProvider = gameDataProvider;
}

bool HintController::SetBoosterGameStep(PlayerInGameBoosterGameStep* /*step*/) {
    return false;
}

void HintController::RestartHintsAfterBoosterClick() {}
