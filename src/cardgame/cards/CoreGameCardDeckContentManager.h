#pragma once

#include <vector>

#include "cardgame/cards/CardModel.h"
#include "cardgame/services/CoreGameContentManager.h"

// The content asset of a card deck: its cards.
class CoreGameCardDeckContentManager : public CoreGameContentManager {
public:
    std::vector<CardModel> Cards;
};
