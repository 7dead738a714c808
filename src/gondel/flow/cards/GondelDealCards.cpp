/*
 * Deals a round's opening hands to the client and the opponent, with the full show or at once
 * after a reconnect. StartDealCardsBody is the spine: it gives the seats their cards, flies
 * face-down cards from the deck, starts the draw deck, reveals both hands and at last brings in
 * the booster cards it kept back. It also stores the view and player directors, which the draw
 * deck and DoFirstDiscard rely on, so it has to run before them. A reconnect enters the same body
 * through ImmediateDeal and clears up what an interrupted deal left running. Seats can be rebuilt
 * during a wait, so the deal asks for them again afterwards.
 */
#include "gondel/flow/cards/GondelDealCards.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/Held.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/cards/IBoosterCardsDealView.h"
#include "gondel/presentation/DiscardAnimation.h"
#include "gondel/presentation/GondelDealAnimation.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/common/GeneralUtilities.h"

namespace {

struct DealCardsStatics {
    std::function<bool()> hasPreGameController;
};

// The hand's indices the symbols take: per symbol, the first card not taken
// yet whose text is the symbol, so that no card is dealt twice.
std::vector<std::size_t> BoosterIndices(const std::vector<Card>& hand,
                                        const std::vector<std::string>& symbols) {
    std::vector<std::size_t> taken;
    // The result follows the symbols' order, not the hand's. For a hand reading R5, B2, R5 and the
    // symbols R5, R5, G1 it is 0 and 2, with one log line for G1; a symbol without a card is
    // skipped and the rest still count.
    for (const std::string& symbol : symbols) {
        bool found = false;
        for (std::size_t i = 0; i < hand.size() && !found; ++i) {
            if (hand[i].ToString() != symbol ||
                std::find(taken.begin(), taken.end(), i) != taken.end())
                continue;
            taken.push_back(i);
            found = true;
        }
        if (!found)
            DebugLogUtils::Log("Booster card not found in player hand", LoggingLevel::Info);
    }
    return taken;
}

// The reference's key goes into the task's name, so that the several templates loaded here can be
// told apart. Callers test the resulting pointer, since a load may give nothing.
engine::Task<std::shared_ptr<engine::Template>> LoadTemplate(
    const engine::AssetRef<engine::Template>& reference) {
    return TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference(reference),
                             "LoadKeyedAssetReference " + reference.Key(),
                             TaskType::LoadKeyedAsset);
}

void MissingComponent(const engine::AssetRef<engine::Template>& reference, const char* component) {
    DebugLogUtils::Log("Template " + reference.Key() + " has no " + component, LoggingLevel::Error);
}

// Clears the reference even when the object is already gone, so calling it twice, or before
// anything was made, does nothing.
void DestroyObject(engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get())
        engine::Destroy(o);
    object = {};
}

}  // namespace

// Returns the stored function itself, so the caller can assign it as well as read it. While it is
// empty, StartDealCardsBody holds no cards back as boosters.
std::function<bool()>& GondelDealCards::HasPreGameController() {
    return engine::WorldScoped<DealCardsStatics>::GetOrCreate().hasPreGameController;
}

engine::Task<void> GondelDealCards::StartDealCards(const std::any& context, bool fromReconnect) {
    return Run(&GondelDealCards::StartDealCardsBody, this, context, fromReconnect);
}

