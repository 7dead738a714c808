#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/players/CorePlayerModel.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/PlayerView.h"
#include "cardgame/records/UserData.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class RectTransform;
}

// The presenter of one seat: it sets up the seat's avatar, runs the seat's
// turn timer in the table's timer service and forwards the seat's focus,
// alpha and hand operations to the seat view. Each seat's timers have an
// origin of their own (the presenter's class name and the seat's position),
// so ending one seat's turn leaves the other seats' timers running. Main
// thread only.
class PlayerPresenter : public AbstractPresenter<CorePlayerModel, PlayerView> {
public:
    // For the game's seat presenter; the base never raises it.
    engine::Event<> OnAvatarButtonClickedEvent;

    // The view's InitializeView with isClientPlayer.
    void InitView(bool isClientPlayer);
    // Marks the model's client flag, keeps the seat's position for the
    // timer origin, then the view's SetupAvatar.
    virtual void SetupAvatar(const UserData& userData, bool isClientPlayer, bool shouldShowPlayGo);
    // The view's UpdateView / the model's UpdateData with the object.
    virtual void UpdatePlayerView(const std::any& obj);
    virtual void UpdatePlayerModel(const std::any& obj);
    // The Debug line "ResetPlayer"; completes at once.
    virtual engine::Task<void> ResetEndRound();
    // Keeps the match time left; on this player's turn starts the turn
    // timer (times in whole seconds), otherwise closes the ring; then the
    // view's focus animation.
    virtual void PlayerTurnStart(bool isThisPlayersTurn, float playerTurnTimer,
                                 float remainingGlobalTime, float remainingTurnTime);
    // Ends this seat's timers, then destroys the view, the model's data and
    // this presenter's object.
    virtual void DestroyPresenter();

    // Requests, stores and starts a timer of playerTurnTime seconds with
    // remainingTurnTime left, and shows the ring. Nothing without a timer
    // service.
    void StartTurnTimer(int32_t playerTurnTime, int32_t remainingTurnTime);
    // The ring's fill: the fraction of the turn left.
    void UpdateTurnTimer(float value);
    // Stops the turn timer and hides the ring.
    void OnTimerDone();
    void PauseResumePlayerTurnTimer(bool shouldPause);
    // Ends this seat's timers without their done callback; the rings full.
    void PlayerTurnEnded();
    engine::RectTransform* GetPlayerPositionOnBoard() const;
    void ChangePlayerAlpha(bool shouldShowPlayer, bool shouldAnimate);
    void PlayPlayerFocusAnimation(bool isThisPlayersTurn);
    void ResetObjectsDragAndUnderPointerDown();
    void SetCardsGesturesFlags(AvailableCardGesturesFlag availableCardGestures);

    // The origin of this seat's timers.
    std::string TimerOrigin() const;
    int32_t TimerId() const { return _timerId; }
    int32_t GlobalTimeLeft() const { return _globalTimeLeft; }

protected:
    void InitModel() override;
    // Not supported: throws std::logic_error.
    void UpdateViewOnModelChanged() override;

    int32_t _globalTimeLeft = 0;
    int32_t _timerId = 0;

private:
    // The seat's position, from the avatar set-up.
    int32_t m_position = 0;
};
