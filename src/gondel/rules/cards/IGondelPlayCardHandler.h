#pragma once

#include <memory>

#include "cardgame/cards/IPlayCardHandler.h"
#include "engine/tasks/Task.h"

struct GondelPlayCardCommandDTO;
class IGondelPlayCard;
class IPlayer;

// A Gondel side's handling of plays, with the extra play the server grants.
class IGondelPlayCardHandler : public IPlayCardHandler {
public:
    // Sets up the same player's next play of the turn; true when it did.
    virtual engine::Task<bool> AllowExtraCardPlay(
        std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, bool resetsAccumulated,
        IGondelPlayCard* playCard, IPlayer* player) = 0;
};