// The context is taken by value, because the coroutine reads it after its first wait, when the
// caller's object may no longer exist; data below points into this copy.
engine::Task<void> GondelDealCards::StartDealCardsBody(std::any context, bool fromReconnect) {
    co_await TaskUtils::DoTask(DealCards::StartDealCards(context, fromReconnect),
                               "base.StartDealCards", TaskType::General);
    // The pointer form of any_cast gives null for a context of another type instead of throwing.
    // The type has to match exactly: a std::any holding a class derived from GondelDealCardsData
    // would not be accepted.
    const auto* data = std::any_cast<GondelDealCardsData>(&context);
    if (data == nullptr || data->GameDataProvider == nullptr) {
        DebugLogUtils::Log("No gondel deal card data available", LoggingLevel::Error);
        co_return;
    }
    _gameDataProvider = data->GameDataProvider;
    const std::shared_ptr<GondelReconnectCommandDTO> reconnect = data->ReconnectCommandDto;
    // The client's hand comes from the round data on a reconnect too; the reconnect record adds
    // only the opponent's card count. The provider therefore has to hold the round, hand included,
    // before ImmediateDeal is called.
    auto round =
        std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(_gameDataProvider->RoundData());
    if (!round || round->Hand.Cards.empty()) {
        DebugLogUtils::Log("No player hand in round data", LoggingLevel::Error);
        co_return;
    }
    const std::vector<Card> hand = round->Hand.Cards;

    // Kept as members because the draw deck and the first discard run as tasks of their own and
    // read them later.
    _cardDealerListener = _gameDataProvider->CardDealerListener();
    _viewDirector = _gameDataProvider->ViewDirector();
    _playerDirector = _gameDataProvider->PlayerDirector();
    IPlayer* client = _playerDirector != nullptr ? _playerDirector->GetClientPlayer() : nullptr;
    const int32_t players = _playerDirector != nullptr ? _playerDirector->GetNumberOfPlayers() : 0;
    // The check for at least one player also keeps the modulo below from dividing by zero.
    if (client == nullptr || players < 1) {
        DebugLogUtils::Log("No client player to deal to", LoggingLevel::Error);
        co_return;
    }
    // The opponent is the seat after the client's, wrapping at the end: with two players and the
    // client at position 1, (1 + 1) % 2 gives seat 0.
    IPlayer* opponent = _playerDirector->GetPlayerByPosition((client->GetPosition() + 1) % players);
    // A reconnect during the deal's waits rebuilds the seats and deals the
    // table again: this deal stops when its seats are gone.
    const Held<IPlayer> heldClient(client);
    const Held<IPlayer> heldOpponent(opponent);

    // The client's cards: the booster ones wait for the reveal, the others
    // go at once in hand order.
    auto boosters = std::make_shared<std::vector<Card>>();
    std::vector<Card> regular = hand;
    const std::function<bool()>& preGame = HasPreGameController();
    // Cards are held back only in a fresh deal with a pre-game. A reconnect puts the whole hand in
    // at once, since there is no reveal left to wait for.
    if (!fromReconnect && preGame && preGame()) {
        std::vector<std::size_t> taken =
            BoosterIndices(hand, _gameDataProvider->CommandBoostersSelectedSymbol());
        // The booster cards arrive in symbol order, the rest in hand order.
        for (std::size_t i : taken)
            boosters->push_back(hand[i]);
        // Rebuilt by index and not by card value, so that a second copy of a booster card stays in
        // the regular part. A hand of 7 with 2 boosters leaves 5 cards to deal now.
        regular.clear();
        for (std::size_t i = 0; i < hand.size(); ++i)
            if (std::find(taken.begin(), taken.end(), i) == taken.end())
                regular.push_back(hand[i]);
    }
    // Read once before the loop, because each pass hands over the vector itself and the number of
    // passes must not follow its changing size.
    const std::size_t regularCount = regular.size();
    for (std::size_t i = 0; i < regularCount; ++i)
        PassSingleCardToPlayer(client, regular, fromReconnect);

    // Without a record the opponent is taken to hold as many cards as the client's full hand,
    // boosters included: with 7 cards of which 2 are held back, the client gets 5 now and the
    // opponent 7. A record's negative count is raised to 0 before the cast, which would otherwise
    // turn -1 into a huge number.
    const std::size_t hidden =
        reconnect ? static_cast<std::size_t>(std::max<int32_t>(0, reconnect->OpponentHandSize))
                  : hand.size();
    // The opponent's cards are passed with an empty list, as their faces are not known here.
    std::vector<Card> none;
    for (std::size_t i = 0; opponent != nullptr && i < hidden; ++i)
        PassSingleCardToPlayer(opponent, none, fromReconnect);

    // A reconnect shows no flight; it stops the one an earlier deal on this object may still be
    // playing. Otherwise the reveal has to wait until the flying cards have reached the seats.
    if (fromReconnect) {
        if (GondelDealAnimation* running = _gondelDealAnimationHandler.Get())
            running->KillAnimationsOnReconnect();
    } else {
        co_await TaskUtils::DoTask(VisualDealCards(client, opponent), "StartDealCards: Deal Cards",
                                   TaskType::Animation);
        // The raw pointers from before the wait may be stale. A missing client ends the deal,
        // while a missing opponent is just passed over further down.
        if ((client = heldClient.Get()) == nullptr)
            co_return;
        opponent = heldOpponent.Get();
    }
    // Not awaited, so loading the deck's card does not hold up the reveal.
    CreateDrawDeck();

    auto* gondelClient = dynamic_cast<GondelPlayer*>(client);
    // Stays 0 for a client that is not a GondelPlayer, which makes the spread wait at the end a
    // wait of 0 ms.
    const float spreadTime = gondelClient != nullptr ? gondelClient->GetInitialDeckSpreadTime() : 0;
    if (fromReconnect)
        co_await TaskUtils::DoTask(engine::DelayFrames(10), "delay frame 10", TaskType::Delay);
    else
        co_await TaskUtils::DoTask(client->AnimateCardReveal(), "Reveal player hand after deal",
                                   TaskType::Animation);
    // The reveal or the frame delay was another wait, so both seats are looked up once more before
    // their decks are touched.
    if ((client = heldClient.Get()) == nullptr)
        co_return;
    opponent = heldOpponent.Get();
    if (opponent != nullptr)
        opponent->RevealPlayerDeck(fromReconnect, true, false);
    client->RevealPlayerDeck(fromReconnect, true, false);

    // An interrupted deal may have left a first discard in flight or a booster view open. Both are
    // ended here, and the deal is then complete, as the boosters were already part of the hand.
    if (fromReconnect) {
        if (DiscardAnimation* discard = _firstDiscardAnimations.Get())
            discard->KillAnimation();
        DestroyObject(_dealBoosterCardsObject);
        co_return;
    }
    if (boosters->empty()) {
        // Keeps the deal's task open while the hand spreads, so whoever awaits it goes on only
        // afterwards: a spread time of 0.75 seconds gives 750 ms.
        const int32_t spread = static_cast<int32_t>(spreadTime * 1000);
        co_await TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(spread)),
                                   "delay card spread", TaskType::Delay);
        co_return;
    }
    co_await DealBoosterCards(client, boosters, fromReconnect);
}

