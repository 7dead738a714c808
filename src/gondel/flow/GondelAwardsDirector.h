#pragma once

#include <cstdint>

#include "cardgame/AwardsDirector.h"

// The match's awards director of the game. Here: the switch of the bets
// presentation (the end-game step's view and the multiplication animation
// read it), which A/B experiment 10 turns on for the value 1.
class GondelAwardsDirector : public AwardsDirector {
public:
    static constexpr int32_t BETS_EXPERIMENT_ID = 10;
    static constexpr int32_t AB_TESTING_ID = 1;

    // CheckABTestStatus().
    static bool ShouldShowBets() { return CheckABTestStatus(); }
    // True exactly when experiment 10 holds a whole number equal to 1 ("01"
    // counts). No value, a value that is no whole number or a negative one:
    // false without a line; any other number: a Debug line, and false unless
    // it is 1.
    static bool CheckABTestStatus();
};
