#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/players/Player.h"
#include "cardgame/records/Card.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class GondelPlayerPresenter;

// The player object of one Gondel seat: the framework's seat with every
// request of the turn, play-card, deal and end-round steps forwarded to the
// seat's GondelPlayerPresenter, which owns the hand and the seat's model.
// It keeps no game state of its own.
//
// A seat whose presenter is missing or is not a Gondel presenter never
// fails: queries answer false, null, 0, "" or empty lists, commands do
// nothing, and the members that say so log an Error line. Main thread only.
class GondelPlayer : public Player {
public:
    // Raised when the client's hand has been moved in front of the other
    // table objects; per world.
    static engine::Event<>& OnClientDeckSiblingChanged();

    // Never shows the play marker: the base set-up (a General task), the
    // hand hidden, and for the seat of index 0 the hand moved under the
    // table's client-hand anchor, made the anchor's parent's last child.
    engine::Task<void> InitPlayer(IGameDataProvider* context, int32_t index,
                                  UserData userData) override;
    // The card to the seat's view (created from the card template) and then
    // to its model.
    void ReceiveTableObject(const Card& card) override;
    void ReceiveTableObject(BaseCardPresenter* card) override;
    // Takes that card out of the model and its presenter out of the hand;
    // null (both left as they were) when the hand does not hold it.
    BaseCardPresenter* UseTableObject(const Card& card) override;
    // The model's last card and the hand's next card; null for none.
    BaseCardPresenter* UseTableObject() override;
    void RevealPlayerDeck(bool immediate, bool shouldSort, bool force) override;
    // On the client's seat: the hand shown and every card revealed at once;
    // ends when the last card's reveal has ("Reveal Card Animation", an
    // Animation task). Completes at once on an opponent's seat.
    engine::Task<void> AnimateCardReveal() override;
    // A Gondel start-turn record (as std::shared_ptr of the framework's or
    // the Gondel record): its playable cards, tinted. A GondelHand: those
    // cards, tinted. Anything else: every card enabled.
    void EnablePlayableDeck(const std::any& context) override;
    void DisablePlayableDeck() override;
    // The base reset ("base.ResetPlayer()", General), then the hand hidden.
    engine::Task<void> ResetPlayer() override;
    engine::RectTransform* GetDeckRect() override;
    void PlayerStartTurn(bool isPlayerTurn, float playerTurnTimer, float remainingGlobalTimer,
                         float remainingTurnTime) override;
    // The base presenter's end of turn: the seat's timers destroyed.
    void PlayerEndTurn() override;
    bool IsLastObject() override;
    BaseCardPresenter* GetLastObject() override;
    BaseCardPresenter* GetFirstOrderedObject() override;
    // Where the card would lie in the sorted hand; two zero vectors for no
    // card or without a Gondel presenter.
    std::pair<engine::Vector3, engine::Vector3> GetObjectSortedPosition(
        BaseCardPresenter* cardObject) override;
    void TogglePlayerStatsButton(bool isEnable) override;
    void SyncOpponentHandSize(int32_t size) override;
    std::string GetPlayerHand() override;

    void EnableAllCardsInPlayableDeck();
    bool IsDeckEmpty();
    // The hand's card presenters in the deck's store order.
    std::vector<BaseCardPresenter*> GetAllCardsFromPlayer();
    // The distinct cards of the hand, in store order (equal type and value
    // kept once).
    std::vector<Card> GetAllCardTypesFromPlayer();
    // The hand's cards of that colour in sort order, made non-interactive.
    std::vector<BaseCardPresenter*> GetAllCardsPresentersOfColorFromPlayer(
        const std::string& color);
    void SetDeckVisibility(bool isVisible);
    void HighlightCards(const std::string& trump);
    void UnHighlightCards(const std::string& trump);
    void FreezePlayer(int32_t freezeTurnsAmount);
    void UnfreezePlayer();
    void ShowHidePlayerWinButton(bool show);
    void ShowPlayerWin(bool didWin);
    void ReportLastCard();
    void PlayerSetGlobalTimer(int32_t remainingGlobalTime, int32_t totalGlobalTime);
    void PlayerFinishGlobalTimer();
    void ClosePlayerTimers();
    void HandleMomentumCards(bool show, bool destroy);
    void PlayShowCardsAnimation();
    float GetInitialDeckSpreadTime();
    void PointsPlayerUpdate(bool shouldUpdateVisuals, int32_t roundPoints);

    // The seat's presenter when it is a Gondel one, else null.
    GondelPlayerPresenter* GondelPresenter() const;

private:
    engine::Task<void> InitPlayerBody(IGameDataProvider* context, int32_t index, UserData userData);
    engine::Task<void> AnimateCardRevealBody();
    engine::Task<void> ResetPlayerBody();
};
