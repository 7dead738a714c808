/*
 * Gives a failure its text through a switch without a default, so a compiler can warn when a new
 * value has no case here.
 */
#include "purchasing/PurchaseFailure.h"

// The views point at string literals, which live as long as the program, so a caller may keep
// them.
std::string_view PurchaseFailureName(PurchaseFailure failure) {
    switch (failure) {
        case PurchaseFailure::None:
            return "None";
        case PurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailure::UserCancelled:
            return "UserCancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailure::NetworkError:
            return "NetworkError";
        case PurchaseFailure::Unknown:
            return "Unknown";
    }
    // Reached by a number cast to the type that matches no case.
    return "Unknown";
}
