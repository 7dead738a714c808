/*
 * Ends a skip request immediately, without touching presenter or record.
 */
#include "gondel/flow/endgame/EndGamePointsSummaryPhase.h"

#include "cardgame/records/EndGameCommandDTO.h"

engine::Task<void> EndGamePointsSummaryPhase::SkipPhase(std::any /*context*/) {
    co_return;
}
