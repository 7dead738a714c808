#pragma once

#include <cstdint>
#include <string>

// How many players are still in the lava field at a step: drawn inside a
// band per step and kept on the device, so that a visit shows the same count
// as the last one while the step lasts.
class MissionPlayerDecayCalculator {
public:
    static constexpr const char* PLAYER_DECAY_KEY = "LavaMissionPlayerDecay";
    static constexpr int32_t REAL_MIN_PLAYER_COUNT = 1;

    // The count to show at currentRound of numberOfRounds steps, starting
    // from maxNumber players, with minPlayersAmount winners.
    int32_t GetRemainingPlayers(int32_t maxNumber, int32_t numberOfRounds, int32_t currentRound,
                                int32_t minPlayersAmount);
    // Draws a new count for the step and stores it.
    int32_t CalculateRemainingPlayers(int32_t maxNumber, int32_t numberOfRounds,
                                      int32_t currentRound, int32_t minPlayersAmount);
    // Whether a stored count belongs to the step's band (lower end included).
    static bool AssertIfNumberIsInRange(int32_t numberToAssert, int32_t maxNumber,
                                        int32_t numberOfRounds, int32_t currentRound);
    // True, with the count in calculatedRemainingPlayers, when the step needs
    // no draw: before the first step, on the last one, or for bad numbers.
    static bool ReturnDefaultValueIfNeeded(int32_t maxNumber, int32_t numberOfRounds, int32_t round,
                                           int32_t minPlayersAmount,
                                           int32_t& calculatedRemainingPlayers);
    // maxNumber / numberOfRounds in single precision, halves to even; the
    // smallest 32-bit integer for a quotient that is no finite number.
    static int32_t PerStep(int32_t maxNumber, int32_t numberOfRounds);

private:
    const std::string& StoredDecayKey();

    std::string _storedDecayKey;
};
