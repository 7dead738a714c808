/*
 * Works out how many players remain in a round, shrinking the field by about one rounded share,
 * PerStep, per round. GetRemainingPlayers lets ReturnDefaultValueIfNeeded settle the fixed cases,
 * then keeps the count stored on the device if it fits the round's band, and otherwise has
 * CalculateRemainingPlayers draw and store a new one. The band check and the draw both build on
 * PerStep, so a change to the share has to reach both.
 */
#include "missions/model/lava/MissionPlayerDecayCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "missions/model/lava/LavaMissionConfig.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Band ends are products of the share and a step count; widened, then held
// to 32 bits, so that no server number makes them overflow.
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t MissionPlayerDecayCalculator::PerStep(int32_t maxNumber, int32_t numberOfRounds) {
    // Dividing by 0 gives infinity or NaN here, caught below because converting either to an
    // integer is undefined. Halves go to the even side: 5 / 2 gives 2, and 7 / 2 gives 4.
    const float quotient = static_cast<float>(maxNumber) / static_cast<float>(numberOfRounds);
    const double widened = static_cast<double>(quotient);
    if (!std::isfinite(widened))
        return std::numeric_limits<int32_t>::min();
    // The default rounding mode sends halves to the even neighbour.
    return Clamp32(static_cast<int64_t>(std::nearbyint(widened)));
}

bool MissionPlayerDecayCalculator::ReturnDefaultValueIfNeeded(int32_t maxNumber,
                                                              int32_t numberOfRounds, int32_t round,
                                                              int32_t minPlayersAmount,
                                                              int32_t& calculatedRemainingPlayers) {
    // Tested before the last-round case, so round 0 of 0 shows the full field instead of the
    // winners.
    if (round <= 0 || numberOfRounds < 0 || minPlayersAmount < 0) {
        calculatedRemainingPlayers = maxNumber;
        return true;
    }
    // Only the winners are left in the last round, and at least one player is shown even when
    // minPlayersAmount is 0. This comes before the empty-field test, so it holds for maxNumber 0
    // too.
    if (round == numberOfRounds) {
        calculatedRemainingPlayers = std::max(minPlayersAmount, REAL_MIN_PLAYER_COUNT);
        return true;
    }
    // A round without steps has no share per step, and an empty field has
    // nothing to draw from: show the starting size rather than divide by 0.
    if (numberOfRounds == 0 || maxNumber == 0) {
        QuarloLogger::WarnFormat(
            "Lava players count has no steps or no players (players {0}, steps {1}); showing "
            "the starting size",
            maxNumber, numberOfRounds);
        calculatedRemainingPlayers = maxNumber;
        return true;
    }
    return false;
}

bool MissionPlayerDecayCalculator::AssertIfNumberIsInRange(int32_t numberToAssert,
                                                           int32_t maxNumber,
                                                           int32_t numberOfRounds,
                                                           int32_t currentRound) {
    // Held in 64 bits so that the products below cannot overflow before Clamp32 narrows them.
    const int64_t perStep = PerStep(maxNumber, numberOfRounds);
    const int64_t left = static_cast<int64_t>(numberOfRounds) - currentRound;
    // With 100 players, 7 rounds and round 2, the share is 14 and 5 rounds are left, so the band
    // runs from 56 to 69; the upper end, 70, is excluded.
    const int32_t lower = Clamp32(perStep * (left - 1));
    const int32_t upper = Clamp32(perStep * left);
    return lower <= numberToAssert && numberToAssert < upper;
}

int32_t MissionPlayerDecayCalculator::GetRemainingPlayers(int32_t maxNumber, int32_t numberOfRounds,
                                                          int32_t currentRound,
                                                          int32_t minPlayersAmount) {
    int32_t count = 0;
    if (ReturnDefaultValueIfNeeded(maxNumber, numberOfRounds, currentRound, minPlayersAmount,
                                   count)) {
        // The next step draws from the full field again.
        engine::Prefs::Store().SetInt(StoredDecayKey(), maxNumber);
        return count;
    }
    // With nothing stored the full field stands in. For 100 players and 7 rounds, 100 lies outside
    // round 1's band of 70 to 83, so a new count is drawn.
    const int32_t stored = engine::Prefs::Store().GetInt(StoredDecayKey(), maxNumber);
    if (AssertIfNumberIsInRange(stored, maxNumber, numberOfRounds, currentRound))
        return stored;
    return CalculateRemainingPlayers(maxNumber, numberOfRounds, currentRound, minPlayersAmount);
}

int32_t MissionPlayerDecayCalculator::CalculateRemainingPlayers(int32_t maxNumber,
                                                                int32_t numberOfRounds,
                                                                int32_t currentRound,
                                                                int32_t minPlayersAmount) {
    int32_t count = 0;
    // Repeated because this method can also be called directly. Unlike GetRemainingPlayers, it
    // leaves the stored count alone in these cases.
    if (ReturnDefaultValueIfNeeded(maxNumber, numberOfRounds, currentRound, minPlayersAmount,
                                   count))
        return count;
    const int32_t perStep = PerStep(maxNumber, numberOfRounds);
    // Range answers 0 when perStep is 0 or less.
    const int32_t k = engine::Random::Range(0, perStep);
    const int64_t left = static_cast<int64_t>(numberOfRounds) - currentRound;
    // For 100 players, 7 rounds and round 2 this is 5 * 14 - k, so k = 4 gives 66. Past the last
    // round left is negative, and with a positive share the next line lifts the result to
    // minPlayersAmount.
    count = Clamp32(left * perStep - k);
    count = std::max(count, minPlayersAmount);
    engine::Prefs::Store().SetInt(StoredDecayKey(), count);
    return count;
}

const std::string& MissionPlayerDecayCalculator::StoredDecayKey() {
    // The key is built at first use and then kept, so one calculator stays with the user id it saw
    // at that time.
    if (_storedDecayKey.empty())
        _storedDecayKey = std::string(PLAYER_DECAY_KEY) + "_" + LavaMissionConfig::UserIdText();
    return _storedDecayKey;
}
