/*
 * Keeps a set of card presenters in two structures that have to agree: _deckObjects, a list of
 * places with reusable holes, decides membership and look-up, while _orderedList decides the
 * position in the fan. AddObject fills both, and the methods that take a card out go through
 * Remove, which frees the place and drops the ordered entry. SpreadDeck walks the ordered list,
 * rebuilt from the places when sorting is asked for, works out an angle and a point per card and
 * hands them to ImmediateSpread or AnimateCard. Adding or taking a card moves no other card, so
 * the fan closes up only at the next spread.
 */
#include "cardgame/cards/CardDeck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr engine::Duration kCardAnimationTime = engine::Seconds(0.2);

// Returns a reference, so the cardless case needs a static string that outlives the call.
const std::string& TypeOf(const BaseCardPresenter& presenter) {
    static const std::string none;
    const Card* card = presenter.Card();
    return card != nullptr ? card->Type : none;
}

}  // namespace

// Until this runs the type is Other, which SortCards leaves ungrouped and the spreads do not
// reveal.
void CardDeck::Init(bool isClientDeck) {
    _deckType = isClientDeck ? CardDeckType::Client : CardDeckType::Opponent;
}

engine::RectTransform* CardDeck::RectTransform() const {
    if (engine::RectTransform* rect = _rectTransform.Get())
        return rect;
    return GameObject().RectTransformOrNull();
}

engine::Transform* CardDeck::CardParent() const {
    engine::RectTransform* rect = RectTransform();
    return rect != nullptr ? static_cast<engine::Transform*>(rect) : &Transform();
}

// Identity is tried over all places before equality, so the exact object wins over an equal card
// in an earlier place: with equal cards A and B in places 0 and 1, looking up B gives 1.
int32_t CardDeck::Find(const Card* card) const {
    // A free place has a null key, so a null card would otherwise match it in the identity pass.
    if (card == nullptr)
        return -1;
    const auto places = static_cast<int32_t>(_deckObjects.size());
    for (int32_t i = 0; i < places; ++i)
        if (_deckObjects[i].key.get() == card)
            return i;
    // A card rebuilt from its text is another object: its equal finds it.
    for (int32_t i = 0; i < places; ++i)
        if (_deckObjects[i].key && _deckObjects[i].key->Equals(*card))
            return i;
    return -1;
}

int32_t CardDeck::FindPresenter(const BaseCardPresenter* presenter) const {
    const auto places = static_cast<int32_t>(_deckObjects.size());
    for (int32_t i = 0; i < places; ++i)
        if (_deckObjects[i].key && _deckObjects[i].presenter.Get() == presenter)
            return i;
    return -1;
}

// The place must be occupied: freeing it twice would list it twice in m_freePlaces and put m_count
// out by one.
BaseCardPresenter* CardDeck::Remove(int32_t place) {
    Entry& entry = _deckObjects[place];
    BaseCardPresenter* presenter = entry.presenter.Get();
    entry.key.reset();
    entry.presenter = nullptr;
    // The place is kept as a hole rather than erased, so the indices of the other entries stay
    // valid. After freeing 1 and then 3, the next card added goes to 3 and the one after it to 1.
    m_freePlaces.push_back(place);
    --m_count;
    // A presenter destroyed elsewhere reads null and cannot be matched here; its ordered entry
    // stays until SpreadDeck drops the null ones.
    if (presenter != nullptr) {
        const auto it = std::find_if(
            _orderedList.begin(), _orderedList.end(),
            [presenter](const engine::Ref<BaseCardPresenter>& p) { return p.Get() == presenter; });
        if (it != _orderedList.end())
            _orderedList.erase(it);
    }
    return presenter;
}

void CardDeck::AppendMapPresenters(Presenters& list) const {
    for (const Entry& entry : _deckObjects)
        if (entry.key && entry.presenter)
            list.push_back(entry.presenter);
}

