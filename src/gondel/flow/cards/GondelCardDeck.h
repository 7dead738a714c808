#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cardgame/cards/CardDeck.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Text.h"

class GondelCardPresenter;

// The Gondel fan of one seat: the client's hand, the opponent's hand, or
// another pile, on the framework deck's arc. It adds the hand's order by
// colour letter and then value, the deal of the first spread (cards fly from
// the deck's origin and a client card turns face up halfway), a 200 ms input
// lock after every animated spread, browsing (a press in a crowded client
// hand fans the pressed card's neighbours apart and pushes the rest away),
// an idle cycle that lifts the playable cards and collapses a browse, and
// the opponent's card count drawn on the opponent's first card.
//
// The counter label must not be a child of the deck's own object (the
// framework's ClearDeck destroys every child); the hand-deck templates put
// it beside the deck, after it, at the deck's origin. Frozen cards are never
// offered as playable nor taken by a take that names no card while another
// card is free. Main thread only.
class GondelCardDeck : public CardDeck {
public:
    static constexpr const char* CARD_REVEAL_SOUND = "Deal_5_Card Reveal";

    // Set in the template.
    // The deal of the first spread: each card's flight and its curve (the
    // tween library's default ease for a curve without keys).
    float _animationDuration = 0.5f;
    // Added to the flight for the seat's wait on the whole deal.
    float _animationDelay = 0;
    engine::AnimationCurve _animationCurve;
    engine::Ref<engine::Text> _opponentCardCounter;
    // Seconds between idle lifts of the playable cards (0: no idle cycle),
    // and the wait after a browse collapses.
    float _resetDeckIdleTime = 0;
    float _resetDeckReHighlightDelay = 0;
    // The values within one colour, in fan order.
    std::vector<std::string> _colorSortingRule;
    // Browsing works only with more cards than this.
    int32_t _cardCountBrowsingThreshold = 0;

    using CardDeck::GetObject;
    using CardDeck::SortCards;

    // The framework's, then the counter follows.
    BaseCardPresenter* GetCard() override;
    // Ignores the given filter: a card object finds its own presenter (null
    // when the deck lacks it); anything else takes the first card that is
    // not frozen, else the first card.
    BaseCardPresenter* GetObject(const std::any& obj, const Filter& filter = {}) override;
    // The framework's list without frozen cards.
    std::vector<BaseCardPresenter*> GetAllPlayableCards(
        const std::vector<::Card>& playableCards) override;
    BaseCardPresenter* GetObject(const Filter& filter) override;
    // Every card static, the framework's spread, then the cards free again:
    // at once for an immediate spread, 200 ms of game time later otherwise
    // (a Delay task "cards spread lock delay"; each spread frees the cards
    // at its own time, also when a later one started meanwhile).
    void SpreadDeck(bool immediate, bool shouldOrder) override;
    // Stops the idle cycle and empties the counter, then the framework's.
    void ClearDeck() override;
    // A client hand with both rules: by colour in _sortingRule's order and
    // within a colour by value in _colorSortingRule's order; a card whose
    // colour or value the rules do not name follows in the incoming order
    // (one Warn per such letter or value and deck); an entry given twice
    // places its cards once. Other decks and empty rules: the framework's.
    void SortCards(const Presenters& allCardsToSort, Presenters& sorted) override;
    void ImmediateSpread(engine::RectTransform* cardRect, int32_t cardIndex, engine::Vector2 endPos,
                         engine::Vector3 cardAngle) override;
    // The counter above the cards; the first spread starts the idle cycle.
    void OnFinishSpread() override;
    // The deal on the first spread, the framework's move after it.
    void AnimateCard(BaseCardPresenter* card, int32_t cardIndex, engine::Vector2 endPos,
                     engine::Vector3 cardAngle, int32_t totalCards) override;

    // The static (non-interactive) state of every Gondel card of the deck.
    void EnableDisableCardsInteraction(bool isStatic);
    // The whole deal: _animationDuration plus _animationDelay.
    float GetDeckSpreadTime() const { return _animationDuration + _animationDelay; }
    // One frame of the idle cycle (the deck's update calls it).
    void HandleIdleDeck();
    // Seconds left to the next idle step; 0 when stopped.
    float IdleTimer() const { return _idleTimer; }

    // Whether the presenter is a Gondel card whose freeze overlay is not
    // frozen (a card without an overlay is not frozen).
    static bool IsFreeCard(BaseCardPresenter* presenter);

protected:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    void OnCardPointerDown(BaseCardPresenter* card);
    void OnDragStart(BaseCardPresenter* card);
    void OnDragEnd(BaseCardPresenter* card);
    void HandleCardCounter(int32_t index, int32_t total, engine::Vector2 position,
                           engine::Vector3 angle, BaseCardPresenter* firstCard);
    void UpdateCardCounter();
    void ClearCounterText();
    void DealCard(BaseCardPresenter& card, engine::Vector2 endPos, engine::Vector3 cardAngle);
    bool IsAnyCardSuperHighlighted() const;
    // Marks one letter or value of an unsorted card, with its Warn the first time.
    void WarnUnsorted(const std::string& what, const std::string& value);
    engine::Task<void> UnlockAfterSpread();
    engine::Task<void> RevealHalfway(engine::Ref<BaseCardPresenter> card, float seconds);

    // The one filter of every deck: IsFreeCard.
    static const Filter _cardFilter;

    float _idleTimer = 0;
    std::vector<std::string> m_warnedUnsorted;
};
