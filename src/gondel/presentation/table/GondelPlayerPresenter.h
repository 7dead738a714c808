#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/players/PlayerPresenter.h"
#include "cardgame/records/Card.h"
#include "cardgame/records/GondelHand.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class BaseCardPresenter;
class CardDeck;
class GondelPlayerModel;
class GondelPlayerView;
namespace engine {
class RectTransform;
}  // namespace engine

// The presenter of one Gondel seat, over a GondelPlayerView and a
// GondelPlayerModel. The Gondel player object forwards every seat request of
// the rules here: the hand's cards (enabling, highlighting, taking them
// out), the opponent's hand size, the round points, the freeze mark, the
// timers, the win-call button and the win and lose clips. The model keeps
// the hand's cards in the order they came; the hand deck keeps what is on
// screen.
//
// The global timer shares the turn timer's per-seat origin, so the end of
// this seat's turn ends it too and leaves the other seat's timers running.
// Operations do nothing (queries answer empty) when the view is not a
// GondelPlayerView. Main thread only.
class GondelPlayerPresenter : public PlayerPresenter {
public:
    // Raised when a seat's win-call button is pressed; per world.
    static engine::Event<>& OnWinButtonPressed();

    // Moves the hand deck under parent, at anchored position zero.
    void SetupDeckPosition(engine::RectTransform* parent);
    // Spreads the hand, sorted when shouldSort, unless a hand card is
    // pressed; immediate or force spreads even then.
    void RevealPlayerDeck(bool immediate, bool shouldSort, bool force);
    // Null or empty: every card disabled. Otherwise exactly the hand's cards
    // among availableCards (never frozen ones) are interactable and lifted,
    // unless a card is pressed; with shouldTint the others are tinted; the
    // sound "PlayableCardHighlight" when a playable card was found.
    void EnableCardsForInteraction(const GondelHand* availableCards, bool shouldTint);
    // Shows the client's hand (hides the opponent's), every card
    // interactable, untinted and lowered.
    void EnableAllCardsForInteraction();
    // Every card not interactable and untinted.
    void DisableCardsForInteraction();
    // Lifts / lowers the hand's cards of that colour; lowers all for "".
    void HighLightDeck(const std::string& trump);
    void UnHighLightDeck(const std::string& trump);
    // The hand's cards in the deck's store order.
    std::vector<BaseCardPresenter*> GetAllCards() const;
    // The hand's cards of that colour in sort order, each made not
    // interactable.
    std::vector<BaseCardPresenter*> GetAllCardsPresentersOfColor(const std::string& color);
    // Takes the card's presenter out of the hand deck and the model's equal
    // card out of the model, and returns the model's card. A card the model
    // does not hold removes nothing from the model (its rule): nullopt.
    // The presenter taken out stays where it is, for the caller.
    std::optional<Card> GetCardFromPlayer(const Card& card);
    // The model's card removed as GetCardFromPlayer does, then the card's
    // presenter taken out of the hand deck and returned (null card: the
    // deck's next card). Null when the deck has no such card.
    BaseCardPresenter* GetCardObjectFromPlayer(const Card* card);
    // Where the card would lie in the sorted hand; the card joins the hand
    // deck's rectangle at that rest place. Two zero vectors without a hand.
    virtual std::pair<engine::Vector3, engine::Vector3> GetObjectSortedPosition(
        BaseCardPresenter* card);
    engine::RectTransform* GetDeckRect() const;
    // Every card shown or hidden; cards added later follow.
    void SetDeckVisibility(bool isVisible);
    bool IsLastCard() const;
    bool IsDeckEmpty() const;
    // The last card in store order / the first in sort order; null for none.
    BaseCardPresenter* GetLastCard() const;
    BaseCardPresenter* GetFirstOrderedCard() const;
    // The Gondel deck's whole deal time; 0 for another deck.
    float GetInitialDeckSpreadTime() const;
    // Blank cards added or surplus cards destroyed until the hand holds size
    // cards, then an immediate unsorted spread (none when it held size). A
    // negative size counts as 0, with a Warn line.
    void SyncOpponentHand(int32_t size);
    // The model's cards as "R5|Y7|"; "" for none.
    std::string GetPlayerHand() const;
    // Stores the points in the model; with shouldUpdateVisuals writes them
    // on the seat.
    void UpdatePlayerDataEndRound(int32_t roundPoints, bool shouldUpdateVisuals);
    // The base reset, then the view's ("VoskPlayerView.ResetEndRound", a
    // General task), then the model's cards emptied.
    engine::Task<void> ResetEndRound() override;
    void FreezePlayer(int32_t freezeTurnsAmount);
    void UnfreezePlayer();
    // show: the momentum cards shown; otherwise destroy: destroyed.
    void HandleMomentumCards(bool show, bool destroy);
    void ShowMomentumCardsAnimation();
    void ReportLastCard();
    // Starts the seat's global timer of totalGlobalTime seconds with
    // remainingGlobalTime left; the ring shows remaining / total at once.
    // A total of 0 or less starts nothing, with a Warn line.
    void PlayerSetGlobalTimer(int32_t remainingGlobalTime, int32_t totalGlobalTime);
    // Hides the global-timer widget; the timer runs on.
    void PlayerFinishGlobalTimer();
    // PlayerFinishGlobalTimer, then the turn ring hidden.
    void CloseTimers();
    void ShowHidePlayerWinButton(bool show);
    void ShowHidePlayerWin(bool didWin);
    // Both avatar buttons interactable or not.
    void TogglePlayerStatsButton(bool isEnable);

    // Bound to the seat template's buttons.
    void WinButtonPressed();
    void OnAvatarButtonClicked();

    // The model as the Gondel one; null when it is another.
    GondelPlayerModel* GondelModel() const;
    GondelPlayerView* GondelView() const;
    int32_t GlobalTimerId() const { return _globalTimerId; }

protected:
    // An empty GondelPlayerModel.
    void InitModel() override;

    int32_t _globalTimerId = 0;

private:
    CardDeck* Deck() const;
    engine::Task<void> ResetEndRoundBody();
    void UpdateGlobalTimer(float value);
    void OnGlobalTimerDone();
};
