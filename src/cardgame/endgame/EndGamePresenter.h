#pragma once

#include "cardgame/endgame/EndGameModel.h"
#include "cardgame/endgame/EndGameView.h"
#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/records/EndGameResultType.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class IGameDataProvider;

// The framework's contract of the end-game screen's presenter: it keeps the
// client's result, hands it to its view, and takes the player back to the
// lobby. The game's presenter makes the model (InitModel) and shows the
// declaration and the last panel; the end-game phases await those two.
// Main thread only.
class EndGamePresenter : public AbstractPresenter<EndGameModel, EndGameView> {
public:
    // World-scoped, class-wide: a new match was asked for from the screen
    // (the end-game step then clears the screen).
    static engine::Event<>& NewGameRequested();
    // World-scoped, class-wide: raised last by GoToLobbyClicked.
    static engine::Event<>& OnGoToLobbyClicked();

    // Keeps the result and passes it to the view's SetEndGameViewData.
    virtual void SetEndGameData(EndGameResultType endGameResultType);
    EndGameResultType EndGameResultsType() const { return _endGameResultsType; }

    // The game's declaration of the result.
    virtual engine::Task<void> ShowEndGameDeclaration() = 0;
    // The game's last panel (the buttons); context is the match record.
    virtual engine::Task<void> ShowLastPanel(IGameDataProvider* context) = 0;

    // The go-to-lobby button, not awaited. In this order: "Game:QuitButton",
    // all audio stopped, the selection haptic, every wait of the table's task
    // service dropped, the scene "Lobby" requested, OnGoToLobbyClicked.
    virtual void GoToLobbyClicked();
    // The view's SetBonusNotification.
    virtual void SetBonusNotification();
    // The view's SkipPhaseWaiting; the game's phases call it when skipped.
    virtual void SkipRequested();
    // Do nothing here.
    virtual void DisableButtons() {}
    virtual void EnableButtons() {}
    // Completes at once here.
    virtual engine::Task<void> CollectPopUpPrize();

protected:
    // Does nothing.
    void UpdateViewOnModelChanged() override {}

    EndGameResultType _endGameResultsType = EndGameResultType::Win;
};
