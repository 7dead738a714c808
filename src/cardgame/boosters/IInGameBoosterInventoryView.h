#pragma once

#include <memory>

#include "cardgame/records/InGameBoosterData.h"
#include "goods/QuarloGoodsList.h"

// The stock display of one in-game booster button: how many of that booster
// the player holds, and what a tap on an empty stock offers (an exchange or
// a purchase). The framework never links the game's lobby room: the button
// finds this interface on its display's object and calls it; the game's
// inventory view implements it. Main thread only.
class IInGameBoosterInventoryView {
public:
    virtual ~IInGameBoosterInventoryView() = default;

    // Every time the button receives its booster's record. The record is
    // shared with the button: a display that changes its balance changes
    // the button's too. Never null.
    virtual void SetInventory(std::shared_ptr<InGameBoosterData> inGameBoosterData) = 0;
    // The button was tapped with a balance below 1 (or the insufficient
    // state was asked for).
    virtual void InsufficientClick() = 0;
    // Goods were added to the player; the display picks its booster's.
    virtual void OnGoodsUpdate(const QuarloGoodsList& goods) = 0;
};
