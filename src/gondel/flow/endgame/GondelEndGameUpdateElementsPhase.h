#pragma once

#include <any>

#include "cardgame/endgame/EndGamePhase.h"
#include "engine/tasks/Task.h"

class GondelEndGamePresenter;

// Refreshes the Gondel end-game screen's leaderboard and moves its trail by
// the experience of the match, then carries that experience into the
// signed-in user: what stays within the level is added to the experience in
// level; what goes past its end is left in the phase payout's Exp for the
// level-up that follows. Main thread only.
class GondelEndGameUpdateElementsPhase : public EndGamePhase {
public:
    // Owned by the component.
    engine::Task<void> StartPhase(std::any context) override;
    // The presenter's SkipRequested; completes at once.
    engine::Task<void> SkipPhase(std::any context) override;

    // The presenter's leaderboard, told whether the phase payout has coins.
    engine::Task<void> TryUpdateLeaderBoard(GondelEndGamePresenter* presenter);
    // The trail by the phase payout's Exp (held still below 1), then the
    // user's experience and the payout's leftover.
    engine::Task<void> TryUpdateAntTrail(GondelEndGamePresenter* presenter);

private:
    engine::Task<void> StartBody(std::any context);
    engine::Task<void> TrailBody(GondelEndGamePresenter* presenter);
    // Exp beyond the end of the level goes back into the payout; the rest
    // into the user's experience in level. 64-bit sums, stored clamped.
    void CarryExperience(int32_t expObtained);
};
