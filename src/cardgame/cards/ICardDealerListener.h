#pragma once

#include "cardgame/records/Card.h"

class IPlayer;

// Receives each card the dealing hands out.
class ICardDealerListener {
public:
    virtual ~ICardDealerListener() = default;

    virtual void ReceiveCard(const Card& card, IPlayer* player) = 0;
};
