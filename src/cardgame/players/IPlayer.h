#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <utility>

#include "cardgame/records/Card.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"

class BaseCardPresenter;
namespace engine {
class RectTransform;
}  // namespace engine

// The card gestures a seat allows, as flags.
enum class AvailableCardGesturesFlag : int32_t {
    None = 0,
    Click = 1,
    Drag = 2,
    Highlight = 4,
};

// What steps, turns and the card logic see of one seat of a match. The seat
// components of the table implement it; the director that made them owns
// them for the match.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    // Gives the seat a table object: a dealt or drawn card, or its presenter.
    virtual void ReceiveTableObject(const Card& card) = 0;
    virtual void ReceiveTableObject(BaseCardPresenter* card) = 0;
    // Takes that card (or the seat's next object) out of the seat; null when
    // there is none.
    virtual BaseCardPresenter* UseTableObject(const Card& card) = 0;
    virtual BaseCardPresenter* UseTableObject() = 0;
    virtual void RevealPlayerDeck(bool immediate, bool shouldSort, bool force) = 0;
    virtual engine::Task<void> AnimateCardReveal() = 0;
    virtual bool IsClient() const = 0;
    // The seat number from the server.
    virtual int32_t GetPosition() const = 0;
    // Lets the user play from the hand; the context is the game's (its
    // playable cards).
    virtual void EnablePlayableDeck(const std::any& context) = 0;
    virtual void DisablePlayableDeck() = 0;
    // The end-of-round reset of the seat.
    virtual engine::Task<void> ResetPlayer() = 0;
    virtual engine::RectTransform* GetDeckRect() = 0;
    virtual void DestroyPlayer() = 0;
    // Timers in seconds.
    virtual void PlayerStartTurn(bool isPlayerTurn, float playerTurnTimer,
                                 float remainingGlobalTimer, float remainingTurnTime) = 0;
    virtual void PlayerEndTurn() = 0;
    // The hand holds exactly one object, and that object (or null).
    virtual bool IsLastObject() = 0;
    virtual BaseCardPresenter* GetLastObject() = 0;
    // Where the object would go in the sorted hand: position and rotation.
    virtual std::pair<engine::Vector3, engine::Vector3> GetObjectSortedPosition(
        BaseCardPresenter* cardObject) = 0;
    virtual void TogglePlayerStatsButton(bool isEnable) = 0;
    virtual void PlayPlayerFocusAnimation(bool isPlaying) = 0;
    // Shows or fades the seat.
    virtual void ShowPlayerObject(bool shouldShow, bool shouldAnimate) = 0;
    virtual void PauseResumePlayerTimer(bool shouldPause) = 0;
    virtual void ResetObjectsDragAndUnderPointerDown() = 0;
    virtual void SetCardsAvailableGestures(AvailableCardGesturesFlag availableCardGestures) = 0;
    virtual void SyncOpponentHandSize(int32_t size) = 0;
    // The hand as text.
    virtual std::string GetPlayerHand() = 0;
};
