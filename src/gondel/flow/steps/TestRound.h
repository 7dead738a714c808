#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <any>

#include "cardgame/table/Round.h"
#include "engine/tasks/Task.h"

// A round step for trying a server out: placed among a match's steps in place of the game's
// round, its start sends four test messages "T1" two seconds of game time apart, then the end of
// the round "G4", all without parameters, through the table's socket service. Nothing in the
// game places it. Development builds only; main thread only.
class TestRound : public Round {
public:
    // Starts the framework round's start without awaiting it, then sends as above; owned by the
    // component. Each wait is a Delay task " delay 2000".
    engine::Task<void> StartRound(std::any context) override;

private:
    engine::Task<void> StartRoundBody(std::any context);
};

#endif  // GONDEL_DEV_TOOLS
