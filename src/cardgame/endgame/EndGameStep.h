#pragma once

#include <any>
#include <memory>
#include <vector>

#include "cardgame/records/DTO.h"
#include "cardgame/records/EndGameResultType.h"
#include "cardgame/steps/GameStep.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"

class EndGamePhase;
class EndGamePresenter;
class IGameDataProvider;

namespace engine {
class GameObject;
}

// The match step after the rounds: it works out the client's result from
// the end-of-game record, closes every popup, shows the end-game screen
// under the table's default canvas, sends the end-of-game analytics, hands
// the result to the screen's presenter and plays the end-game phases below
// its object one after another. It has no gate: its start ends with the
// last phase. From its init on it keeps the end-of-match record ("F2") in
// the match record; while the end game runs it tells every phase whether a
// return from the background came after the session time-out.
//
// The screen stays after the start until the match's objects go, or until
// the presenter class raises NewGameRequested (ClearEndGameMVP). Any error
// inside the start (a screen without a presenter, a failing phase) ends the
// start with that error; the phases after it are not played. Main thread
// only.
class EndGameStep : public GameStep {
public:
    // The end-game screen's template, set in the step's template.
    engine::AssetRef<engine::Template> _endGame;

    // Keeps the record, builds and initialises the phases, subscribes to
    // the end-of-match record.
    void InitStep(IGameDataProvider* context) override;
    // The start described above; the context is not read. Owned by the
    // component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;

    // The EndGamePhase components on the step's object and below it, active
    // ones only, in hierarchy order, each given context by InitPhase.
    void InitPhases(IGameDataProvider* context);
    // The client's result from the record, written into its end-game record
    // when there is one.
    void SetEndGameResultType();
    // The screen made from the template under the default canvas, or null
    // (after a Debug line) when the template does not load.
    engine::Task<engine::GameObject*> GetEndGameTemplate();
    // The first active EndGamePresenter of the screen, given the result and
    // with ClearEndGameMVP subscribed to NewGameRequested. A screen without
    // one ends with std::runtime_error.
    virtual engine::Task<EndGamePresenter*> SetUpEndGamePresenter();
    // Starts each phase with the presenter, each after the previous ended.
    virtual engine::Task<void> PlayEndGamePhases(EndGamePresenter* endGamePresenter);
    // _endGame here.
    virtual engine::AssetRef<engine::Template>& GetEndGameViewAssetReference();

    // "F2": kept as the record's EndMatchData when the record is a
    // GameDataProvider; anything else is ignored.
    void EndMatchCommandArrived(std::shared_ptr<DTO> dto);
    // The background controller's return: SetTimeout(timeout) on every phase.
    void ReturnFromBackground(bool timeout, engine::Duration timeSpan);
    // Not awaited: drops its NewGameRequested and "F2" subscriptions,
    // releases the template and destroys the screen.
    void ClearEndGameMVP();

    EndGameResultType PlayerEndGameResultType() const { return _playerEndGameResultType; }
    engine::GameObject* EndGameMvp() const { return _endGameMvp.Get(); }
    const std::vector<engine::Ref<EndGamePhase>>& EndGamePhases() const { return _endGamePhases; }

protected:
    void Destroyed() override;

    std::vector<engine::Ref<EndGamePhase>> _endGamePhases;
    IGameDataProvider* _gameDataProvider = nullptr;
    EndGameResultType _playerEndGameResultType = EndGameResultType::Win;
    engine::Ref<engine::GameObject> _endGameMvp;

private:
    engine::Task<void> StartBody();
    engine::Task<engine::GameObject*> GetEndGameTemplateBody();
    engine::Task<EndGamePresenter*> SetUpEndGamePresenterBody();
    engine::Task<void> PlayEndGamePhasesBody(EndGamePresenter* endGamePresenter);
    engine::Task<void> ClearEndGameMVPBody();
};
