#pragma once

#include <any>
#include <functional>

#include "cardgame/matchmaking/IMatchMakingPresenter.h"
#include "cardgame/matchmaking/MatchMakingModel.h"
#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/mvp/AbstractView.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

// The framework's base of the matchmaking screen's presenter. The game's
// presenter derives from it, makes the model (InitModel), runs its search
// screen in MatchMakingInit and, once the phase in which the player may still
// cancel is over, runs and awaits OnAwaitCancellationPhaseEnded, which the
// matchmaking step sets to its find-game request. CancelClicked is the cancel
// button's handler. Main thread only.
class GAMEMatchMakingPresenter : public AbstractPresenter<MatchMakingModel, AbstractView>,
                                 public IMatchMakingPresenter {
public:
    // World-scoped, class-wide: the player cancelled the matchmaking.
    static engine::Event<>& OnCancelMatchMaking();
    // World-scoped, class-wide: the game's presenter found the table scene
    // loaded; the table's game-state service starts the match on it.
    static engine::Event<>& StartGameWhenSceneOpen();

    // Set by the matchmaking step; empty until then.
    std::function<engine::Task<void>()> OnAwaitCancellationPhaseEnded;

    // Completes at once in the framework.
    engine::Task<void> MatchMakingInit(const std::any& context) override;
    // In this order: stops all audio, raises OnCancelMatchMaking (whose
    // handlers run while the match's waits still stand), drops every wait of
    // the table's task service, and moves to the scene "Lobby".
    virtual void CancelClicked();
};
