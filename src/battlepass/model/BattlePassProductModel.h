#pragma once

#include <cstdint>
#include <string>

// A store product of the battle pass: which tier it unlocks, its price text
// and the two ids the purchaser maps. A plain value.
class BattlePassProductModel {
public:
    // The store's product id.
    std::string ExternalProductID;
    // The tier the product unlocks.
    int32_t Order = 0;
    // The price text.
    std::string Price;
    // The platform's package id.
    std::string ProductID;
};
