#pragma once

#include <cstdint>

// The bid answer's values: the bid taken and the value the client may not
// bid next (-1 for none); both 0 unless the answer supplies them.
struct BidData {
    int32_t Bid = 0;
    int32_t BlockedBid = 0;
};
