#pragma once

#include <cstdint>

namespace EndlessOffers {

// Where an endless offer stands in its chain, as its feature plan's stage
// says: only an Awaiting offer can be redeemed.
enum class OfferState : int32_t {
    Claimed = 0,   // its stage was awarded
    Awaiting = 1,  // its stage is open: the offer on sale now
    Locked = 2,    // its stage comes later
};

}  // namespace EndlessOffers
