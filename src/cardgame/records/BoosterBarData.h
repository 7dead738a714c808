#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/records/BoosterActivationType.h"
#include "cardgame/records/DTO.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"

// The booster bar (super cube) of a player, from "B1".
struct BoosterBarData : DTO {
    BoosterBarData(int32_t gameId, int32_t position, int32_t goodBalance, int32_t numStages,
                   int32_t currentStage, int32_t stageDelta, std::string generatedBooster,
                   int32_t momentumLevel, int64_t duration, BoosterActivationType boosterType,
                   int64_t boosterCost, QuarloGoodsList directExchangeCost)
        : GameId(gameId),
          Position(position),
          GoodBalance(goodBalance),
          NumStages(numStages),
          CurrentStage(currentStage),
          StageDelta(stageDelta),
          GeneratedBooster(std::move(generatedBooster)),
          MomentumLevel(momentumLevel),
          Duration(duration),
          BoosterType(boosterType),
          BoosterCost(boosterCost),
          BoosterDirectExchangeCostByList(std::move(directExchangeCost)) {}

    int32_t GameId = 0;
    int32_t Position = 0;
    // Charges held in the inventory.
    int32_t GoodBalance = 0;
    int32_t NumStages = 0;
    int32_t CurrentStage = 0;
    int32_t StageDelta = 0;
    // The booster card the bar produced; empty when none.
    std::string GeneratedBooster;
    int32_t MomentumLevel = 0;
    // Seconds left of a time-limited charge; 0 or less when there is none.
    int64_t Duration = 0;
    BoosterActivationType BoosterType = BoosterActivationType::Overlay;
    int64_t BoosterCost = 0;
    QuarloGoodsList BoosterDirectExchangeCostByList;

    // Some stage is filled and every stage is.
    bool IsBoosterBarFull() const { return CurrentStage != 0 && CurrentStage >= NumStages; }
    // The first good of the direct-exchange price, or null; the list keeps it.
    const QuarloGood* GetDirectExchangeGood() const {
        return BoosterDirectExchangeCostByList.Goods.empty()
                   ? nullptr
                   : BoosterDirectExchangeCostByList.Goods.front().get();
    }
};
