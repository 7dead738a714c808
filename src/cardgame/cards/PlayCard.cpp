/*
 * Runs one turn's play as a coroutine that opens the client's input and then waits at a gate for
 * the server's answer. StartPlayCardLogic stores the turn's state and starts PlayOfTheTurn. A
 * released card goes through TryCardPlay and PlayChosenCard to the socket; the answer comes back
 * through EndPlayCard, which opens the gate by way of ReleaseSubscriptions. The two halves meet at
 * m_release, so it must be closed before a play starts and opened for the turn to end.
 */
#include "cardgame/cards/PlayCard.h"

#include <any>
#include <string>
#include <utility>

#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/SimpleParam.h"

namespace {

// Empty types that serve as keys: both events have the type engine::Event<>, and one shared tag
// would make them the same object.
struct StartPlayChosenCardTag {};
struct PlayCardAvailableTag {};

}  // namespace

engine::Event<>& PlayCard::StartPlayChosenCard() {
    return engine::WorldScoped<engine::Event<>, StartPlayChosenCardTag>::GetOrCreate();
}

engine::Event<>& PlayCard::PlayCardAvailable() {
    return engine::WorldScoped<engine::Event<>, PlayCardAvailableTag>::GetOrCreate();
}

PlayCard::PlayCard() = default;

PlayCard::~PlayCard() {
    *m_alive = false;
    PlayCardCommand::OnPlayCardCommandReturned().Remove(m_endPlayCardSubscription);
    BaseCardPresenter::OnCardPlayed().Remove(m_tryCardPlaySubscription);
    UnsubscribeBoosterEvents();
}

engine::Task<void> PlayCard::StartPlayCardLogic(IPlayer* player,
                                                IGameDataProvider* gameDataProvider,
                                                std::shared_ptr<StartTurnCommandDTO> turnDto,
                                                ITurn* turn) {
    SubscribeBoosterEvents();
    // The previous turn left the gate open; unless it is closed first, IsConditionMet would let
    // this play end without an answer.
    SetRelease(false);
    SetCurrentTurn(turn);
    _currentPlayer = player;
    // Set to null without a provider, so that a director from an earlier turn is not used again.
    _viewDirector = gameDataProvider != nullptr ? gameDataProvider->ViewDirector() : nullptr;
    _playerDirector = gameDataProvider != nullptr ? gameDataProvider->PlayerDirector() : nullptr;
    _turnDto = turnDto;
    // A null player takes the opponent's handler. Either handler may be null, as both are in this
    // class.
    _currentPlayCardHandler =
        player != nullptr && player->IsClient() ? PlayerCardHandler() : OpponentCardHandler();
    // Subscribed before the play starts, because TryLastCard may send a card at once and its
    // answer must find EndPlayCard listening.
    SubscribeToOnPlayCardCommandEvent();
    // The flag is passed by value, so the coroutine keeps its own share of it and can still read
    // it after the object is destroyed.
    return PlayOfTheTurn(m_alive, player, std::move(turnDto));
}

engine::Task<void> PlayCard::PlayOfTheTurn(std::shared_ptr<bool> alive, IPlayer* player,
                                           std::shared_ptr<StartTurnCommandDTO> turnDto) {
    // The seat may be rebuilt (a reconnect) while the first await runs (a
    // seat that is no engine object is kept as given).
    IPlayer* const given = player;
    const engine::Ref<IPlayer> seat(player);
    const bool playedLastCard =
        co_await TaskUtils::DoTask(TryLastCard(player), "Try Last Card", TaskType::Core);
    if (!*alive)
        co_return;
    // When the seat has gone, player is null from here: no input is opened, but the queue is still
    // released and the gate still awaited.
    player = seat.Life() != nullptr ? seat.Get() : given;
    if (playedLastCard) {
        DebugLogUtils::Log("Auto play last card", LoggingLevel::Debug);
    } else if (player != nullptr && player->IsClient()) {
        // The cards are enabled and their release is heard before PlayCardAvailable tells
        // listeners that the client may play.
        player->EnablePlayableDeck(std::any(turnDto));
        SubscribeTryCardPlay();
        PlayCardAvailable().Invoke();
    }
    // Released before the wait, not after it: the gate opens on a server answer, and if that
    // answer came through a queue still held here, each would wait for the other.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "StartPlayCardLogic");
    // The gate also gives way once the object is gone, without reading it.
    engine::Task<bool> gate =
        engine::WaitUntil([this, alive] { return !*alive || IsConditionMet(); });
    co_await TaskUtils::DoTask(std::move(gate), "AwaitGate(IsConditionMet)PlayCard",
                               TaskType::Core);
    if (!*alive)
        co_return;
    UnsubscribeBoosterEvents();
    // Nothing after this delay touches the object, so no further check of alive follows; code
    // added below it would need one.
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(PLAY_CARD_END_DELAY_MIL)),
                               "Delay " + std::to_string(PLAY_CARD_END_DELAY_MIL), TaskType::Delay);
}