void CardDeck::AddObject(const std::any& obj) {
    // any_cast matches the exact type only, so a pointer to a derived presenter has to be
    // converted to BaseCardPresenter* before it goes into the any.
    BaseCardPresenter* const* held = std::any_cast<BaseCardPresenter*>(&obj);
    BaseCardPresenter* presenter = held != nullptr ? *held : nullptr;
    if (presenter == nullptr)
        return;
    const Card* card = presenter->Card();
    // The check for duplicates covers every place before anything changes, so a refused add leaves
    // both the deck and the presenter as they were.
    for (const Entry& entry : _deckObjects) {
        if (!entry.key)
            continue;
        if ((card != nullptr && entry.key.get() == card) || entry.presenter.Get() == presenter) {
            QuarloLogger::Error("Card deck " + GameObject().Name() + ": card " +
                                (card != nullptr ? card->ToString() : std::string("(none)")) +
                                " is in the deck already; not added again");
            return;
        }
    }
    presenter->ShowHideCard(_isVisibleDeck);
    // The aliasing constructor points at the card but shares ownership of Model, so the key keeps
    // the model alive while the entry stands. A cardless presenter gets its own empty card,
    // because a null key would mark the place as free.
    std::shared_ptr<const Card> key = card != nullptr
                                          ? std::shared_ptr<const Card>(presenter->Model, card)
                                          : std::make_shared<const Card>();
    if (m_freePlaces.empty()) {
        _deckObjects.push_back(Entry{std::move(key), presenter});
    } else {
        _deckObjects[m_freePlaces.back()] = Entry{std::move(key), presenter};
        m_freePlaces.pop_back();
    }
    ++m_count;
    // The newest card takes index 0, which an unsorted spread puts at the right end of the fan and
    // draws on top.
    _orderedList.insert(_orderedList.begin(), engine::Ref<BaseCardPresenter>(presenter));

    // A presenter without a rectangle still counts as held; only the posing below is skipped.
    engine::RectTransform* rect = presenter->Rect();
    if (rect == nullptr)
        return;
    // The parent changes first, because the local position and scale set below are relative to it.
    rect->SetParent(CardParent(), engine::KeepWorld::Yes);
    engine::Tweens::Kill(presenter->GameObject());
    engine::Tweens::Kill(*rect);
    const auto& restPosition = presenter->OriginalPosition();
    rect->SetLocalPosition(restPosition ? engine::Vector3{*restPosition, 0} : engine::Vector3{});
    rect->SetLocalScale(engine::Vector3::One() * _cardSizeMultiplier);
    const auto& restRotation = presenter->OriginalRotation();
    rect->SetEulerAngles(restRotation ? *restRotation : Transform().EulerAngles());
}

// Searches for the first occupied place, since earlier ones may be free. Unlike GetObject it
// leaves the card's visibility alone, so one from a hidden deck comes out hidden.
BaseCardPresenter* CardDeck::GetCard() {
    if (IsEmpty())
        return nullptr;
    for (int32_t i = 0; i < static_cast<int32_t>(_deckObjects.size()); ++i)
        if (_deckObjects[i].key)
            return Remove(i);
    return nullptr;
}

BaseCardPresenter* CardDeck::GetObject(const std::any& obj, const Filter& filter) {
    if (IsEmpty())
        return nullptr;
    const Card* card = nullptr;
    // Constness is part of the type any_cast compares, hence separate tries for the two pointer
    // kinds. A null pointer of either kind still counts as a card look-up: Find gives -1 and the
    // result is null.
    if (const auto* constCard = std::any_cast<const Card*>(&obj))
        card = *constCard;
    else if (const auto* mutableCard = std::any_cast<Card*>(&obj))
        card = *mutableCard;
    else if (const auto* copied = std::any_cast<Card>(&obj))
        card = copied;
    else
        return GetObject(filter);
    const int32_t place = Find(card);
    if (place < 0)
        return nullptr;
    BaseCardPresenter* presenter = Remove(place);
    if (presenter != nullptr)
        presenter->ShowHideCard(true);
    return presenter;
}

