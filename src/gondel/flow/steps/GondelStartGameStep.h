#pragma once

#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/steps/StartGameStep.h"

class IGameDataProvider;

// The Gondel start of the game: keeps every "G2" as the match's round data
// (the first one opens the gate) and reports the start of the game; of the
// rounds it reports the first, the round step each later one. On a
// reconnect it rebuilds the game data and the round data from the Gondel
// "G8" record, so that later steps find the same records as in a fresh
// match. It does not release the Game queue that "G2" holds: the round step
// does. Main thread only.
class GondelStartGameStep : public StartGameStep {
public:
    static constexpr const char* FIRST_GAME_FUNNEL_EVENT = "LD:700_Start_game_one";

    // The match data line "GameStart", then the framework's start.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // The framework's (a plain start-game record), then both records from a
    // GondelReconnectCommandDTO and the gate opened; another record logs an
    // Error line and leaves the gate as it was.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    // Every "G2" of the match: round data, gate, analytics, a match data
    // line and the first-game funnel event. Stays subscribed.
    void OnStartGame(std::shared_ptr<DTO> startRoundDTO) override;

private:
    engine::Task<void> ReconnectBody(std::shared_ptr<ReconnectCommandDTO> dto);
};
