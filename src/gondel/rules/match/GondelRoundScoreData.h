#pragma once

#include <cstdint>
#include <string>

#include "platform/socket/CompositeParam.h"

// One seat's score at the end of a round ("G4" [2][k]): with at least 4
// entries the position, round, round points and total points; with at least
// 7 also the number of phases, the current phase and whether a phase was
// completed ([6] is 1). Fewer entries leave the fields 0 and false. Every
// number is required; one that is not a number throws, as MatchParamReader
// does.
struct GondelRoundScoreData {
    GondelRoundScoreData() = default;
    explicit GondelRoundScoreData(const CompositeParam& seat);

    int32_t CurrentPhase = 0;
    int32_t NumberOfPhases = 0;
    bool PhaseCompleted = false;
    int32_t Position = 0;
    int32_t RoundNumber = 0;
    int32_t RoundPoints = 0;
    int32_t TotalPoints = 0;

    // "Position-{0} RoundNumber-{1} RoundPoints-{2} TotalPoints-{3}
    // NumberOfPhases-{4} CurrentPhase-{5}".
    std::string ToString() const;
};