BaseCardPresenter* CardDeck::GetObject(const Filter& filter) {
    if (IsEmpty())
        return nullptr;
    // Holds the first occupied place as the fallback until the filter matches. With place 0 free
    // and cards in 1 and 2, a filter that accepts the second card gives 2, and one that accepts
    // neither gives 1.
    int32_t chosen = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(_deckObjects.size()); ++i) {
        const Entry& entry = _deckObjects[i];
        if (!entry.key)
            continue;
        if (chosen < 0)
            chosen = i;
        // The filter can receive null, for a presenter destroyed elsewhere whose place is still
        // occupied.
        if (filter && filter(entry.presenter.Get())) {
            chosen = i;
            break;
        }
    }
    // The deck is not empty here, so the loop met at least one key and chosen is a valid place.
    BaseCardPresenter* presenter = Remove(chosen);
    if (presenter != nullptr)
        presenter->ShowHideCard(true);
    return presenter;
}

std::vector<BaseCardPresenter*> CardDeck::GetAllPlayableCards(
    const std::vector<Card>& playableCards) {
    std::vector<BaseCardPresenter*> playable;
    for (const Entry& entry : _deckObjects) {
        BaseCardPresenter* presenter = entry.presenter.Get();
        if (!entry.key || presenter == nullptr || presenter->Card() == nullptr)
            continue;
        const Card& card = *presenter->Card();
        // One playable entry matches every equal card in the hand: two equal cards are both
        // returned.
        if (std::any_of(playableCards.begin(), playableCards.end(),
                        [&card](const Card& other) { return card.Equals(other); }))
            playable.push_back(presenter);
    }
    return playable;
}

std::vector<BaseCardPresenter*> CardDeck::GetAllCards() const {
    std::vector<BaseCardPresenter*> all;
    all.reserve(static_cast<std::size_t>(m_count));
    for (const Entry& entry : _deckObjects)
        if (entry.key && entry.presenter)
            all.push_back(entry.presenter.Get());
    return all;
}

bool CardDeck::IsEmpty() const {
    return m_count == 0;
}

// Counts occupied places, including one whose presenter was destroyed elsewhere, so it can exceed
// the size of GetAllCards.
int32_t CardDeck::GetCardAmountInDeck() const {
    return m_count;
}

void CardDeck::SetDeckVisibility(bool isVisible) {
    // Remembered as well as applied, because AddObject shows or hides later cards by this flag.
    _isVisibleDeck = isVisible;
    for (const Entry& entry : _deckObjects)
        if (BaseCardPresenter* presenter = entry.presenter.Get())
            presenter->ShowHideCard(isVisible);
}

bool CardDeck::IsAnyCardUnderPointerDown() const {
    return std::any_of(_orderedList.begin(), _orderedList.end(),
                       [](const engine::Ref<BaseCardPresenter>& ref) {
                           const BaseCardPresenter* p = ref.Get();
                           return p != nullptr && (p->IsUnderPointer() || p->IsDragging());
                       });
}

void CardDeck::ApplyRule(const std::any& context) {
    // Only a std::string counts as text; a const char* in the any is ignored.
    if (std::any_cast<std::string>(&context) == nullptr)
        return;
    // A card's rule may change the deck: walk a copy.
    for (BaseCardPresenter* presenter : GetAllCards())
        presenter->ApplyRule(context);
}

void CardDeck::HighLightCard(const Card* card) {
    const int32_t place = Find(card);
    if (place >= 0)
        if (BaseCardPresenter* presenter = _deckObjects[place].presenter.Get())
            presenter->HighLightCard();
}

void CardDeck::UnHighLightCard(const Card* card) {
    const int32_t place = Find(card);
    if (place >= 0)
        if (BaseCardPresenter* presenter = _deckObjects[place].presenter.Get())
            presenter->UnHighLightCard();
}

void CardDeck::SetParent(engine::Transform* parent) {
    engine::RectTransform* rect = RectTransform();
    if (rect == nullptr)
        return;
    rect->SetParent(parent, engine::KeepWorld::Yes);
    rect->SetAnchoredPosition({0, 0});
}

