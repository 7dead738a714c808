#pragma once

#include "device/Store.h"

// The store's report of one purchase: a success with the product, or a
// failure with the product and the store's reason code.
struct StorePurchaseResponseModel {
    bool Success = false;
    device::Product PurchasedProduct;
    device::PurchaseFailureReason PurchaseFailureReason = device::PurchaseFailureReason::Unknown;

    explicit StorePurchaseResponseModel(device::Product product)
        : Success(true), PurchasedProduct(std::move(product)) {}
    StorePurchaseResponseModel(device::Product product, device::PurchaseFailureReason reason)
        : PurchasedProduct(std::move(product)), PurchaseFailureReason(reason) {}
};
