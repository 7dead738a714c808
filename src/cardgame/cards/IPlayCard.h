#pragma once

#include "cardgame/records/Card.h"
#include "engine/tasks/Task.h"

class IPlayer;
class ITurn;

// What the play-card handlers and the game's cards see of the play-card
// logic of a turn.
class IPlayCard {
public:
    virtual ~IPlayCard() = default;

    // The turn that started the running play, or null before the first.
    virtual ITurn* CurrentTurn() const = 0;
    // Plays the client's last card without a touch; true when it did.
    virtual engine::Task<bool> TryLastCard(IPlayer* player) = 0;
    // Sends the play of card to the server.
    virtual void CallPlayCardCommand(const Card& card, bool shouldReleaseQueue) = 0;
};
