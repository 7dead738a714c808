#pragma once

#include <any>

#include "cardgame/endgame/EndGamePhase.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

// Jumps straight to the Gondel declaration screen with the match's goods
// and without its animations (and without the rewarded-video button), then
// awaits the leaderboard. Main thread only.
class GondelImmediateLastEndGamePhase : public EndGamePhase {
public:
    // Owned by the component.
    engine::Task<void> StartPhase(std::any context) override;

    // The payout's rewarded-video goods with the match's awarded tokens,
    // unmultiplied; a new list.
    QuarloGoodsList GetAccumulatedGoodsList();

private:
    engine::Task<void> StartBody(std::any context);
};
