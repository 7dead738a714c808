#pragma once

#include "cardgame/endgame/EndGamePhase.h"

class IGameDataProvider;

// The rewards summary stage: the base phase, whose start and skip complete
// at once.
class EndGameRewardSummaryPhase : public EndGamePhase {
protected:
    // Kept for the summary's layout; nothing sets it.
    IGameDataProvider* _dataProvider = nullptr;
};
