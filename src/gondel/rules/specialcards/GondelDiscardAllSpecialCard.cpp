/*
 * Runs the discard-all effect in two steps that share _isAnimating. The pre step checks the play,
 * collects the cards to discard, loads the effect presenter, places the played card, sends the
 * collected cards off one by one and then sends the played card to the discard pile. The post step
 * polls _isAnimating until that sequence ends or a time limit passes. The card list is gathered
 * once, on the first call that has a card and a player, so the skip test and the removal loop work
 * from the same list. Cards and the presenter are held through Refs and tested again after waits,
 * because they can go away in between.
 */
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/match/GondelAssetResponseData.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/players/GondelPlayer.h"

namespace {

// The card art's matching colour of the card's colour; "" for none.
std::string MatchingColorOf(const Card& card) {
    ServiceProvider* provider = ServiceProvider::Instance();
    AssetsService* assets = provider != nullptr ? provider->AssetsService.Get() : nullptr;
    if (assets == nullptr)
        return "";
    // The pointer form of any_cast gives null for an empty answer or another type instead of
    // throwing. art points into answer, so answer has to stay in scope until the colour is copied
    // out.
    const std::any answer = assets->GetGameAssets(card);
    const auto* art = std::any_cast<GondelAssetResponseData>(&answer);
    return art != nullptr ? art->MatchingColor : "";
}

// False for a null card, another presenter type or a card without a freeze view. The removal loop
// relies on this when it calls FreezeCardView() without its own null test.
bool IsFrozen(BaseCardPresenter* card) {
    auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
    GondelFreezeCardView* freeze = gondel != nullptr ? gondel->FreezeCardView() : nullptr;
    return freeze != nullptr && freeze->IsFrozen();
}

}  // namespace

engine::Task<void> GondelDiscardAllSpecialCard::ActivateCardFunctionPreCommand() {
    // The coroutine frame uses a raw this, so the shared reference keeps the behaviour alive while
    // the sequence is suspended.
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    co_await DoDiscardAllSequence();
}

engine::Task<void> GondelDiscardAllSpecialCard::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    std::weak_ptr<GondelSpecialCard> weak = weak_from_this();
    // weak is tested first, so _isAnimating is not read through this once the behaviour is gone. A
    // sequence that was skipped never set the flag, and the wait is then over at once.
    std::function<bool()> ended = [this, weak] { return weak.expired() || !_isAnimating; };
    engine::Task<bool> wait =
        engine::WaitUntil(std::move(ended), {}, engine::Milliseconds(POST_WAIT_LIMIT_MS));
    const bool done = co_await TaskUtils::DoTask(
        std::move(wait), "Waiting for discard all to be finished", TaskType::Animation);
    // Cleared before the throw too, so IsAnimating() does not stay true after a time-out. The
    // sequence itself is not stopped here.
    _isAnimating = false;
    if (!done)
        throw std::runtime_error("Waiting for discard all to be finished timed out");
}

// A failed check answers false, not true: on the game's last card this says "do not skip", while
// DoDiscardAllSequence still leaves early through its own call to CheckParameters.
bool GondelDiscardAllSpecialCard::ShouldSkipThrow() const {
    BaseCardPresenter* playCard = nullptr;
    GondelPlayer* seat = nullptr;
    IViewDirector* director = nullptr;
    if (CheckParameters(playCard, seat, director))
        return false;
    // This call also collects and keeps the list, so the hand as it stands at the first successful
    // check decides what is discarded. The count includes cards the loop later passes over: a list
    // holding just one frozen card gives 1, so the throw is not skipped although no card will fly.
    return GetCardsToThrowAndReturnAmount(playCard, seat) < 1;
}

// True means stop, false means go on. The out-values are written before the final null checks, so
// callers may use them only after a false result.
bool GondelDiscardAllSpecialCard::CheckParameters(BaseCardPresenter*& playCard,
                                                  GondelPlayer*& gondelPlayer,
                                                  IViewDirector*& viewDirector) const {
    IGameDataProvider* provider = DataContainer.GameDataProvider;
    IViewDirector* director = provider != nullptr ? provider->ViewDirector() : nullptr;
    if (DataContainer.Player == nullptr || director == nullptr) {
        DebugLogUtils::Log("Corrupt DataContainer", LoggingLevel::Debug);
        return true;
    }
    if (IsGameLastCard()) {
        DebugLogUtils::Log("discard all - last card", LoggingLevel::Debug);
        return true;
    }
    playCard = DataContainer.Card.Get();
    gondelPlayer = dynamic_cast<GondelPlayer*>(DataContainer.Player.Get());
    viewDirector = director;
    if (playCard == nullptr || playCard->Card() == nullptr || gondelPlayer == nullptr) {
        DebugLogUtils::Log("Corrupt PlayCardDto or gondelPlayer", LoggingLevel::Debug);
        return true;
    }
    return false;
}

