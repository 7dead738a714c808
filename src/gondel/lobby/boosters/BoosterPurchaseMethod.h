#pragma once

#include <cstdint>

// How a player without a super cube gets one when the ring is full.
enum class BoosterPurchaseMethod : int32_t {
    None = 0,
    // The in-app-message action of the inventory's zone: an offer.
    IMS_DEFAULT = 1,
    // One super cube bought with coins or gems at the table.
    DirectExchange = 2,
    // A rewarded video.
    IMS_RV = 3,
};
