/*
 * Wraps the booster-bar data as a record of its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "cardgame/records/BoosterBarData.h"
#include "cardgame/records/DTO.h"

// "B1": the booster-bar status.
struct BoosterBarStatusCommandDTO : DTO {
    explicit BoosterBarStatusCommandDTO(std::shared_ptr<BoosterBarData> barStatusData)
        : BarStatusData(std::move(barStatusData)) {}

    // Shared, not copied: a change made through one holder is seen by the others.
    std::shared_ptr<BoosterBarData> BarStatusData;
};
