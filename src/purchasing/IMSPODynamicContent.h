#pragma once

#include <cstdint>
#include <optional>

#include "goods/QuarloGoodsList.h"

// What a purchase offer sells and for how much, as its zone's dynamic
// content gives it: the goods, the goods paid in an exchange (none when the
// offer is bought in the store), the price, the "percent more" badge, the
// crossed-out price and the discount. A plain value.
struct IMSPODynamicContent {
    QuarloGoodsList Goods;
    std::optional<QuarloGoodsList> GoodsCost;
    double Cost = 0;
    int32_t PercentageMore = 0;
    double CrossCost = 0;
    int32_t DiscountPercentage = 0;
};
