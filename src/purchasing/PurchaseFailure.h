#pragma once

#include <cstdint>
#include <string_view>

// Why a purchase ended without goods. None goes with every success; the
// value names travel in analytics event names ("Purchase:Failed:UserCancelled").
enum class PurchaseFailure : int32_t {
    None = 0,
    PurchasingUnavailable = 1,
    ExistingPurchasePending = 2,
    ProductUnavailable = 3,
    SignatureInvalid = 4,
    UserCancelled = 5,
    PaymentDeclined = 6,
    DuplicateTransaction = 7,
    NetworkError = 8,
    Unknown = 9,
};

// The value's name, as above; "Unknown" for a number outside the list.
std::string_view PurchaseFailureName(PurchaseFailure failure);