engine::Task<void> GondelDealCards::DealBoosterCards(IPlayer* clientPlayer,
                                                     std::shared_ptr<std::vector<Card>> boosters,
                                                     bool fromReconnect) {
    engine::Ref<GondelDealCards> self(this);
    const Held<IPlayer> seat(clientPlayer);
    // Called by the view for each card that reaches the hand. The view may still hold it when this
    // object or the seat is gone, hence the Ref and the Held; the list is shared with the loop at
    // the end, so a card that has arrived is not added a second time.
    std::function<void()> arrived = [self, seat, boosters, fromReconnect] {
        if (GondelDealCards* deal = self.Get())
            deal->AddBoosterCardToHand(seat.Get(), *boosters, fromReconnect);
    };
    // The view gets its own copy of the cards, so the shared list shrinking with each arrival does
    // not disturb it. The result is not looked at: whatever the view did not deliver is still in
    // the shared list.
    co_await CreateDealBoostersObject(clientPlayer, *boosters, std::move(arrived));
    DestroyObject(_dealBoosterCardsObject);
    // Without a view, or one that stopped early, the rest go in directly:
    // the hand holds every card of the round (a seat rebuilt meanwhile was
    // dealt by the reconnect).
    while (!boosters->empty() && seat.Get() != nullptr)
        AddBoosterCardToHand(seat.Get(), *boosters, fromReconnect);
}

