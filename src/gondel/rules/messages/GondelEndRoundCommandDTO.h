#pragma once

#include <utility>
#include <vector>

#include "cardgame/records/EndRoundCommandDTO.h"
#include "gondel/rules/match/GondelRoundScoreData.h"

// The Gondel end of a round "G4": the framework's fields plus one score per
// seat, in the order of the message.
struct GondelEndRoundCommandDTO : EndRoundCommandDTO {
    GondelEndRoundCommandDTO(const EndRoundCommandDTO& base,
                             std::vector<GondelRoundScoreData> roundScoreData)
        : EndRoundCommandDTO(base), RoundScoreData(std::move(roundScoreData)) {}

    std::vector<GondelRoundScoreData> RoundScoreData;
};
