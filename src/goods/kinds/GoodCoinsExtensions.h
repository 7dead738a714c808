#pragma once

#include <cstdint>

class QuarloGoodsList;

// Coin amounts of goods lists (a table's buy-in, a prize).
class GoodCoinsExtensions {
public:
    GoodCoinsExtensions() = delete;

    // The quantity of the list's first good whose class is exactly
    // GoodCoins, or 0 when it holds none.
    static int64_t GetGoodsCoinsValue(const QuarloGoodsList& goods);
};
