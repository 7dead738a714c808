/*
 * Runs a hand of cards on the table: sorting, dealing, browsing under a finger, the card counter
 * and the return to rest after idle time. The first spread is animated here by DealCard, later
 * ones by the base CardDeck. Methods that take or place cards refresh the counter. Presses and
 * drags arrive through class-wide card events, so a deck also hears the cards of other decks.
 * _idleTimer ties these parts together: a deal or a press starts it, and Update counts it down
 * until HandleIdleDeck acts.
 */
#include "gondel/flow/cards/GondelCardDeck.h"

#include <algorithm>
#include <chrono>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// How long the cards stay static after an animated spread has begun.
constexpr std::chrono::milliseconds kSpreadLock{200};

const std::string& TypeOf(const BaseCardPresenter& presenter) {
    // A static empty string gives the returned reference something that outlives the call when the
    // presenter has no card.
    static const std::string none;
    const Card* card = presenter.Card();
    return card != nullptr ? card->Type : none;
}

const std::string& ValueOf(const BaseCardPresenter& presenter) {
    static const std::string none;
    const Card* card = presenter.Card();
    return card != nullptr ? card->Value : none;
}

bool Names(const std::vector<std::string>& rule, const std::string& entry) {
    return std::find(rule.begin(), rule.end(), entry) != rule.end();
}

// Whether rule[i] appeared before i: its cards are placed already.
bool Repeated(const std::vector<std::string>& rule, std::size_t i) {
    // The search stops just before i. For the rule {A, B, A}, index 2 finds the A at 0 and counts
    // as repeated, while index 1 finds nothing and does not.
    return std::find(rule.begin(), rule.begin() + static_cast<std::ptrdiff_t>(i), rule[i]) !=
           rule.begin() + static_cast<std::ptrdiff_t>(i);
}

}  // namespace

const CardDeck::Filter GondelCardDeck::_cardFilter = &GondelCardDeck::IsFreeCard;

bool GondelCardDeck::IsFreeCard(BaseCardPresenter* presenter) {
    // A null presenter or one of another class fails the cast and counts as not free. A card
    // without a freeze view cannot be frozen, so it is free.
    const auto* card = dynamic_cast<const GondelCardPresenter*>(presenter);
    if (card == nullptr)
        return false;
    const GondelFreezeCardView* freeze = card->FreezeCardView();
    return freeze == nullptr || !freeze->IsFrozen();
}

// The events belong to the class, not to this deck's cards, so Disabled has to remove the same
// three handlers; otherwise a disabled deck would still react to presses.
void GondelCardDeck::Enabled() {
    BaseCardPresenter::OnCardPointerDown().Resubscribe(this, &GondelCardDeck::OnCardPointerDown);
    BaseCardPresenter::OnStartDrag().Resubscribe(this, &GondelCardDeck::OnDragStart);
    BaseCardPresenter::OnEndDrag().Resubscribe(this, &GondelCardDeck::OnDragEnd);
}

void GondelCardDeck::Disabled() {
    BaseCardPresenter::OnCardPointerDown().Remove(this, &GondelCardDeck::OnCardPointerDown);
    BaseCardPresenter::OnStartDrag().Remove(this, &GondelCardDeck::OnDragStart);
    BaseCardPresenter::OnEndDrag().Remove(this, &GondelCardDeck::OnDragEnd);
}

void GondelCardDeck::Update() {
    HandleIdleDeck();
}

BaseCardPresenter* GondelCardDeck::GetCard() {
    BaseCardPresenter* card = CardDeck::GetCard();
    // The counter follows the base call, because taking a card changes the amount it shows.
    UpdateCardCounter();
    return card;
}

// The filter argument has no effect in this overload. A free card is looked for first, and a
// frozen one is given out only if no free card matches.
BaseCardPresenter* GondelCardDeck::GetObject(const std::any& obj, const Filter&) {
    BaseCardPresenter* card = CardDeck::GetObject(obj, _cardFilter);
    if (card == nullptr)
        card = CardDeck::GetObject(obj, Filter());
    UpdateCardCounter();
    return card;
}

BaseCardPresenter* GondelCardDeck::GetObject(const Filter& filter) {
    BaseCardPresenter* card = CardDeck::GetObject(filter);
    UpdateCardCounter();
    return card;
}

std::vector<BaseCardPresenter*> GondelCardDeck::GetAllPlayableCards(
    const std::vector<::Card>& playableCards) {
    std::vector<BaseCardPresenter*> playable = CardDeck::GetAllPlayableCards(playableCards);
    std::erase_if(playable, [](BaseCardPresenter* card) { return !_cardFilter(card); });
    return playable;
}

