#pragma once

#include <memory>

#include "cardgame/players/LoadPlayersGameStep.h"

class IGameDataProvider;

// The Gondel seats: the framework builds them from "G1"; this step shows
// them only once the matchmaking screen ended its players-found animation
// (GondelMatchMakingPresenter::OnMatchMakingEnded) and the seats stand. A
// table opened without that screen (the offline demo lobby loads the table
// scene by itself) shows them when the matchmaking step is done instead,
// since no reveal will come. A reconnect before that leaves the seats to the
// framework's reconnect and stops listening. Main thread only.
class GondelLoadPlayersGameStep : public LoadPlayersGameStep {
public:
    // The framework's, then ShowPlayers on the end of matchmaking.
    void InitStep(IGameDataProvider* context) override;
    // Stops listening for the end of matchmaking, then the framework's.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;

    // Stops listening, waits for the seats to stand and shows them; not
    // awaited.
    void ShowPlayers();

protected:
    void Destroyed() override;

private:
    // The matchmaking step's done: ShowPlayers when no "MatchMaking" scene
    // is there to reveal the players; else the screen's end does it.
    void MatchmakingStepDone();
    void StopListening();
    engine::Task<void> ShowPlayersBody();
};