// Keeps the order of the colour list: {"S", "Y", "R"} gives the S cards, then Y, then R.
// Duplicates are not filtered, so a colour named twice would list its cards twice.
std::vector<BaseCardPresenter*> GondelDiscardAllSpecialCard::CardsOfColors(
    GondelPlayer& gondelPlayer, std::initializer_list<const char*> colors) {
    std::vector<BaseCardPresenter*> cards;
    for (const char* color : colors) {
        std::vector<BaseCardPresenter*> ofColor =
            gondelPlayer.GetAllCardsPresentersOfColorFromPlayer(color);
        cards.insert(cards.end(), ofColor.begin(), ofColor.end());
    }
    return cards;
}

std::vector<BaseCardPresenter*> GondelDiscardAllSpecialCard::GetCardsFromPlayer(
    BaseCardPresenter* playCard, GondelPlayer* gondelPlayer) const {
    return gondelPlayer->GetAllCardsPresentersOfColorFromPlayer(playCard->Card()->Type);
}

int32_t GondelDiscardAllSpecialCard::GetCardsToThrowAndReturnAmount(
    BaseCardPresenter* playCard, GondelPlayer* gondelPlayer) const {
    // A call with a null argument returns the current size and leaves _collected false, so a later
    // valid call can still gather the list.
    if (!_collected && playCard != nullptr && playCard->Card() != nullptr &&
        gondelPlayer != nullptr) {
        _collected = true;
        // Virtual, so a subclass picks the base colours here; the matching colour below is added
        // for subclasses that keep this method.
        std::vector<BaseCardPresenter*> cards = GetCardsFromPlayer(playCard, gondelPlayer);
        const std::string matching = MatchingColorOf(*playCard->Card());
        // No matching colour adds nothing. Cards already listed are passed over: three collected
        // cards plus two matching ones, one of them already listed, make four.
        if (!matching.empty())
            for (BaseCardPresenter* card :
                 gondelPlayer->GetAllCardsPresentersOfColorFromPlayer(matching))
                if (std::find(cards.begin(), cards.end(), card) == cards.end())
                    cards.push_back(card);
        for (BaseCardPresenter* card : cards)
            _removedBaseCardPresenters.emplace_back(card);
    }
    return static_cast<int32_t>(_removedBaseCardPresenters.size());
}

// False means the presenter is ready, true means it is missing. An existing presenter is reused,
// so the effect is not loaded a second time.
engine::Task<bool> GondelDiscardAllSpecialCard::GetDiscardCardPresenter() {
    if (_specialCardComp)
        co_return false;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    auto base = GondelSpecialCardWithMvp::ActivateCardFunctionPreCommand();
    co_await base;
    // The cast gives null when the loaded effect is of another presenter type, and that is
    // reported as a failure below.
    _specialCardComp = engine::Ref<SpecialCardDiscardAllPresenter>(
        dynamic_cast<SpecialCardDiscardAllPresenter*>(_specialCardPresenter.Get()));
    if (!_specialCardComp) {
        DebugLogUtils::Log("discardAllPresenter null", LoggingLevel::Debug);
        co_return true;
    }
    co_return false;
}

void GondelDiscardAllSpecialCard::Place(IViewDirector& viewDirector,
                                        const CardTablePlacementData& placement,
                                        GondelPlayer* gondelPlayer, bool newCard,
                                        std::function<void()> onPlaced) {
    // std::any takes its own copy of the placement, so callers can pass a local that ends before
    // the placement does.
    engine::Forget(viewDirector.PlaceTableObject(std::any(placement), gondelPlayer, newCard,
                                                 std::move(onPlaced)),
                   "PlaceTableObject");
}

void GondelDiscardAllSpecialCard::PlaceCardOnTable(BaseCardPresenter* playCard,
                                                   IViewDirector* viewDirector,
                                                   GondelPlayer* gondelPlayer) {
    if (!ShouldPlaceOnTable || viewDirector == nullptr)
        return;
    const CardTablePlacementData placement("", playCard, -1, true, {}, true);
    Place(*viewDirector, placement, gondelPlayer, false);
}

engine::Task<void> GondelDiscardAllSpecialCard::DoDiscardAllSequence() {
    BaseCardPresenter* playCard = nullptr;
    GondelPlayer* seat = nullptr;
    IViewDirector* director = nullptr;
    // CheckParameters has to come first: it fills the pointers, and ShouldSkipThrow alone would
    // answer false for a play that fails the check.
    if (CheckParameters(playCard, seat, director) || ShouldSkipThrow())
        co_return;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    _isAnimating = true;
    // Without the reset on failure the post step would poll a flag nobody clears and end in its
    // own time-out, hiding the real error behind ten seconds of waiting.
    try {
        co_await RunSequence(playCard, seat, director);
    } catch (...) {
        _isAnimating = false;
        throw;
    }
    _isAnimating = false;
}

