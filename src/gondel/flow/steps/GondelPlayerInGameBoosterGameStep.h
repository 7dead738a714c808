#pragma once

#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"

// The Gondel in-game booster row of a match, on the framework's in-game
// booster step, which owns the row and its messages. The game adds its own
// reasons to lock and unlock the row's buttons: a throw of the booster bar
// and a draw request lock them, the draw pile's can-draw flag sets them
// (true unlocks, false locks). Every handler is removed before it is added,
// so that a second subscription never doubles it. No state of its own; main
// thread only.
class GondelPlayerInGameBoosterGameStep : public PlayerInGameBoosterGameStep {
public:
    // The booster bar's throw, then the framework's listeners.
    void SetEventListeners() override;
    // The draw pile's draw request and can-draw flag, then the framework's.
    void SubscribeToLockUnlockEvents() override;
    // What the two above added, then the framework's.
    void RemoveEventListeners() override;
};