// With the default settings 2 cards give 10 degrees, 3 give 15, 10 give 50 and 11 jump to 60.
float CardDeck::CalculateSpread(int32_t numberOfCards) const {
    if (numberOfCards <= _minimumCardsThreshold)
        return _minSpread;
    if (numberOfCards > _midSpreadCardCount)
        return _maxSpread;
    return _midSpreadFactor * static_cast<float>(numberOfCards);
}

float CardDeck::CalculateRadius() const {
    ServiceProvider* provider = ServiceProvider::Instance();
    const CameraService* cameras = provider != nullptr ? provider->CameraService.Get() : nullptr;
    const engine::Canvas* canvas =
        cameras != nullptr ? cameras->GetCanvas(RenderModeType::Default) : nullptr;
    const engine::RectTransform* rect =
        canvas != nullptr ? canvas->GameObject().RectTransformOrNull() : nullptr;
    if (rect == nullptr)
        return _radius;
    const engine::Vector2 size = rect->Rect().Size();
    // A canvas without height would make the division below meaningless.
    if (size.y <= 0)
        return _radius;
    // The width is scaled by the aspect ratio. With no offset and a _radius of 2000, an 800 by 600
    // canvas gives about 1067, while 1920 by 1080 gives about 3413 and is cut to 2000.
    const float candidate = size.x * (size.x / size.y) + static_cast<float>(_radiusOffset);
    return candidate > _radius ? _radius : candidate;
}

void CardDeck::SortCards(const Presenters& allCardsToSort, Presenters& sorted) {
    sorted.clear();
    // This branch ignores allCardsToSort, so a card that is not in the deck yet is left out of the
    // result; GetCardSortedPosition has a fallback for that.
    if (_deckType != CardDeckType::Client || IsEmpty() || _sortingRule.empty()) {
        AppendMapPresenters(sorted);
        return;
    }
    // One pass over the cards per ruled type keeps the incoming order within a type: rule A, B
    // turns B1 A1 B2 A2 into A1 A2 B1 B2. The rule should name a type once, as a second mention
    // appends its cards again.
    for (const std::string& type : _sortingRule)
        for (const engine::Ref<BaseCardPresenter>& ref : allCardsToSort)
            if (const BaseCardPresenter* presenter = ref.Get();
                presenter && TypeOf(*presenter) == type)
                sorted.push_back(ref);
    // A type the rule forgot follows the ruled ones rather than leave the
    // hand unplaced.
    for (const engine::Ref<BaseCardPresenter>& ref : allCardsToSort) {
        const BaseCardPresenter* presenter = ref.Get();
        if (presenter == nullptr)
            continue;
        const std::string& type = TypeOf(*presenter);
        if (std::find(_sortingRule.begin(), _sortingRule.end(), type) != _sortingRule.end())
            continue;
        sorted.push_back(ref);
        // ClearDeck leaves this list alone, so refilling the deck does not repeat a warning.
        if (std::find(m_warnedTypes.begin(), m_warnedTypes.end(), type) == m_warnedTypes.end()) {
            m_warnedTypes.push_back(type);
            QuarloLogger::Warn("Card deck " + GameObject().Name() + ": card type \"" + type +
                               "\" is not in the sorting rule; its cards follow the others");
        }
    }
}

CardDeck::Presenters CardDeck::SortCards(const Presenters& allCardsToSort) {
    Presenters sorted;
    // One allocation for the whole hand rather than one per doubling.
    sorted.reserve(allCardsToSort.size());
    // Calls the virtual form, so a subclass's own order applies here too.
    SortCards(allCardsToSort, sorted);
    return sorted;
}

// Spaces the cards evenly around zero: 5 cards over 25 degrees stand at -12.5, -6.25, 0, 6.25 and
// 12.5. A single card gets 0, which also avoids dividing by n - 1 = 0.
float CardDeck::CardAngle(int32_t i, int32_t n, float spread) {
    if (n <= 1)
        return 0;
    const float step = spread / static_cast<float>(n - 1);
    return step * static_cast<float>(i) - spread * 0.5f;
}

