#pragma once

#include <any>
#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/steps/GameStep.h"

class GameDataProvider;
class IGameDataProvider;

// The step that waits for the server's first start of a round "G2". Its
// handler is subscribed at the match's initialisation, before any step runs,
// so a "G2" that arrives during matchmaking or the table's set-up is not
// missed; it runs once and keeps the round record in the match record. The
// start stops the music, plays the match music and waits at the gate. Here
// the gate never opens on "G2": the game's step overrides OnStartGame and
// opens it. Destroying the step ends a waiting start. Main thread only.
class StartGameStep : public GameStep {
public:
    // Subscribes OnStartGame to "G2"; keeps the context only when it is the
    // match's GameDataProvider.
    void InitStep(IGameDataProvider* context) override;
    // Allows the booster buttons' entry animations again
    // (InGameBoosterItemView::PrepareForNewGame), then "GameplayMusic" looped
    // after every music was stopped, then the gate
    // (a General task "AwaitGate(IsConditionMet) StartGameStep"). Owned by
    // the component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Unsubscribes OnStartGame.
    void DestroyImmediate(const std::any& context) override;
    // A new start-game record from the reconnect answer (no delay before the
    // first round; the dealer position as the coin flip); the gate is left
    // as it is. Completes at once.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;

    // The "G2" handler: unsubscribes itself and sets the record's round data
    // (null for a record of another kind). The gate stays closed.
    virtual void OnStartGame(std::shared_ptr<DTO> startRoundDTO);

    bool IsReleased() const { return Release; }
    void SetRelease(bool value) { Release = value; }

protected:
    void Destroyed() override;

    GameDataProvider* _gameDataProvider = nullptr;
};
