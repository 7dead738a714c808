#pragma once

#include <cstdint>
#include <memory>

#include "goods/QuarloGoodsList.h"

class IGameDataProvider;
class EndMatchCommandDTO;

// Reads of the match record that several end-game phases share.
class GondelEndGameRecords {
public:
    GondelEndGameRecords() = delete;

    // The "F2" record when the match record is the framework's
    // GameDataProvider holding one, else null.
    static std::shared_ptr<EndMatchCommandDTO> EndMatch(IGameDataProvider* provider);
    // Whether that record says the player levelled up.
    static bool DidLevelUp(IGameDataProvider* provider);
    // The level the player has once the match is over, for the result's
    // panel: the "F2" record's new level after a level-up (the level-up
    // phase writes it into the user model only later), else the user's
    // level; 0 without a user.
    static int32_t LevelAfterMatch(IGameDataProvider* provider);
    // The "G5" payout's rewarded-video list (postMultiplication) or its list
    // before the multiplier, stacked with the match's awarded tokens (won
    // phases, progression, the win-in-a-row tokens) multiplied by
    // multiplicationIndex. Empty without a record.
    static QuarloGoodsList AccumulatedGoods(IGameDataProvider* provider, bool postMultiplication,
                                            int32_t multiplicationIndex);
};