// Adding 90 turns an angle from the top into one from the x axis, and subtracting the radius
// brings the top to the origin. With radius 2000, angle 0 gives (0, 0) and angle 30 about (-1000,
// -268), so positive angles lie to the left.
engine::Vector2 CardDeck::ArcPoint(float radius, float angle) const {
    const float radians = (angle + 90) * kDegrees;
    return {radius * std::cos(radians), radius * std::sin(radians) - radius};
}

void CardDeck::SpreadDeck(bool immediate, bool shouldSort) {
    const float radius = CalculateRadius();
    if (shouldSort) {
        // The map's cards go through a separate list because SortCards clears its output before it
        // reads its input.
        m_scratch.clear();
        AppendMapPresenters(m_scratch);
        SortCards(m_scratch, _orderedList);
    }
    // A card destroyed elsewhere takes no place in the fan.
    std::erase_if(_orderedList, [](const engine::Ref<BaseCardPresenter>& p) { return !p; });
    if (_orderedList.empty())
        return;
    const auto n = static_cast<int32_t>(_orderedList.size());
    const float spread = CalculateSpread(n);
    const engine::Vector3 scale = engine::Vector3::One() * _cardSizeMultiplier;
    char name[24];
    for (int32_t i = 0; i < n; ++i) {
        BaseCardPresenter* p = _orderedList[i].Get();
        // The prefix, the at most 11 characters of an int32_t and the terminator fit in the 24
        // bytes.
        std::snprintf(name, sizeof name, "Card %d", i);
        p->GameObject().SetName(name);
        const float angle = CardAngle(i, n, spread);
        const engine::Vector2 point = ArcPoint(radius, angle);
        const engine::Vector3 rotation{0, 0, angle};
        // Records the rest pose at which AddObject places a card. Depth grows by 0.1 per index, so
        // no two cards of the fan share a z.
        p->SetOriginalPosition({point, static_cast<float>(i) * 0.1f}, rotation, scale);
        // Sorting runs against the index, in step with the sibling order set below: three cards
        // get 2, 1 and 0.
        p->SetSorting(n - 1 - i);
        if (immediate)
            ImmediateSpread(p->Rect(), i, point, rotation);
        else
            AnimateCard(p, i, point, rotation, n);
    }
    // The first card ends last among its siblings: drawn on top.
    for (int32_t i = n - 1; i >= 0; --i)
        if (engine::RectTransform* rect = _orderedList[i]->Rect())
            rect->SetAsLastSibling();
    // Runs while _firstSpread still has its old value, so a subclass can recognise the first
    // spread. After an animated spread the tweens have only been started by now; the cards are
    // still moving.
    OnFinishSpread();
    _firstSpread = false;
}

// cardIndex must be the card's index in _orderedList, since the presenter is looked up there and
// not through cardRect.
void CardDeck::ImmediateSpread(engine::RectTransform* cardRect, int32_t cardIndex,
                               engine::Vector2 endPos, engine::Vector3 cardAngle) {
    if (cardIndex < 0 || cardIndex >= static_cast<int32_t>(_orderedList.size()))
        return;
    BaseCardPresenter* presenter = _orderedList[cardIndex].Get();
    if (presenter == nullptr)
        return;
    // Also sets the deck's own flag, so an immediate spread ends an earlier hiding and later cards
    // arrive shown. AnimateCard shows just its card and leaves the flag alone.
    SetDeckVisibility(true);
    presenter->ShowHideCard(true);
    if (cardRect != nullptr) {
        // A tween left from an animated spread would go on pulling the card away from the pose set
        // here.
        engine::Tweens::Kill(*cardRect);
        cardRect->SetAnchoredPosition(endPos);
        cardRect->SetLocalEulerAngles(cardAngle);
    }
    // Set directly, as this path starts no tween whose end could set it.
    presenter->IsInitialized = true;
    if (_deckType == CardDeckType::Client)
        presenter->RevealCard();
}

