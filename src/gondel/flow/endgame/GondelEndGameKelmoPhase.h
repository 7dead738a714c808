#pragma once

#include <any>

#include "cardgame/endgame/EndGamePhase.h"
#include "engine/tasks/Task.h"

// The win call: the winning seat shows its win and the other its loss, the
// Gondel end-game screen plays its Kelmo state with the rewarded-video
// goods, and both seats are hidden after it. Missing data or a seat that is
// not a Gondel seat shows nothing. Main thread only.
class GondelEndGameKelmoPhase : public EndGamePhase {
public:
    // Owned by the component.
    engine::Task<void> StartPhase(std::any context) override;
    // The presenter's SkipRequested; completes at once.
    engine::Task<void> SkipPhase(std::any context) override;

private:
    engine::Task<void> StartBody(std::any context);
};
