#pragma once

#include <string>
#include <utility>

#include "gondel/rules/cards/CardsAvailabilityStatusType.h"

// What the player may currently click, and the hint text shown for it.
struct GondelClickableCardsStatusDTO {
    GondelClickableCardsStatusDTO(CardsAvailabilityStatusType status, std::string text)
        : CardsAvailabilityStatus(status), Status(std::move(text)) {}

    // Changes the status only.
    void SetCardsAvailabilityStatus(CardsAvailabilityStatusType status) {
        CardsAvailabilityStatus = status;
    }

    CardsAvailabilityStatusType CardsAvailabilityStatus = CardsAvailabilityStatusType::Available;
    std::string Status;
};
