/*
 * Carries the booster-bar data of one message as a shared pointer, moved in on construction and
 * not checked for null.
 */
#pragma once

#include <memory>
#include <utility>

#include "cardgame/BoosterBarData.h"
#include "cardgame/DTO.h"

// "B1": the booster-bar status.
struct BoosterBarStatusCommandDTO : DTO {
    explicit BoosterBarStatusCommandDTO(std::shared_ptr<BoosterBarData> barStatusData)
        : BarStatusData(std::move(barStatusData)) {}

    std::shared_ptr<BoosterBarData> BarStatusData;
};