engine::Task<void> GondelDiscardAllSpecialCard::RunSequence(BaseCardPresenter* playCard,
                                                            GondelPlayer* gondelPlayer,
                                                            IViewDirector* viewDirector) {
    // Loading the effect suspends, so the card goes into a Ref and is tested again before it is
    // placed.
    engine::Ref<BaseCardPresenter> card(playCard);
    const bool failed = co_await GetDiscardCardPresenter();
    if (failed || !card)
        co_return;
    PlaceCardOnTable(card.Get(), viewDirector, gondelPlayer);
    co_await Wait(DELAY_BEFORE_REMOVAL_MS);
    co_await TaskUtils::DoTask(
        RemoveAllCardsFromPlayer(card.Get(), viewDirector, gondelPlayer, _specialCardComp.Get()),
        "Discard all remove all cards of color", TaskType::Core);
    // Read again through the Ref, since the presenter may have gone during the removal. Flights
    // that land after this find their own Ref empty and count nothing.
    if (SpecialCardDiscardAllPresenter* presenter = _specialCardComp.Get())
        presenter->Destroy();
}

engine::Task<void> GondelDiscardAllSpecialCard::RemoveAllCardsFromPlayer(
    BaseCardPresenter* discardCard, IViewDirector* viewDirector, GondelPlayer* gondelPlayer,
    SpecialCardDiscardAllPresenter* discardAllPresenter) {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    engine::Ref<BaseCardPresenter> played(discardCard);
    engine::Ref<SpecialCardDiscardAllPresenter> counter(discardAllPresenter);
    // Normally the list is already there from ShouldSkipThrow and this does nothing; it matters
    // when the method is the first to ask. The result is not needed.
    GetCardsToThrowAndReturnAmount(discardCard, gondelPlayer);
    // The loop suspends between cards, so it walks its own copy instead of the member.
    const std::vector<engine::Ref<BaseCardPresenter>> cards = _removedBaseCardPresenters;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        BaseCardPresenter* card = cards[i].Get();
        // Covers cards that vanished during a delay and the played card itself, which leaves last
        // through SendToDiscardPile. These take no delay.
        if (card == nullptr || card == played.Get() || card->Card() == nullptr)
            continue;
        if (IsFrozen(card)) {
            // A frozen card cannot leave the hand; it shakes and the next
            // one follows at once.
            dynamic_cast<GondelCardPresenter*>(card)->FreezeCardView()->PlayInvalidAnimation(card);
            continue;
        }
        gondelPlayer->UseTableObject(*card->Card());
        gondelPlayer->RevealPlayerDeck(false, true, false);
        // CardCount is the index in the list, not the number of cards thrown: with four cards and
        // the second one frozen, the flights carry 0, 2 and 3, and the delays add up to 600 ms.
        const CardTablePlacementData placement(DISCARDED_CARD_THROW, card, -1, true,
                                               {{CARD_COUNT_PARAM, static_cast<int32_t>(i)}},
                                               false);
        // The flight is not awaited and may land after RunSequence has destroyed the presenter, so
        // the callback holds a Ref instead of the raw pointer.
        Place(*viewDirector, placement, gondelPlayer, true, [counter] {
            if (SpecialCardDiscardAllPresenter* presenter = counter.Get())
                presenter->IncreaseCounter();
        });
        co_await Wait(DELAY_BETWEEN_CARDS_MS, "Discard all remove all cards of color delay");
    }
    co_await SendToDiscardPile(played.Get(), viewDirector, gondelPlayer, false, false);
}

engine::Task<void> GondelDiscardAllSpecialCard::SendToDiscardPile(BaseCardPresenter* discardCard,
                                                                  IViewDirector* viewDirector,
                                                                  GondelPlayer* gondelPlayer,
                                                                  bool shouldMitigate,
                                                                  bool newCard) {
    // Copied before the wait so that the last increment does not read the member afterwards. A
    // null card or director skips the flight, but the delay and the increment still follow.
    engine::Ref<SpecialCardDiscardAllPresenter> counter = _specialCardComp;
    if (discardCard != nullptr && viewDirector != nullptr) {
        const CardTablePlacementData placement(TO_DISCARD_PILE_THROW, discardCard, -1, true, {},
                                               shouldMitigate);
        Place(*viewDirector, placement, gondelPlayer, newCard);
    }
    co_await Wait(DELAY_BEFORE_LAST_CARD_INCREMENT);
    if (SpecialCardDiscardAllPresenter* presenter = counter.Get())
        presenter->IncreaseCounter();
}
