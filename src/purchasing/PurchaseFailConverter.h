#pragma once

#include <cstdint>

#include "purchasing/PurchaseFailure.h"

// The store's failure reason as the game's: store codes 0 to 6 are the
// failure of the same name (one higher); 7 and any other code are Unknown.
class PurchaseFailConverter {
public:
    PurchaseFailConverter() = delete;

    static PurchaseFailure Convert(int32_t storeCode);
};