// Uses the same choice as the deal itself, so both agree on duplicates: each symbol takes a
// different card, and the cards come back in the symbols' order.
std::vector<Card> GondelDealCards::GetBoosterCardsFromHand(
    const std::vector<Card>& playerHand, const std::vector<std::string>& symbols) {
    std::vector<Card> cards;
    for (std::size_t i : BoosterIndices(playerHand, symbols))
        cards.push_back(playerHand[i]);
    return cards;
}

// Moves one card per call and reveals the deck again so that the new card shows. The first
// argument is true here even in a normal deal, where StartDealCardsBody would pass fromReconnect
// as false.
void GondelDealCards::AddBoosterCardToHand(IPlayer* clientPlayer, std::vector<Card>& boostersCards,
                                           bool fromReconnect) {
    if (clientPlayer == nullptr)
        return;
    PassSingleCardToPlayer(clientPlayer, boostersCards, fromReconnect);
    clientPlayer->RevealPlayerDeck(true, true, false);
}

engine::Task<bool> GondelDealCards::CreateDealBoostersObject(
    IPlayer* clientPlayer, std::vector<Card> boostersCards,
    std::function<void()> onCardArrivedToHand) {
    return Run(&GondelDealCards::CreateDealBoostersObjectBody, this, clientPlayer,
               std::move(boostersCards), std::move(onCardArrivedToHand));
}

// Gives true only once the view's whole deal has ended. On false the cards may not have been
// shown, and DealBoosterCards then puts them into the hand without the view.
engine::Task<bool> GondelDealCards::CreateDealBoostersObjectBody(
    IPlayer* clientPlayer, std::vector<Card> boostersCards,
    std::function<void()> onCardArrivedToHand) {
    const Held<IPlayer> seat(clientPlayer);
    std::shared_ptr<engine::Template> asset = co_await LoadTemplate(_dealBoosterCardsReference);
    // The template's load is a wait like any other; for a seat rebuilt meanwhile no view is
    // opened.
    if ((clientPlayer = seat.Get()) == nullptr)
        co_return false;
    if (!asset) {
        DebugLogUtils::Log("Could not find deal boosters object", LoggingLevel::Error);
        co_return false;
    }
    engine::GameObject* object =
        asset->Instantiate(_viewDirector != nullptr ? _viewDirector->GetTableRect() : nullptr);
    // Stored before the view starts, so that a reconnect arriving in the middle of the reveal can
    // find the object and destroy it.
    _dealBoosterCardsObject = engine::Ref<engine::GameObject>(object);
    if (object == nullptr)
        co_return false;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object->Transform()))
        rect->SetAnchoredPosition({0, 0});
    IBoosterCardsDealView* view = object->GetComponentInChildren<IBoosterCardsDealView>();
    // The object is left standing here; DealBoosterCards destroys it through the stored reference
    // as soon as this returns.
    if (view == nullptr) {
        MissingComponent(_dealBoosterCardsReference, "IBoosterCardsDealView");
        co_return false;
    }
    co_await view->InitBoosterCardsDeal(clientPlayer, std::move(boostersCards),
                                        std::move(onCardArrivedToHand));
    co_return true;
}

void GondelDealCards::CreateDrawDeck() {
    engine::Forget(Run(&GondelDealCards::CreateDrawDeckBody, this),
                   "GondelDealCards.CreateDrawDeck");
}

