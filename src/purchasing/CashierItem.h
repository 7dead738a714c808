#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "goods/QuarloGoodsList.h"

class IMSActionValue;

// One package of the shop: its ids (the game's and the store's), its price
// texts as the server gives them (US-dollar price, crossed-out price,
// discount), its badges, the in-app-message action value that buying it
// sends, and its goods. A plain value.
struct CashierItem {
    std::optional<std::string> Id;
    std::optional<std::string> ExternalId;
    std::optional<std::string> Price;
    std::optional<std::string> CrossCost;
    std::optional<std::string> DiscountPercentage;
    int32_t Bonus = 0;
    int32_t PercentageMore = 0;
    bool BestValue = false;
    bool MostPopular = false;
    std::shared_ptr<const IMSActionValue> ImsActionValue;
    QuarloGoodsList GoodsList;

    // "[CashierItem: Id={0}]".
    std::string ToString() const { return "[CashierItem: Id=" + Id.value_or("") + "]"; }
};
