#pragma once

#include "cardgame/AbstractModel.h"

class IPlayer;

// The model of a seat's bid: the bidding seat (not owned), or null.
class PlayerBidModel : public AbstractModel {
public:
    IPlayer* CurrentPlayer = nullptr;
};
