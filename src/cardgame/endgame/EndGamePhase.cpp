/*
 * Keeps the two pointers that derived phases work with, each unpacked from a std::any.
 */
#include "cardgame/endgame/EndGamePhase.h"

engine::Task<void> EndGamePhase::SkipPhase(std::any /*context*/) {
    co_return;
}

void EndGamePhase::InitPhase(std::any context) {
    // The type must match exactly: a GameDataProvider* in the context also gives null.
    auto* const* provider = std::any_cast<IGameDataProvider*>(&context);
    _gameDataProvider = provider != nullptr ? *provider : nullptr;
}

engine::Task<void> EndGamePhase::StartPhase(std::any context) {
    auto* const* presenter = std::any_cast<EndGamePresenter*>(&context);
    _endGamePresenter = engine::Ref<EndGamePresenter>(presenter != nullptr ? *presenter : nullptr);
    co_return;
}
