#pragma once

#include <cstdint>

// The kind of an offer item of a purchase offer, read from its action's id:
// a store purchase, an exchange of goods for goods, a rewarded video or a
// bonus claim.
enum class OfferType {
    Purchase = 0,
    Exchange = 1,
    Video = 2,
    Bonus = 3,
};