engine::Task<void> GondelDealCards::CreateDrawDeckBody() {
    std::shared_ptr<engine::Template> asset = co_await LoadTemplate(_deckCardReference);
    if (!asset) {
        DebugLogUtils::Log("Could not find base card for draw deck", LoggingLevel::Error);
        co_return;
    }
    if (_viewDirector == nullptr)
        co_return;
    // The cards are separate instances of one template, all at the table's anchor, and each is
    // registered with the view director as a consumable object. A _drawDeckSize of 0 or less makes
    // none.
    for (int32_t i = 0; i < _drawDeckSize; ++i) {
        engine::GameObject* card = asset->Instantiate(_viewDirector->GetTableRect());
        if (card == nullptr)
            co_return;
        auto* presenter = card->GetComponentInChildren<GondelCardPresenter>();
        // The other copies would lack the component too, so the loop stops at the first. That copy
        // is destroyed because it was never registered with the view director.
        if (presenter == nullptr) {
            MissingComponent(_deckCardReference, "GondelCardPresenter");
            engine::Destroy(card);
            co_return;
        }
        _viewDirector->AddConsumableObject(presenter);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->Transform()))
            rect->SetAnchoredPosition({0, 0});
    }
}

engine::Task<void> GondelDealCards::VisualDealCards(IPlayer* clientPlayer,
                                                    IPlayer* opponentPlayer) {
    return Run(&GondelDealCards::VisualDealCardsBody, this, clientPlayer, opponentPlayer);
}

// Each early return simply ends the flight: the cards were given to the seats beforehand, so the
// deal goes on to the reveal without the show.
engine::Task<void> GondelDealCards::VisualDealCardsBody(IPlayer* clientPlayer,
                                                        IPlayer* opponentPlayer) {
    const Held<IPlayer> client(clientPlayer);
    const Held<IPlayer> opponent(opponentPlayer);
    std::shared_ptr<engine::Template> asset = co_await LoadTemplate(_dealCardsReference);
    // Either seat may be null by now; its rectangle is then passed as null and the animation is
    // started all the same.
    clientPlayer = client.Get();
    opponentPlayer = opponent.Get();
    if (!asset) {
        DebugLogUtils::Log("Couldn't Animate Card", LoggingLevel::Error);
        co_return;
    }
    engine::GameObject* object =
        asset->Instantiate(_viewDirector != nullptr ? _viewDirector->GetTableRect() : nullptr);
    // Kept beyond this task, as the object outlives the flight until DestroyDealCards removes it.
    _dealCardsObject = engine::Ref<engine::GameObject>(object);
    if (object == nullptr)
        co_return;
    object->Transform().SetAsFirstSibling();
    // Stored as a member because a later StartDealCards with fromReconnect uses it to kill a
    // flight in progress.
    _gondelDealAnimationHandler =
        engine::Ref<GondelDealAnimation>(object->GetComponentInChildren<GondelDealAnimation>());
    GondelDealAnimation* animation = _gondelDealAnimationHandler.Get();
    if (animation == nullptr) {
        MissingComponent(_dealCardsReference, "GondelDealAnimation");
        co_return;
    }
    engine::RectTransform* player = clientPlayer != nullptr ? clientPlayer->GetDeckRect() : nullptr;
    engine::RectTransform* other =
        opponentPlayer != nullptr ? opponentPlayer->GetDeckRect() : nullptr;
    engine::RectTransform* deck =
        _viewDirector != nullptr ? _viewDirector->GetConsumableObjectDeckRect() : nullptr;
    co_await TaskUtils::DoTask(animation->DealAllCards(player, other, deck), "VisualDealCards",
                               TaskType::Animation);
}

engine::Task<void> GondelDealCards::DoFirstDiscard() {
    return Run(&GondelDealCards::DoFirstDiscardBody, this);
}

