#pragma once

#include <cstdint>

#include "cardgame/records/Card.h"
#include "engine/tasks/Task.h"

class IGameDataProvider;
class IPlayer;

// What steps, turns and the card logic see of the set of seats of a match.
// Seats it hands out are its own; they live until DestroyPlayers.
class IPlayerDirector {
public:
    virtual ~IPlayerDirector() = default;

    // Builds the seats from the provider's start-game record, client first.
    virtual engine::Task<void> SetupPlayers(IGameDataProvider* gameDataProvider) = 0;
    virtual engine::Task<void> ResetPlayersEndRound() = 0;
    // Hands a dealt or drawn card to the seat.
    virtual void ReceiveTableObject(const Card& card, IPlayer* player) = 0;
    // The first seat with that server position, or null.
    virtual IPlayer* GetPlayerByPosition(int32_t position) = 0;
    // The signed-in user's seat, or null.
    virtual IPlayer* GetClientPlayer() = 0;
    virtual int32_t GetNumberOfPlayers() = 0;
    virtual void DestroyPlayers() = 0;
    virtual void TogglePlayerStats(bool isEnable) = 0;
    virtual void ShowPlayersObject(bool shouldShow) = 0;
};