// The cards turn static before the base class starts to move them. An immediate spread frees them
// again within the same call; an animated one leaves that to UnlockAfterSpread, 200 ms later.
void GondelCardDeck::SpreadDeck(bool immediate, bool shouldOrder) {
    EnableDisableCardsInteraction(true);
    CardDeck::SpreadDeck(immediate, shouldOrder);
    if (immediate) {
        EnableDisableCardsInteraction(false);
        return;
    }
    engine::Forget(Run(&GondelCardDeck::UnlockAfterSpread, this), "GondelCardDeck.SpreadDeck");
}

engine::Task<void> GondelCardDeck::UnlockAfterSpread() {
    co_await TaskUtils::DoTask(engine::Delay(kSpreadLock), "cards spread lock delay",
                               TaskType::Delay);
    EnableDisableCardsInteraction(false);
}

void GondelCardDeck::ClearDeck() {
    // A timer of 0 is switched off, so an emptied deck starts no idle action.
    _idleTimer = 0;
    ClearCounterText();
    CardDeck::ClearDeck();
}

void GondelCardDeck::SortCards(const Presenters& allCardsToSort, Presenters& sorted) {
    // Only the client's own hand is sorted by colour and value. Other decks, an empty list or a
    // missing colour rule leave the order to the base class.
    if (_deckType != CardDeckType::Client || allCardsToSort.empty() || _sortingRule.empty()) {
        CardDeck::SortCards(allCardsToSort, sorted);
        return;
    }
    // The colour rule is the outer loop and the value rule the inner one. With colours {R, G} and
    // values {1, 2}, the cards G1, R2, R1 come out as R1, R2, G1. Equal cards keep their incoming
    // order.
    sorted.clear();
    for (std::size_t t = 0; t < _sortingRule.size(); ++t) {
        // A colour listed twice would otherwise put the same cards into the hand twice; the check
        // on values does the same for the inner rule.
        if (Repeated(_sortingRule, t))
            continue;
        for (std::size_t v = 0; v < _colorSortingRule.size(); ++v) {
            if (Repeated(_colorSortingRule, v))
                continue;
            for (const engine::Ref<BaseCardPresenter>& ref : allCardsToSort)
                if (const BaseCardPresenter* card = ref.Get();
                    card != nullptr && TypeOf(*card) == _sortingRule[t] &&
                    ValueOf(*card) == _colorSortingRule[v])
                    sorted.push_back(ref);
        }
    }
    // A card the rules do not name still belongs in the hand: left out, it
    // could be neither seen nor played.
    for (const engine::Ref<BaseCardPresenter>& ref : allCardsToSort) {
        const BaseCardPresenter* card = ref.Get();
        if (card == nullptr)
            continue;
        const bool typed = Names(_sortingRule, TypeOf(*card));
        const bool valued = Names(_colorSortingRule, ValueOf(*card));
        // Cards named by both rules were placed by the loops above. The rest follow in their
        // incoming order, and a card that misses both rules warns about each.
        if (typed && valued)
            continue;
        sorted.push_back(ref);
        if (!typed)
            WarnUnsorted("colour", TypeOf(*card));
        if (!valued)
            WarnUnsorted("value", ValueOf(*card));
    }
}

void GondelCardDeck::WarnUnsorted(const std::string& what, const std::string& value) {
    // The prefix keeps a colour and a value of the same text apart. Each pair warns once per deck,
    // however often the hand is sorted.
    const std::string key = what + ':' + value;
    if (Names(m_warnedUnsorted, key))
        return;
    m_warnedUnsorted.push_back(key);
    QuarloLogger::Warn("Gondel card deck " + GameObject().Name() + ": card " + what + " \"" +
                       value + "\" is not in the sorting rules; its cards follow the others");
}

void GondelCardDeck::ImmediateSpread(engine::RectTransform* cardRect, int32_t cardIndex,
                                     engine::Vector2 endPos, engine::Vector3 cardAngle) {
    CardDeck::ImmediateSpread(cardRect, cardIndex, endPos, cardAngle);
    UpdateCardCounter();
}

void GondelCardDeck::OnFinishSpread() {
    if (engine::Text* counter = _opponentCardCounter.Get())
        counter->Transform().SetAsLastSibling();
    // The animation time is added so that the idle time counts from the end of the deal: 3 s idle
    // and 0.5 s of animation start the timer at 3.5.
    if (_firstSpread && _resetDeckIdleTime > 0)
        _idleTimer = _resetDeckIdleTime + _animationDuration;
}

