#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/CardDeckType.h"
#include "cardgame/cards/IObjectDeck.h"
#include "cardgame/records/Card.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class BaseCardPresenter;

// A hand or pile of card presenters, laid out as a fan on a circular arc
// whose top point is the deck's origin. It holds its cards in a map keyed by
// the card object (its identity, as Card::GetHashCode gives it: two equal
// cards are two keys) and in _orderedList, the layout order. A client hand is
// grouped by _sortingRule; the spread angle grows with the number of cards.
//
// The map keeps its own order: the order of adding, except that a card added
// after removals takes the most recently freed place. A card object that is
// already a key (or a presenter the deck holds already) is refused with an
// Error line. A look-up by a card object that is not a key finds the first
// entry of equal type and value, so a card rebuilt from its text finds its
// presenter.
//
// The deck holds its presenters by Ref: one destroyed elsewhere reads null
// and is left out of the layout. The layout allocates nothing once the
// deck's lists have grown to the hand's size. The game's decks derive from
// this one (spread, clear and sort are their slots). Main thread only.
class CardDeck : public engine::Component, public IObjectDeck {
public:
    using Presenters = std::vector<engine::Ref<BaseCardPresenter>>;
    // A predicate on a presenter; an empty one matches none. Pass a lambda
    // as a Filter: GetObject(lambda) alone could mean either form.
    using Filter = std::function<bool(BaseCardPresenter*)>;

    // Set in the template.
    // The card types in the order a client hand is grouped by.
    std::vector<std::string> _sortingRule;
    float _cardSizeMultiplier = 1;
    // Degrees of the arc for few and for many cards.
    float _minSpread = 10;
    float _maxSpread = 60;
    // Up to this many cards the spread is _minSpread.
    int32_t _minimumCardsThreshold = 2;
    // Above this many cards the spread is _maxSpread; in between
    // _midSpreadFactor degrees per card.
    int32_t _midSpreadCardCount = 10;
    float _midSpreadFactor = 5;
    // The arc's radius at most.
    float _radius = 2000;
    // Added to the radius the Default canvas gives.
    int32_t _radiusOffset = 0;
    // The deck's rectangle, parent of its cards (the deck's own when empty).
    engine::Ref<engine::RectTransform> _rectTransform;

    // Client for the local player's hand, else Opponent.
    virtual void Init(bool isClientDeck);
    // Takes the first card of the map out of the deck; null when empty.
    virtual BaseCardPresenter* GetCard();
    // Adds a BaseCardPresenter* (anything else changes nothing): shown as the
    // deck is, keyed by its card (a fresh empty card when it has none), first
    // in the ordered list, moved under the deck's rectangle with its tweens
    // stopped, at its rest pose or the origin, scaled by _cardSizeMultiplier.
    virtual void AddObject(const std::any& obj);
    // With a card object (a const Card* or Card*; the very object: a Card
    // copied into the any is another object and finds only by value): takes
    // its presenter out of the deck and shows it, or gives null without
    // consulting the filter. Anything else: GetObject(filter). Null when the
    // deck is empty.
    virtual BaseCardPresenter* GetObject(const std::any& obj, const Filter& filter = {});
    // The presenters, in the map's order, whose card is among playableCards
    // by value.
    virtual std::vector<BaseCardPresenter*> GetAllPlayableCards(
        const std::vector<::Card>& playableCards);
    // Takes out and shows the first presenter of the map that filter
    // matches, else the map's first; null when the deck is empty.
    virtual BaseCardPresenter* GetObject(const Filter& filter);
    // Lays the cards out on the arc, sorted first when shouldSort; at once
    // (immediate) or with three 0.2 s tweens per card. Nothing for an empty
    // deck (no OnFinishSpread).
    virtual void SpreadDeck(bool immediate, bool shouldSort);
    virtual bool IsEmpty() const;
    // Destroys every card and every other child of the deck and empties it.
    virtual void ClearDeck();
    // Writes into `sorted` the order of allCardsToSort for a sorted spread:
    // a client deck with a rule groups the cards by the rule's types, each
    // type in its incoming order, and the cards of types the rule does not
    // name follow in their incoming order (one Warn per such type and deck).
    // Any other deck gives the map's order. `sorted` must be another list.
    virtual void SortCards(const Presenters& allCardsToSort, Presenters& sorted);
    virtual void ImmediateSpread(engine::RectTransform* cardRect, int32_t cardIndex,
                                 engine::Vector2 endPos, engine::Vector3 cardAngle);
    // Nothing here; a subclass hears the end of every spread.
    virtual void OnFinishSpread();
    virtual void AnimateCard(BaseCardPresenter* card, int32_t cardIndex, engine::Vector2 endPos,
                             engine::Vector3 cardAngle, int32_t totalCards);

