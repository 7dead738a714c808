#pragma once

#include <any>

#include "cardgame/endgame/EndGamePhase.h"

// The end-game phase that asks for the table's unique level afresh after
// the match; it does not wait for the answer and runs whatever the time-out
// flag says. Offline matches ask nothing (a Debug line). Main thread only.
class GondelUniqueLevelsPhase : public EndGamePhase {
public:
    engine::Task<void> StartPhase(std::any context) override;
};
