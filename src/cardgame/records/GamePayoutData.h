#pragma once

#include <cstdint>
#include <string>

#include "goods/QuarloGoodsList.h"
#include "platform/socket/CompositeParam.h"

// What the player receives at the end of a game: the payout after any
// multiplier ([0] of the payout composite) and before it ([1]), both socket
// JSON goods arrays.
//
// The lists are values: a copy of a payout, and a pre-multiplication list
// that falls back to the payout, share nothing with their source, so that
// the end-game phases can adjust their payout without changing what the
// server sent.
class GamePayoutData {
public:
    // The goods type code of experience.
    static constexpr const char* EXP_KEY = "X";

    GamePayoutData() = default;
    // Reads the payout composite. A first array that is not a JSON array is
    // logged and leaves everything empty; a second one that is not falls back
    // to a copy of GoodsList, logged as well. Throws std::out_of_range when a
    // value it has to read is not there.
    explicit GamePayoutData(const CompositeParam& payout);
    // Coins, Exp and a copy of GoodsList; the other two lists stay empty.
    static GamePayoutData CopyOf(const GamePayoutData& other);

    // The quantity of the first coins good of GoodsList, or 0.
    int64_t Coins = 0;
    // The quantity of the last experience item of the payout array, or 0.
    int32_t Exp = 0;
    QuarloGoodsList GoodsList;
    // A second list read from the same array: the payout after
    // multiplication, which the end-game phases may change.
    QuarloGoodsList GoodsListForRv;
    // The payout before any multiplier.
    QuarloGoodsList PreMultiplicationGoodsList;

    // "coins {0} | Exp {1} | goods List {2}".
    std::string ToString() const;
};