void PlayCard::EnableDisableCardPlay(bool shouldDisableCardPlay) {
    UnsubscribeTryCardPlay();
    if (!shouldDisableCardPlay)
        SubscribeTryCardPlay();
}

// The bool that each event carries goes straight to EnableDisableCardPlay, so true stops card play
// and false resumes it.
void PlayCard::SubscribeBoosterEvents() {
    PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().Resubscribe(
        this, &PlayCard::EnableDisableCardPlay);
    PlayerSuperCubeBoosterGameStep::OnSuperCubePlay().Resubscribe(this,
                                                                  &PlayCard::EnableDisableCardPlay);
    PlayerInGameBoosterGameStep::OnInGameBoostersPlayFromServer().Resubscribe(
        this, &PlayCard::EnableDisableCardPlay);
}

// Must mirror SubscribeBoosterEvents: an event added there but not here would stay subscribed
// after the turn, and after the destructor too.
void PlayCard::UnsubscribeBoosterEvents() {
    PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().Remove(
        this, &PlayCard::EnableDisableCardPlay);
    PlayerSuperCubeBoosterGameStep::OnSuperCubePlay().Remove(this,
                                                             &PlayCard::EnableDisableCardPlay);
    PlayerInGameBoosterGameStep::OnInGameBoostersPlayFromServer().Remove(
        this, &PlayCard::EnableDisableCardPlay);
}

void PlayCard::SubscribeToOnPlayCardCommandEvent() {
    DTOEvent& answer = PlayCardCommand::OnPlayCardCommandReturned();
    answer.Remove(this, &PlayCard::EndPlayCard);
    // The newest id is kept for the destructor. The Remove above also means that an overwritten id
    // never belongs to a live subscription.
    m_endPlayCardSubscription = answer.Add(this, &PlayCard::EndPlayCard);
}

void PlayCard::SubscribeTryCardPlay() {
    BaseCardPresenter::CardEvent& released = BaseCardPresenter::OnCardPlayed();
    released.Remove(this, &PlayCard::TryCardPlay);
    m_tryCardPlaySubscription = released.Add(this, &PlayCard::TryCardPlay);
}

// Removes by object and method and leaves the stored id as it is, so the destructor may pass an id
// that has already been removed.
void PlayCard::UnsubscribeTryCardPlay() {
    BaseCardPresenter::OnCardPlayed().Remove(this, &PlayCard::TryCardPlay);
}

// Reached from the release event and directly from TryLastCard. A refused card leaves the
// subscription in place, so the client can try again.
void PlayCard::TryCardPlay(BaseCardPresenter* cardPresenter) {
    if (cardPresenter == nullptr)
        return;
    if (CanPlayCard(cardPresenter)) {
        PlayChosenCard(cardPresenter);
        return;
    }
    cardPresenter->ResetCardPosition();
    ServiceProvider* provider = ServiceProvider::Instance();
    if (HapticFeedbackWrapperService* haptics =
            provider != nullptr ? provider->hapticFeedbackWrapperService.Get() : nullptr)
        haptics->PlaySelection();
}