void CardDeck::OnFinishSpread() {}

void CardDeck::AnimateCard(BaseCardPresenter* card, int32_t, engine::Vector2 endPos,
                           engine::Vector3 cardAngle, int32_t) {
    if (card == nullptr)
        return;
    if (_deckType == CardDeckType::Client)
        card->RevealCard();
    card->UnHighLightCard();
    card->ShowHideCard(true);
    engine::RectTransform* rect = card->Rect();
    if (rect == nullptr)
        return;
    engine::Tweens::Kill(*rect);
    // The card may be destroyed during the 0.2 s, so the callback holds a Ref, which then reads
    // null, instead of a raw pointer.
    engine::Ref<BaseCardPresenter> arrived(card);
    engine::Tweens::AnchorPos(*rect, endPos, kCardAnimationTime).OnComplete([arrived] {
        if (BaseCardPresenter* presenter = arrived.Get())
            presenter->IsInitialized = true;
    });
    engine::Tweens::LocalRotate(*rect, cardAngle, kCardAnimationTime);
    engine::Tweens::Scale(*rect, engine::Vector3::One() * _cardSizeMultiplier, kCardAnimationTime);
}

// Works on temporary lists and leaves the deck's own untouched, but the card itself is reparented
// and given its rest pose. It is meant for a card not yet held: a held one would be counted twice.
std::pair<engine::Vector3, engine::Vector3> CardDeck::GetCardSortedPosition(
    BaseCardPresenter* card) {
    Presenters list;
    AppendMapPresenters(list);
    // Appended last, the card sorts behind the held cards of its type. The spread counts it too:
    // joining 4 cards gives n = 5, which is 25 degrees by default.
    list.emplace_back(card);
    const Presenters sorted = SortCards(list);
    const float radius = CalculateRadius();
    const auto n = static_cast<int32_t>(sorted.size());
    const float spread = CalculateSpread(n);
    for (int32_t i = 0; i < n; ++i) {
        if (card == nullptr || sorted[i].Get() != card)
            continue;
        const float angle = CardAngle(i, n, spread);
        const engine::Vector3 position{ArcPoint(radius, angle), 0};
        const engine::Vector3 rotation{0, 0, angle};
        if (engine::RectTransform* rect = card->Rect()) {
            rect->SetParent(CardParent(), engine::KeepWorld::Yes);
            rect->SetSiblingIndex(n - 1 - i);
        }
        card->SetOriginalPosition(position, rotation, engine::Vector3::One() * _cardSizeMultiplier);
        card->SetSorting(n - 1 - i);
        return {position, rotation};
    }
    // Reached when the sort left the card out, as for an opponent deck, or when card is null. The
    // list has at least the appended element, so front() is valid; in an empty deck it is the card
    // itself.
    BaseCardPresenter* first = list.front().Get();
    engine::RectTransform* rect = first != nullptr ? first->Rect() : nullptr;
    if (rect == nullptr)
        return {};
    return {engine::Vector3{rect->AnchoredPosition(), 0}, rect->LocalEulerAngles()};
}

void CardDeck::ClearDeck() {
    for (const Entry& entry : _deckObjects) {
        BaseCardPresenter* presenter = entry.presenter.Get();
        if (!entry.key || presenter == nullptr)
            continue;
        presenter->DestroyCard();
        engine::Tweens::Kill(presenter->GameObject());
        engine::Destroy(&presenter->GameObject());
    }
    _firstSpread = true;
    // The places, free list and count are reset together: an index left in m_freePlaces would make
    // the next AddObject write past the end of the emptied list.
    _deckObjects.clear();
    m_freePlaces.clear();
    m_count = 0;
    _orderedList.clear();
    // Cards parented to a separate _rectTransform need not be children of this transform, so this
    // call does not replace the loop above.
    Transform().DestroyChildren();
}