engine::Task<void> GondelDealCards::DoFirstDiscardBody() {
    // Both are set by StartDealCards, so a call made before any deal ends here with an error
    // instead of reaching a null director.
    if (_gameDataProvider == nullptr || _viewDirector == nullptr) {
        DebugLogUtils::Log("No gondel deal card data available", LoggingLevel::Error);
        co_return;
    }
    // Taken before the load and held by shared pointer, so the first discard belongs to the round
    // that was current when the call was made.
    auto round =
        std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(_gameDataProvider->RoundData());
    IPlayer* client = _playerDirector != nullptr ? _playerDirector->GetClientPlayer() : nullptr;
    std::shared_ptr<engine::Template> asset = co_await LoadTemplate(_firstDiscardReferrence);
    if (!asset) {
        DebugLogUtils::Log("Couldn't Spawn First Discard", LoggingLevel::Error);
        co_return;
    }
    engine::GameObject* object = asset->Instantiate(_viewDirector->GetTableRect());
    _firstDiscardObject = engine::Ref<engine::GameObject>(object);
    // Kept so that a reconnect can end the flight through KillAnimation in StartDealCardsBody.
    _firstDiscardAnimations = engine::Ref<DiscardAnimation>(
        object != nullptr ? object->GetComponentInChildren<DiscardAnimation>() : nullptr);
    DiscardAnimation* animation = _firstDiscardAnimations.Get();
    if (animation == nullptr) {
        DebugLogUtils::Log("Cant find discard animation component", LoggingLevel::Error);
        co_return;
    }
    // A round without a first discard has nothing to fly.
    if (!round || round->DiscardPileTopCard.IsEmpty()) {
        DebugLogUtils::Log("No first discard in round data", LoggingLevel::Error);
        DestroyObject(_firstDiscardObject);
        co_return;
    }
    const Card first = round->DiscardPileTopCard.Cards.front();
    // The animation hands back the presenter of the card it flew, and that same presenter is then
    // placed on the table. A null means there is nothing to place.
    BaseCardPresenter* card = co_await animation->DiscardCardAnimation(
        _viewDirector->GetConsumableObjectDeckRect(),
        _viewDirector->GetPlayedObjectTargetPosition(client), first);
    if (card == nullptr) {
        DebugLogUtils::Log("No Card Returned From Discard", LoggingLevel::Error);
        co_return;
    }
    CardTablePlacementData placement("", card, -1, false, {}, true);
    // Not awaited: DoFirstDiscard is finished once the placement has been started, not once it is
    // done.
    engine::Forget(_viewDirector->PlaceTableObject(std::any(placement), nullptr, true, nullptr),
                   "GondelDealCards.PlaceFirstDiscard");
}

engine::Task<void> GondelDealCards::ImmediateDeal(
    IGameDataProvider* gameDataProvider, std::shared_ptr<ReconnectCommandDTO> reconnectCommandDto) {
    auto record =
        std::dynamic_pointer_cast<GondelReconnectCommandDTO>(std::move(reconnectCommandDto));
    // A record of another type, or one with an empty hand, means there is nothing to rebuild; the
    // caller gets a finished task and no deal starts.
    if (!record || record->Hand.IsEmpty())
        return engine::CompletedTask();
    return Run(&GondelDealCards::ImmediateDealBody, this, gameDataProvider, std::move(record));
}

// The record travels inside the context, where StartDealCardsBody finds it and takes the
// opponent's hand size from it.
engine::Task<void> GondelDealCards::ImmediateDealBody(
    IGameDataProvider* gameDataProvider, std::shared_ptr<GondelReconnectCommandDTO> record) {
    co_await TaskUtils::DoTask(StartDealCards(GondelDealCardsData(gameDataProvider, record), true),
                               "ImmediateDeal", TaskType::General);
}

// May be called more than once, or before any flight was shown, as far as this object goes. The
// booster view is not touched here; DealBoosterCards or a reconnect removes it.
void GondelDealCards::DestroyDealCards() {
    DealCards::DestroyDealCards();
    DestroyObject(_dealCardsObject);
}
