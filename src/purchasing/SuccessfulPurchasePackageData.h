#pragma once

#include <optional>
#include <string>

#include "goods/QuarloGoodsList.h"

// The record of a completed purchase, filled field by field by the purchaser
// and handed to whoever follows purchases (analytics, offers, the shop).
struct SuccessfulPurchasePackageData {
    // The store's ISO currency code, when the store had metadata.
    std::optional<std::string> CurrencyCode;
    // The store's product id.
    std::string ExternalID;
    // The game's own package id.
    std::string InternalID;
    // The store delivered the purchase again and it was restored from the
    // recovery records.
    bool IsRecovery = false;
    // The store's price; 0 when the store has no metadata for the product.
    double LocalizedPrice = 0;
    // The store's localised title, when it had one.
    std::optional<std::string> ProductName;
    // The goods the server granted.
    QuarloGoodsList PurchasedGoods;
    // The store receipt's purchase token.
    std::optional<std::string> Token;
    // The store's transaction id.
    std::string TransactionID;
};
