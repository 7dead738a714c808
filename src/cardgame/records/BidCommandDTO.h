/*
 * Carries a bid answer as plain values, copied in at construction.
 */
#pragma once

#include <cstdint>

#include "cardgame/records/BidData.h"
#include "cardgame/records/DTO.h"

// The record of a bid answer.
struct BidCommandDTO : DTO {
    // The leading :: is needed because the member BidData hides the type's name here.
    BidCommandDTO(int32_t gameID, int32_t status, int32_t position, ::BidData bidData)
        : BidData(bidData), GameID(gameID), Position(position), Status(status) {}

    ::BidData BidData;
    int32_t GameID = 0;
    int32_t Position = 0;
    int32_t Status = 0;
};