    // The spread's order as a new list.
    Presenters SortCards(const Presenters& allCardsToSort);
    // A new list of the map's presenters, in the map's order.
    std::vector<BaseCardPresenter*> GetAllCards() const;
    // The ordered list itself.
    Presenters& GetAllOrderedCards() { return _orderedList; }
    int32_t GetCardAmountInDeck() const;
    // Stored only; the deck reads it nowhere.
    void SetInteraction(bool isInteractable) { _isInteractable = isInteractable; }
    bool IsInteractable() const { return _isInteractable; }
    void SetDeckVisibility(bool isVisible);
    bool IsVisibleDeck() const { return _isVisibleDeck; }
    // Whether a card of the ordered list is pressed or dragged.
    bool IsAnyCardUnderPointerDown() const;
    // A text context goes to every card's ApplyRule; others do nothing.
    void ApplyRule(const std::any& context);
    // The card's presenter lifted or lowered; unknown cards are ignored.
    void HighLightCard(const ::Card* card);
    void UnHighLightCard(const ::Card* card);
    // Moves the deck under parent (keeping its world place), then to (0, 0).
    void SetParent(engine::Transform* parent);
    void ReSpread() { SpreadDeck(true, true); }
    // Degrees of the arc for that many cards.
    float CalculateSpread(int32_t numberOfCards) const;
    // The arc's radius from the table's Default canvas, at most _radius
    // (_radius without the table's camera service).
    float CalculateRadius() const;
    // Where card would go if it joined the deck: it is placed there (rest
    // pose, sorting and sibling index) and its position and rotation
    // returned; for a card that the sort leaves out, the first card's.
    std::pair<engine::Vector3, engine::Vector3> GetCardSortedPosition(BaseCardPresenter* card);
    engine::RectTransform* RectTransform() const;
    CardDeckType DeckType() const { return _deckType; }
    bool IsFirstSpread() const { return _firstSpread; }

protected:
    CardDeckType _deckType = CardDeckType::Other;
    // True until the first spread and after ClearDeck; for subclasses.
    bool _firstSpread = true;
    Presenters _orderedList;
    bool _isInteractable = true;
    bool _isVisibleDeck = true;

private:
    // One place of the map: a free place has no key.
    struct Entry {
        std::shared_ptr<const ::Card> key;
        engine::Ref<BaseCardPresenter> presenter;
    };

    // The deck's rectangle, or its own transform without one.
    engine::Transform* CardParent() const;
    // The place of card: by identity, else the first of equal value; -1.
    int32_t Find(const ::Card* card) const;
    int32_t FindPresenter(const BaseCardPresenter* presenter) const;
    // Frees the place and takes its presenter out of the ordered list.
    BaseCardPresenter* Remove(int32_t place);
    // Appends the map's live presenters to list, in the map's order.
    void AppendMapPresenters(Presenters& list) const;
    // The point of the arc at angle degrees from its top.
    engine::Vector2 ArcPoint(float radius, float angle) const;
    // angle of card i of n with the given spread.
    static float CardAngle(int32_t i, int32_t n, float spread);

    std::vector<Entry> _deckObjects;
    // Freed places, the most recent last.
    std::vector<int32_t> m_freePlaces;
    int32_t m_count = 0;
    // Reused by every spread, so that a spread allocates nothing.
    Presenters m_scratch;
    std::vector<std::string> m_warnedTypes;
};
