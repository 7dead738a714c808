#pragma once

#include <any>
#include <memory>

#include "cardgame/steps/GameStep.h"
#include "engine/tasks/TaskCompletionSource.h"

class IGameDataProvider;
class IPlayerDirector;
struct UserData;

// The step that seats the players: its start has the player director build
// the seats from the start-game record, copies the signed-in user's coin and
// gem balances from that record into the user model, and then completes the
// players-ready signal (the game's subclass shows the seats after it). While
// reconnecting the start builds nothing and leaves the signal pending; the
// reconnect destroys the seats and builds them again. It comes after the
// load-table step in the match template: the seats sit at the table's
// anchors. Main thread only.
class LoadPlayersGameStep : public GameStep {
public:
    // Keeps the record (null when the context is not one) and its player
    // director.
    void InitStep(IGameDataProvider* context) override;
    // Builds the seats (a General task "_playerDirector.SetupPlayers"), sets
    // the balances and completes the players-ready signal; while
    // reconnecting, nothing. The context is not read.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Destroys the seats and builds them again from the provider's record,
    // then sets the balances; the record given is not read and the signal
    // is not touched.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    // Destroys the seats.
    void DestroyImmediate(const std::any& context) override;

    // The user model's "C" and "G" balances from the signed-in user's own
    // record of the start-game list. Without a client seat, or without that
    // record, one Error line and nothing changed.
    void SetClientBalance();

    // Completed once the seats of the first non-reconnecting start stand.
    engine::Task<void> PlayersReady() const { return _taskCompletionSource.Task(); }
    IPlayerDirector* PlayerDirector() const { return _playerDirector; }

protected:
    IPlayerDirector* _playerDirector = nullptr;
    IGameDataProvider* _gameDataProvider = nullptr;
    engine::TaskCompletionSource<void> _taskCompletionSource;

private:
    engine::Task<void> StartBody();
    engine::Task<void> ReconnectBody();
    const UserData* ClientUserData() const;
};
