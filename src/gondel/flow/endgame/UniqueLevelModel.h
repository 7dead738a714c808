#pragma once

#include <cstdint>
#include <string>

#include "gondel/flow/endgame/UniqueLevels.h"
#include "goods/QuarloGoodsList.h"

class QuarloGood;

// The unique level of a lobby table as the server chose it: difficulty,
// reward multiplier, stars and the entry cost of the next match. A plain
// record; the controller replaces it as a whole on every accepted answer.
class UniqueLevelModel {
public:
    UniqueLevels Level = UniqueLevels::NORMAL;
    // The table's reward multiplier ("mpr").
    int32_t Multiplier = 0;
    // "strs".
    int32_t Stars = 0;
    // The entry cost; empty when the server sent none.
    QuarloGoodsList BuyInQuarloGoodsList;

    // The first good of the buy-in list, owned by the model; null with an
    // Error line when the list is empty.
    const QuarloGood* GetBuyInGood() const;

    // "[UniqueLevelModel: Level HARD, Multiplier: 3, Stars: 2]".
    std::string ToString() const;
};
