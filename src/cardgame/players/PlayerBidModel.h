#pragma once

#include "cardgame/mvp/AbstractModel.h"
#include "engine/core/Ref.h"

#include "cardgame/players/IPlayer.h"

// The model of a seat's bid: the bidding seat (held weakly), or null.
class PlayerBidModel : public AbstractModel {
public:
    engine::Ref<IPlayer> CurrentPlayer;
};
