/*
 * Completes the phase's skip at once, without using the context.
 */
#include "gondel/flow/EndGamePointsSummaryPhase.h"

#include "cardgame/EndGameCommandDTO.h"

engine::Task<void> EndGamePointsSummaryPhase::SkipPhase(std::any /*context*/) {
    co_return;
}
