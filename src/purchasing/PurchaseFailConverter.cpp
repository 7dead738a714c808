/*
 * Turns a store code into a failure by adding one: 6 gives DuplicateTransaction.
 */
#include "purchasing/PurchaseFailConverter.h"

PurchaseFailure PurchaseFailConverter::Convert(int32_t storeCode) {
    if (storeCode >= 0 && storeCode <= 6)
        return static_cast<PurchaseFailure>(storeCode + 1);
    return PurchaseFailure::Unknown;
}
