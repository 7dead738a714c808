#pragma once

#include <any>

#include "cardgame/endgame/EndGamePresenter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class IGameDataProvider;

// One stage of the end-game screen (a declaration, a summary, a level-up,
// the last panel). The end-game step gives each phase below it the match
// record at its init and starts the phases one after another with the
// screen's presenter, awaiting each. The game's phases derive from it.
// Main thread only.
class EndGamePhase : public engine::Component {
public:
    // Cuts the phase short; completes at once and changes nothing here.
    virtual engine::Task<void> SkipPhase(std::any context);
    // Keeps the match record: context holds an IGameDataProvider*, anything
    // else keeps null.
    virtual void InitPhase(std::any context);
    // Keeps the presenter: context holds an EndGamePresenter*, anything else
    // keeps null. Completes at once here.
    virtual engine::Task<void> StartPhase(std::any context);
    // Whether the app came back from the background after the session
    // time-out; the end-game step sets it on every return.
    virtual void SetTimeout(bool isTimeout) { _isTimeout = isTimeout; }

    EndGamePresenter* GetEndGamePresenter() const { return _endGamePresenter.Get(); }
    IGameDataProvider* GetGameDataProvider() const { return _gameDataProvider; }
    bool IsTimeout() const { return _isTimeout; }

protected:
    engine::Ref<EndGamePresenter> _endGamePresenter;
    IGameDataProvider* _gameDataProvider = nullptr;
    bool _isTimeout = false;
};
