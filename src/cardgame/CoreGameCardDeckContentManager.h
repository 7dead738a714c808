#pragma once

#include <vector>

#include "cardgame/CardModel.h"
#include "cardgame/CoreGameContentManager.h"

// The content asset of a card deck: its cards.
class CoreGameCardDeckContentManager : public CoreGameContentManager {
public:
    std::vector<CardModel> Cards;
};
