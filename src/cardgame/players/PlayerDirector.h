#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/players/Player.h"
#include "cardgame/records/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Owns the seats of a match: builds one Player per user of the start-game
// record, the signed-in user's seat first and the others by seat number,
// resets them at the end of each round and destroys them with the match.
// Seats are children of the director's object; a seat destroyed by other
// means reads as gone. Main thread only.
class PlayerDirector : public engine::Component, public IPlayerDirector {
public:
    // The seat's template key (the game's seat in a game's match), set in
    // the match template.
    std::string _player;

    // Builds the seats one after another, each awaited as a Core task
    // "newPlayer.InitPlayer". Builds nothing (after one line) without a
    // record ("gamedataprovider or GameData is null", Debug), without users
    // ("No Players found in game data", Error) or without the signed-in
    // user among them ("No Client player found in players data", Error).
    // The record's user list is left ordered (see OrderUsersList). A seat
    // whose set-up fails ends the build with that failure; the seats before
    // it stay.
    engine::Task<void> SetupPlayers(IGameDataProvider* gameDataProvider) override;
    // For each seat in order: focus it, then await its reset as a Core task
    // "player.ResetPlayer()". The last seat keeps the focus.
    engine::Task<void> ResetPlayersEndRound() override;
    // The seat's ReceiveTableObject; nothing for a null seat.
    void ReceiveTableObject(const Card& card, IPlayer* player) override;
    IPlayer* GetPlayerByPosition(int32_t position) override;
    IPlayer* GetClientPlayer() override;
    int32_t GetNumberOfPlayers() override;
    // Each seat's DestroyPlayer, in order; the list ends empty.
    void DestroyPlayers() override;
    // Nothing without seats.
    void TogglePlayerStats(bool isEnable) override;
    void ShowPlayersObject(bool shouldShow) override;

    // The client seat's RevealPlayerDeck(immediate, sorted, not forced);
    // nothing without one.
    virtual void RevealPlayerDeck(bool immediate);
    // Every seat plays its focus animation exactly when its position is
    // focusPlayer's (null: none plays).
    virtual void SetFocusAnimationToPlayer(IPlayer* focusPlayer);

    // Orders the list in place by ascending Position (equal numbers keep
    // their order), then moves the signed-in user's first record to the
    // front, the others keeping their order. False (after the Error line)
    // when the signed-in user is not in the list.
    bool OrderUsersList(std::vector<UserData>& usersData);

    // The live seats, in order.
    std::vector<IPlayer*> Players() const;

protected:
    std::vector<engine::Ref<Player>> _players;
    IGameDataProvider* _gameDataProvider = nullptr;

private:
    engine::Task<void> SetupPlayersBody(IGameDataProvider* gameDataProvider);
    engine::Task<void> ResetPlayersEndRoundBody();
};