void GondelCardDeck::AnimateCard(BaseCardPresenter* card, int32_t cardIndex, engine::Vector2 endPos,
                                 engine::Vector3 cardAngle, int32_t totalCards) {
    // The counter is placed for both kinds of spread, before the card itself starts to move.
    HandleCardCounter(cardIndex, totalCards, endPos, cardAngle, card);
    if (!_firstSpread) {
        CardDeck::AnimateCard(card, cardIndex, endPos, cardAngle, totalCards);
        return;
    }
    if (card != nullptr)
        DealCard(*card, endPos, cardAngle);
}

void GondelCardDeck::DealCard(BaseCardPresenter& card, engine::Vector2 endPos,
                              engine::Vector3 cardAngle) {
    engine::RectTransform* rect = card.Rect();
    if (rect != nullptr) {
        // Each dealt card starts from the anchor point with a small random tilt. Kill has to run
        // before the new tweens are made below, or it would stop those too.
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 15))});
        engine::Tweens::Kill(*rect);
    }
    // The reveal is timed to the middle of the flight: an animation of 0.5 s reveals the card
    // after 0.25 s.
    engine::Forget(Run(&GondelCardDeck::RevealHalfway, this, engine::Ref<BaseCardPresenter>(&card),
                       _animationDuration / 2),
                   "GondelCardDeck.AnimateCard");
    // A card without a rectangle is still shown and revealed; it only misses the movement.
    card.ShowHideCard(true);
    if (rect == nullptr)
        return;
    const engine::Duration duration = engine::Seconds(_animationDuration);
    engine::Tweens::LocalRotate(*rect, cardAngle, duration).SetEaseWhenKeyed(_animationCurve);
    // The callback holds a Ref instead of a pointer, since the card may be gone by the time the
    // tween starts. IsInitialized turns true at that start, not when the tween is created.
    engine::Ref<BaseCardPresenter> dealt(&card);
    engine::Tweens::AnchorPos(*rect, endPos, duration)
        .SetEaseWhenKeyed(_animationCurve)
        .OnStart([dealt] {
            if (BaseCardPresenter* presenter = dealt.Get())
                presenter->IsInitialized = true;
            if (QuarloAudioController* audio = QO::C().Audio())
                audio->PlaySound(CARD_REVEAL_SOUND);
        });
}

engine::Task<void> GondelCardDeck::RevealHalfway(engine::Ref<BaseCardPresenter> card,
                                                 float seconds) {
    co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
    // The card is looked up again after the wait, as it may have been destroyed meanwhile. Outside
    // the client's deck it stays unrevealed.
    if (BaseCardPresenter* presenter = card.Get();
        presenter != nullptr && _deckType == CardDeckType::Client)
        presenter->RevealCard();
}

void GondelCardDeck::EnableDisableCardsInteraction(bool isStatic) {
    for (const engine::Ref<BaseCardPresenter>& ref : _orderedList)
        if (auto* card = dynamic_cast<GondelCardPresenter*>(ref.Get()))
            card->SetCardStaticState(isStatic);
}

void GondelCardDeck::HandleCardCounter(int32_t index, int32_t total, engine::Vector2 position,
                                       engine::Vector3 angle, BaseCardPresenter* firstCard) {
    engine::Text* counter = _opponentCardCounter.Get();
    switch (_deckType) {
        case CardDeckType::Opponent:
            // Only the card at index 0 carries the counter, which takes over its end position and
            // angle. That card's logo is hidden even if the deck has no counter text.
            if (index != 0)
                return;
            if (counter != nullptr) {
                if (engine::RectTransform* rect = counter->RectTransform()) {
                    rect->SetAnchoredPosition(position);
                    rect->SetLocalEulerAngles(angle);
                }
                counter->SetText(std::to_string(total));
                counter->GameObject().SetActive(true);
            }
            if (firstCard != nullptr)
                firstCard->ShowLogo(false);
            return;
        case CardDeckType::Other:
            ClearCounterText();
            return;
        case CardDeckType::Client:
            return;
    }
}

