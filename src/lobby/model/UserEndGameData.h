#pragma once

#include <optional>

#include "goods/QuarloGoodsList.h"

// The goods won in matches since the lobby last showed them: the game adds
// each match's awards, the lobby shows them on its return and clears them.
// Kept per world. Main thread only.
class UserEndGameData {
public:
    UserEndGameData() = delete;

    // Adds every good, stacking goods of the same kind and id.
    static void AccumulateAwardedGoods(const QuarloGoodsList& goodsList);
    // Empties the list (making it when there is none yet).
    static void ClearAwardedGoods();
    // Null until first used.
    static QuarloGoodsList* AwardedGoodsList();
};