bool PlayCard::CanPlayCard(BaseCardPresenter* cardPresenter) {
    if (cardPresenter == nullptr)
        return false;
    // Only height counts, and the limit itself is not enough. With a base y of -4.0, a card at
    // -2.0 has a lift of 2.0 and is played; at -2.5 the lift is 1.5, and it needs a swipe.
    const float lift =
        cardPresenter->Transform().Position().y - cardPresenter->GetViewCurrentBasePosition().y;
    return lift > PLAY_CARD_THRESHOLD || cardPresenter->HasSwipe();
}

void PlayCard::PlayChosenCard(BaseCardPresenter* cardPresenter) {
    if (cardPresenter == nullptr)
        return;
    StartPlayChosenCard().Invoke();
    // A copy: the hand gives the presenter back with its model's card.
    const Card card = cardPresenter->Card() != nullptr ? *cardPresenter->Card() : Card();
    IPlayer* player = _currentPlayer.Get();
    if (player != nullptr) {
        if (const ::Card* own = cardPresenter->Card())
            player->UseTableObject(*own);
        player->DisablePlayableDeck();
    }
    cardPresenter->SetCardInteraction(false);
    cardPresenter->TintCard(false);
    if (player != nullptr)
        player->RevealPlayerDeck(false, true, false);
    // Both go before the message is sent, so neither another released card nor a booster event
    // that resumes play can start a second play while the answer is awaited.
    UnsubscribeBoosterEvents();
    UnsubscribeTryCardPlay();
    // Not awaited, so the message below does not wait for the placement to finish. Without a view
    // director the card is still sent.
    if (_viewDirector != nullptr)
        engine::Forget(
            _viewDirector->PlaceTableObject(std::any(cardPresenter), player, true, nullptr),
            "PlaceTableObject");
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(CARD_SET_SOUND_EFFECT_NAME);
    CallPlayCardCommand(card, true);
}

void PlayCard::CallPlayCardCommand(const Card& card, bool /*shouldReleaseQueue*/) {
    const MMessage message = GenerateMessage(card, "");
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider == nullptr)
        return;
    if (SupportTextService* texts = provider->SupportTextService.Get())
        texts->StopSupportPopup(SupportTextsType::SupportCardIndicator);
    if (SocketCommunicationService* socket = provider->SocketCommunicationService.Get())
        socket->Send(message);
}

MMessage PlayCard::GenerateMessage(const Card& card, const std::string& /*additionalData*/) {
    MMessage message(GetPlayCardCommandCode());
    auto composite = std::make_shared<CompositeParam>();
    // Type comes before Value with no separator, in one parameter: Type "H" and Value "7" would
    // give "H7".
    composite->AddParam(std::make_shared<SimpleParam>(card.Type + card.Value));
    message.Params.push_back(std::move(composite));
    return message;
}

std::string PlayCard::GetPlayCardCommandCode() {
    return "";
}

engine::Task<bool> PlayCard::TryLastCard(IPlayer* player) {
    if (player == nullptr || !player->IsClient() || !player->IsLastObject())
        co_return false;
    BaseCardPresenter* last = player->GetLastObject();
    if (last == nullptr)
        co_return false;
    // The swipe mark lets CanPlayCard accept a card that still lies at its place in the hand,
    // where its lift is about 0.
    last->ForceSwipe();
    last->HandleShadow(true, false);
    // Called directly, because released cards are not subscribed to until this method has returned
    // false.
    TryCardPlay(last);
    co_return true;
}

void PlayCard::EndPlayCard(std::shared_ptr<DTO> /*dto*/) {
    // The reference is weak: a seat that has gone is skipped, and the play still ends.
    if (IPlayer* player = _currentPlayer.Get())
        player->PlayerEndTurn();
    // Raised while the gate is still closed, so listeners run before the waiting play can go on.
    OnCardPlayed.Invoke();
    ReleaseSubscriptions();
}

// Lets PlayOfTheTurn move on to its closing delay. PlayChosenCard may already have removed some of
// these subscriptions, so the removals must bear being repeated.
void PlayCard::ReleaseSubscriptions() {
    SetRelease(true);
    PlayCardCommand::OnPlayCardCommandReturned().Remove(this, &PlayCard::EndPlayCard);
    UnsubscribeTryCardPlay();
    UnsubscribeBoosterEvents();
}