void GondelCardDeck::UpdateCardCounter() {
    // During the first spread AnimateCard places the counter from the end positions; reading a
    // card's current position here would catch it in mid-flight.
    if (_firstSpread)
        return;
    BaseCardPresenter* first = _orderedList.empty() ? nullptr : _orderedList.front().Get();
    engine::RectTransform* rect = first != nullptr ? first->Rect() : nullptr;
    if (rect == nullptr) {
        ClearCounterText();
        return;
    }
    // Index 0 is passed so that the opponent branch accepts the call.
    HandleCardCounter(0, GetCardAmountInDeck(), rect->AnchoredPosition(), rect->LocalEulerAngles(),
                      first);
}

void GondelCardDeck::ClearCounterText() {
    if (engine::Text* counter = _opponentCardCounter.Get())
        counter->SetText("");
}

void GondelCardDeck::OnCardPointerDown(BaseCardPresenter* card) {
    // Browsing needs the client's hand, more cards than the threshold, at most one touch and an
    // interactable deck.
    if (_deckType != CardDeckType::Client || GetCardAmountInDeck() <= _cardCountBrowsingThreshold ||
        engine::Input::TouchCount() > 1 || !_isInteractable)
        return;
    const auto n = static_cast<int32_t>(_orderedList.size());
    int32_t k = -1;
    for (int32_t i = 0; i < n; ++i)
        if (_orderedList[i].Get() == card)
            k = i;
    // A card of another deck (each deck hears every card) browses nothing here.
    if (k < 0)
        return;
    // The middle is the place of the pressed card among the neighbours collected. For k = 2, cards
    // 1, 2 and 3 get -1, 0 and 1. The first card has no left neighbour, so for k = 0 cards 0 and 1
    // get 0 and 1.
    const int32_t middle = k == 0 ? 0 : 1;
    int32_t collected = 0;
    for (int32_t i = 0; i < n; ++i) {
        auto* presenter = dynamic_cast<GondelCardPresenter*>(_orderedList[i].Get());
        if (presenter == nullptr)
            continue;
        if (i >= k - 1 && i <= k + 1) {
            presenter->BrowseCard(collected < middle ? -1 : collected == middle ? 0 : 1);
            ++collected;
        } else {
            // Cards further away get the sign of their side: for k = 2 in a hand of six, card 0
            // gets 1, and cards 4 and 5 get -1.
            presenter->PushCard(i > k ? -1 : 1);
        }
    }
    // Every press that browses restarts the idle time in full.
    _idleTimer = _resetDeckIdleTime;
}

void GondelCardDeck::OnDragStart(BaseCardPresenter* card) {
    // The dragged card need not belong to this deck: a drag begun elsewhere resets all of this
    // deck's Gondel cards as well.
    for (const engine::Ref<BaseCardPresenter>& ref : _orderedList)
        if (auto* other = dynamic_cast<GondelCardPresenter*>(ref.Get()); other && other != card)
            other->ForceResetCard();
}

void GondelCardDeck::OnDragEnd(BaseCardPresenter* card) {
    if (card != nullptr)
        card->CancelDrag();
}

bool GondelCardDeck::IsAnyCardSuperHighlighted() const {
    // Here a card counts as super highlighted while its IsBeingBrowsed is set.
    return std::any_of(_orderedList.begin(), _orderedList.end(),
                       [](const engine::Ref<BaseCardPresenter>& ref) {
                           const auto* card = dynamic_cast<const GondelCardPresenter*>(ref.Get());
                           return card != nullptr && card->IsBeingBrowsed;
                       });
}

void GondelCardDeck::HandleIdleDeck() {
    // A timer at 0 or below is off, and stays so until a deal or a press sets it again.
    if (_idleTimer <= 0 || _orderedList.empty())
        return;
    _idleTimer -= engine::Time::DeltaTime();
    if (_idleTimer > 0)
        return;
    // When the time runs out, a card still held down only restarts it. With no card browsed, the
    // interactable cards are highlighted and the full idle time runs again. With one browsed, the
    // hand is spread back into order and the highlight follows after the shorter or longer
    // _resetDeckReHighlightDelay.
    if (IsAnyCardUnderPointerDown()) {
        _idleTimer = _resetDeckIdleTime;
    } else if (!IsAnyCardSuperHighlighted()) {
        _idleTimer = _resetDeckIdleTime;
        for (const engine::Ref<BaseCardPresenter>& ref : _orderedList)
            if (BaseCardPresenter* card = ref.Get(); card != nullptr && card->IsInteractable())
                card->HighLightCard();
    } else {
        SpreadDeck(false, true);
        // Set after SpreadDeck, so that this delay stands over any timer value set during that
        // call.
        _idleTimer = _resetDeckReHighlightDelay;
    }
}
