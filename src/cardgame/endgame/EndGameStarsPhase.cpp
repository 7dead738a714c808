/*
 * Completes the skip at once without calling the base's version.
 */
#include "cardgame/endgame/EndGameStarsPhase.h"

engine::Task<void> EndGameStarsPhase::SkipPhase(std::any /*context*/) {
    co_return;
}
