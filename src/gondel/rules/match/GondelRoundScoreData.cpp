/*
 * Reads one seat's score by position, in two steps, so that the short form without phase values is
 * accepted too.
 */
#include "gondel/rules/match/GondelRoundScoreData.h"

#include "cardgame/messages/MatchParamReader.h"

using R = MatchParamReader;

GondelRoundScoreData::GondelRoundScoreData(const CompositeParam& seat) {
    const ParamList& p = seat.Params();
    if (p.size() >= 4) {
        Position = R::ParseInt(p, 0);
        RoundNumber = R::ParseInt(p, 1);
        RoundPoints = R::ParseInt(p, 2);
        TotalPoints = R::ParseInt(p, 3);
    }
    // The phase values count only as a group: a seat with 5 or 6 entries gets its first four
    // fields, and the phase fields keep their defaults.
    if (p.size() >= 7) {
        NumberOfPhases = R::ParseInt(p, 4);
        CurrentPhase = R::ParseInt(p, 5);
        PhaseCompleted = R::ParseInt(p, 6) == 1;
    }
}

std::string GondelRoundScoreData::ToString() const {
    using std::to_string;
    return "Position-" + to_string(Position) + " RoundNumber-" + to_string(RoundNumber) +
           " RoundPoints-" + to_string(RoundPoints) + " TotalPoints-" + to_string(TotalPoints) +
           " NumberOfPhases-" + to_string(NumberOfPhases) + " CurrentPhase-" +
           to_string(CurrentPhase);
}
