/*
 * Takes a draw from the client's request to cards lying in a hand. A permitted request sends "S3";
 * the server's answer arrives as an event and starts HandleDrawResult, a coroutine that creates
 * the view, waits for the pile, offers Play or Keep for a single playable card and otherwise
 * animates the cards into the seat. Clicks and Reset reach that coroutine through _isPlay, _isPass
 * and _isReset, which it reads after its waits. The view can go during a wait, so it is checked
 * again before cards are put on it. Setup has to run first, since it supplies the match data and
 * the subscriptions.
 */
#include "gondel/rules/cards/DrawCard.h"

#include <chrono>
#include <string>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/players/Player.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/cards/ConsumeCard.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// Three of the five events below share the type engine::Event<>, so the empty tags are what give
// them separate WorldScoped instantiations.
struct CardsDrawnTag {};
struct DrawAnimationStartedTag {};
struct DrawRequestedTag {};
struct SetCanDrawTag {};
struct DrawAndPlayedTag {};

constexpr const char* kReleaseReason = "DrawCardReceived";

// Rounds to the nearest millisecond: 0.35 becomes about 350.5 with the added half and is cut to
// 350, where a plain cast could lose a millisecond to float error. Meant for durations of zero or
// more.
engine::Duration Millis(float seconds) {
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000 + 0.5f));
}

void SendWithoutParameters(const char* code) {
    ServiceProvider* provider = ServiceProvider::Instance();
    SocketCommunicationService* socket =
        provider != nullptr ? provider->SocketCommunicationService.Get() : nullptr;
    if (socket != nullptr)
        socket->Send(MMessage(code));
}

// True once no penalty move of the pile runs; false when `timeout` came
// first.
engine::Task<bool> PileMoveEnded(engine::Duration timeout) {
    return engine::WaitUntil([] { return !ConsumeCard::IsAnimating(); }, {}, timeout);
}

void ReleaseGameQueue() {
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     kReleaseReason);
}

// Starts at the parent, so a transform does not lie under itself. A card inside a holder inside
// the view is found at the second step.
bool LiesUnder(const engine::Transform& child, const engine::Transform& root) {
    for (const engine::Transform* at = child.Parent(); at != nullptr; at = at->Parent())
        if (at == &root)
            return true;
    return false;
}

void PlaySound(const char* key) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(key);
}

}  // namespace

engine::Event<>& DrawCard::OnCardsDrawn() {
    return engine::WorldScoped<engine::Event<>, CardsDrawnTag>::GetOrCreate();
}

engine::Event<>& DrawCard::OnCardsDrawAnimationStarted() {
    return engine::WorldScoped<engine::Event<>, DrawAnimationStartedTag>::GetOrCreate();
}

engine::Event<>& DrawCard::DrawCardRequested() {
    return engine::WorldScoped<engine::Event<>, DrawRequestedTag>::GetOrCreate();
}

engine::Event<bool>& DrawCard::OnSetCanDraw() {
    return engine::WorldScoped<engine::Event<bool>, SetCanDrawTag>::GetOrCreate();
}

engine::Event<BaseCardPresenter*>& DrawCard::DrawAndPlayed() {
    return engine::WorldScoped<engine::Event<BaseCardPresenter*>, DrawAndPlayedTag>::GetOrCreate();
}

void DrawCard::Setup(IGameDataProvider* gameDataProvider) {
    _gameDataProvider = gameDataProvider;
    GondelDrawCardCommand::DrawCardReceivedFromServer().Add(this, &DrawCard::DrawCardReceived);
    // Removing first leaves one quit handler when Setup is called again.
    InitNavBarGameStep::QuitRequested().Remove(this, &DrawCard::PlayerQuit);
    InitNavBarGameStep::QuitRequested().Add(this, &DrawCard::PlayerQuit);
}

// The right is stored before the table is looked up, so requests obey it even without a view
// director; in that case neither the event nor the highlight goes out.
void DrawCard::SetCanDraw(bool canDraw) {
    _canDrawCard = canDraw;
    IViewDirector* views =
        _gameDataProvider != nullptr ? _gameDataProvider->ViewDirector() : nullptr;
    if (views == nullptr)
        return;
    OnSetCanDraw().Invoke(canDraw);
    GondelDrawCardHighlightData highlight;
    highlight.ShouldHighlight = canDraw;
    if (auto* turn =
            dynamic_cast<GondelStartTurnCommandDTO*>(_gameDataProvider->CurrentTurnData().get())) {
        highlight.NumberOfPlayableCards = static_cast<int32_t>(turn->PlayableCards.Cards.size());
        highlight.AccumulatedDraw = turn->AccumulatedDraw;
    }
    if (auto* table = dynamic_cast<GondelTableObjectPlacementController*>(
            views->TableObjectPlacementController()))
        table->HighlightConsumeObject(highlight);
}

bool DrawCard::DrawCardRequest(IPlayer* currentPlayingPlayer, bool cardPlayed) {
    if (currentPlayingPlayer == nullptr || cardPlayed || !_canDrawCard ||
        !currentPlayingPlayer->IsClient())
        return false;
    // Listeners run while CanDrawCard is still true. The right is withdrawn before the message
    // goes out, so a second tap is refused until SetCanDraw(true) is called again.
    DrawCardRequested().Invoke();
    SetCanDraw(false);
    ServiceProvider* provider = ServiceProvider::Instance();
    if (SupportTextService* texts =
            provider != nullptr ? provider->SupportTextService.Get() : nullptr)
        texts->StopSupportPopup(SupportTextsType::SupportCardIndicator);
    SendWithoutParameters("S3");
    return true;
}

bool DrawCard::TryAutoDrawCard(IPlayer* player, int32_t numberOfPlayableCards,
                               int32_t accumulatedDraw, bool isBoosterPlayable,
                               bool isInGameBoostersPlayable, bool isPlayerFrozenOut) {
    if (accumulatedDraw < 0 || numberOfPlayableCards > 0 || player == nullptr ||
        !player->IsClient())
        return false;
    // A playable booster leaves the client a choice, so the draw is left to a tap. With no
    // playable card and a playable booster the answer is false, but the same hand goes on to draw
    // when the player is frozen out.
    if ((isBoosterPlayable || isInGameBoostersPlayable) && !isPlayerFrozenOut)
        return false;
    DrawCardRequest(player, false);
    return true;
}

void DrawCard::DrawCardReceived(std::shared_ptr<DTO> record) {
    engine::Forget(Run(&DrawCard::HandleDrawResult, this, std::move(record)),
                   "DrawCard.DrawCardReceived");
}

engine::Task<void> DrawCard::HandleDrawResult(std::shared_ptr<DTO> dto) {
    // Wipes the outcome of an earlier draw: a leftover _isPlay would make the check after the
    // choice skip this draw's animation. Likewise _isReset counts when Reset comes during this
    // handling.
    _isReset = false;
    _isPlay = false;
    _isPass = false;
    auto record = std::dynamic_pointer_cast<GondelDrawCardCommandDTO>(dto);
    if (!record) {
        DebugLogUtils::Log("draw card command received corrupted", LoggingLevel::Error);
        co_return;
    }
    const std::optional<int64_t> userId = Player::SignedInUserId();
    // A reference into the record, valid across the waits because the local shared pointer keeps
    // the record alive.
    const GondelDrawCardData& draw = record->DrawCardData;
    DataProviderLoggerExtension::LogData(
        _gameDataProvider, LogDataInformationFlag::BasicData,
        "(Player ID=" + (userId ? std::to_string(*userId) : std::string()) + ") Position=" +
            std::to_string(record->Position) + " Draw=" + std::to_string(draw.NumberOfCardsDrawn) +
            " " + "cards=" + draw.Hand.ToString());

    // The view comes first because the choice and both animations pass their cards through it. If
    // it cannot be made, the handling still goes on and the cards are given to the seat directly.
    co_await TaskUtils::DoTask(CreateDrawAndPlay(), "CreateDrawAndPlay", TaskType::LoadKeyedAsset);

    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    IPlayer* seat = players != nullptr ? players->GetPlayerByPosition(record->Position) : nullptr;
    if (seat == nullptr) {
        DebugLogUtils::Log(
            "draw card for a seat the table does not have: " + std::to_string(record->Position),
            LoggingLevel::Error);
        co_return;
    }
    const bool isClient = seat->IsClient();
    if (isClient) {
        seat->DisablePlayableDeck();
        seat->RevealPlayerDeck(false, true, false);
    }

    if (ConsumeCard::IsAnimating()) {
        engine::Task<bool> pileMove =
            TaskUtils::DoTask(PileMoveEnded(Millis(ConsumeAnimationTimeout)),
                              "Waiting for consume card animation", TaskType::None);
        // Waits up to 5000 ms. The mark is read once more afterwards, so a move that ends together
        // with the timeout gives no warning.
        const bool ended = co_await pileMove;
        // The server has counted the cards: they reach the hand all the same.
        if (!ended && ConsumeCard::IsAnimating())
            DebugLogUtils::Log("Waiting for consume card animation timed out", LoggingLevel::Warn);
    }

    IViewDirector* views = _gameDataProvider->ViewDirector();
    if (TableObjectPlacementController* table =
            views != nullptr ? views->TableObjectPlacementController() : nullptr) {
        CardTablePlacementData reset("", nullptr, DRAWCARD_RESET_FLOATING_CARDS, true, {}, true);
        engine::Forget(table->PlaceObjectOnTable(std::any(reset), seat, true, nullptr),
                       "PlaceObjectOnTable");
    }

    // Holds for a draw of exactly one card: two cards marked Playable give false and end in
    // OnCardsDrawn. The seat is not part of the test, so an opponent's single playable card counts
    // too and decides how the queue is released below.
    const int32_t numberOfCards = draw.NumberOfCardsDrawn;
    const bool playable = numberOfCards == 1 && draw.PlayableType == CardPlayableType::Playable;
    if (playable && isClient) {
        const Card first = draw.Hand.Cards.empty() ? Card() : draw.Hand.Cards.front();
        co_await TaskUtils::DoTask(DrawAndPlay(first), "Draw and play task", TaskType::Core);
    }
    // After Play or Keep, ChooseDrawnCard has already dealt with the card. If no choice could be
    // offered, or the view went before one was made, the flags are all false unless Reset ran, and
    // the card takes the normal animation.
    if (_isPass || _isPlay || _isReset) {
        ReleaseGameQueue();
        co_return;
    }
    if (isClient)
        co_await TaskUtils::DoTask(AnimatePlayerDrawnCards(record, seat, numberOfCards),
                                   "AnimatePlayerDrawnCards", TaskType::Animation);
    else
        co_await TaskUtils::DoTask(AnimateOpponentDrawCards(record, seat, numberOfCards),
                                   "AnimateOpponentDrawCards", TaskType::Animation);
    // A playable draw gets here for an opponent, or for the client when no choice was made. It
    // raises no OnCardsDrawn, so the queue is released directly.
    if (playable)
        ReleaseGameQueue();
    else
        OnCardsDrawn().Invoke();
    if (auto* pile = dynamic_cast<GondelConsumeCard*>(views != nullptr ? views->GetConsumableDeck()
                                                                       : nullptr))
        pile->DiscardPlusTwoView();
}

engine::Task<void> DrawCard::CreateDrawAndPlay() {
    return Run(&DrawCard::CreateView, this);
}

engine::Task<void> DrawCard::CreateView() {
    // A second caller waits for the running load instead of starting its own, which would create
    // two views. It returns without asking whether that load succeeded.
    if (m_creatingView) {
        engine::Task<bool> created = engine::WaitWhile([this] { return m_creatingView; });
        co_await created;
        co_return;
    }
    if (_drawAndPlayView)
        co_return;
    m_creatingView = true;
    std::shared_ptr<engine::Template> view = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(std::string(DRAW_AND_PLAY_ID)), DRAW_AND_PLAY_ID,
        TaskType::LoadKeyedAsset);
    // Lowered for a null template too, so that a later draw can try again. No wait follows, so a
    // waiting caller resumes after the view is in place or has been given up.
    m_creatingView = false;
    engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Default);
    if (!view || canvas == nullptr) {
        DebugLogUtils::Log("Cannot load the draw and play view " + std::string(DRAW_AND_PLAY_ID),
                           LoggingLevel::Error);
        co_return;
    }
    engine::GameObject* object = view->Instantiate(canvas);
    _drawAndPlayView = engine::Ref<DrawAndPlayView>(
        object != nullptr ? object->GetComponentInChildren<DrawAndPlayView>() : nullptr);
}

// Callers must expect null. ChooseDrawnCard then drops the choice, while the two animations hand
// the plain card to the seat without any movement.
BaseCardPresenter* DrawCard::TakePileCard() const {
    IViewDirector* views =
        _gameDataProvider != nullptr ? _gameDataProvider->ViewDirector() : nullptr;
    return views != nullptr ? views->GetConsumableObject() : nullptr;
}

// A view whose destruction is already requested may still be reached through the reference, so
// both requests are checked before cards are put on it.
bool DrawCard::ViewIsGone() const {
    const DrawAndPlayView* view = _drawAndPlayView.Get();
    return view == nullptr || view->IsDestroyRequested() || view->GameObject().IsDestroyRequested();
}

engine::Task<void> DrawCard::DrawAndPlay(Card card) {
    return Run(&DrawCard::ChooseDrawnCard, this, std::move(card));
}

engine::Task<void> DrawCard::ChooseDrawnCard(Card card) {
    _isPlay = false;
    _isPass = false;
    // Without a view no choice can be offered: the pile's card stays on the
    // pile for the drawn-card animation.
    if (ViewIsGone()) {
        DebugLogUtils::Log("Cannot find the draw and play view", LoggingLevel::Error);
        co_return;
    }
    BaseCardPresenter* presenter = TakePileCard();
    if (presenter == nullptr) {
        DebugLogUtils::Log("Cannot get card from draw pile", LoggingLevel::Error);
        co_return;
    }
    presenter->InitView(card);
    engine::Ref<BaseCardPresenter> drawn(presenter);
    DrawAndPlayView* view = _drawAndPlayView.Get();
    view->ToggleVisuals(true);
    view->SetSelection();
    engine::Forget(view->AddCardToDeck(presenter, 1, true), "DrawAndPlayView.AddCardToDeck");
    view->ActionPerformed.Add(this, &DrawCard::ActionPerformed);

    {
        // The Game queue stays locked while the choice is open; the choice is
        // the player's, so its time is not a stuck lock.
        QuarloSocketServerCommandManager::PlayerInputWait waiting;
        // The third condition ends the wait when, for example, Reset destroys the view: without it
        // no click could raise a flag any more and the wait would not end.
        engine::Task<bool> chosen =
            engine::WaitUntil([this] { return _isPlay || _isPass || ViewIsGone(); });
        co_await chosen;
    }
    if (ViewIsGone())
        co_return;
    PlaySound("PlayerThrowCard");
    if (_isPlay) {
        // Listeners run inside this call and may move or destroy the card. That is why the
        // reference is read again below and LiesUnder is asked: a card the play has already taken
        // elsewhere must not be pulled back to the canvas.
        DrawAndPlayed().Invoke(drawn.Get());
        // The card lies on the view, which goes now: one that the play has
        // not taken off it yet stays on the table's canvas.
        BaseCardPresenter* played = drawn.Get();
        engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Default);
        if (played != nullptr && canvas != nullptr && !ViewIsGone() &&
            LiesUnder(played->Transform(), _drawAndPlayView->Transform()))
            played->Transform().SetParent(canvas, engine::KeepWorld::Yes);
        DestroyDrawAndPlay();
        co_return;
    }
    IPlayerDirector* players = _gameDataProvider->PlayerDirector();
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    if (client == nullptr) {
        DestroyDrawAndPlay();
        co_return;
    }
    if (BaseCardPresenter* kept = drawn.Get()) {
        const auto [position, rotation] = client->GetObjectSortedPosition(kept);
        engine::RectTransform* rect = kept->Rect();
        kept->SetOriginalPosition(position, rotation,
                                  rect != nullptr ? rect->LocalScale() : engine::Vector3::One());
    }
    // No wait lies between the check for the view and this use of it. The move is awaited before
    // the view is destroyed, because the card starts out on the view.
    co_await TaskUtils::DoTask(_drawAndPlayView->MoveCardToDeck(*client), "MoveCardToDeck",
                               TaskType::Core);
    client->RevealPlayerDeck(true, true, false);
    DestroyDrawAndPlay();
}

// Keep wins if both arguments are true; with both false nothing happens and the choice stays open.
void DrawCard::ActionPerformed(bool isPlay, bool isPass) {
    if (isPass)
        PassClick();
    else if (isPlay)
        PlayClick();
}

void DrawCard::PassClick() {
    SendWithoutParameters("S4");
    _isPass = true;
}

// Nothing is sent here: the flag wakes ChooseDrawnCard, which announces the play through
// DrawAndPlayed.
void DrawCard::PlayClick() {
    _isPlay = true;
}

engine::Task<void> DrawCard::AnimatePlayerDrawnCards(
    std::shared_ptr<GondelDrawCardCommandDTO> record, IPlayer* player, int32_t numberOfCards) {
    return Run(&DrawCard::AnimatePlayer, this, std::move(record), player, numberOfCards);
}

namespace {

// The count and the list can differ: 4 cards drawn with 2 listed give blank cards for i = 2 and 3.
// The index must not be negative.
Card DrawnCard(const GondelDrawCardCommandDTO& record, int32_t i) {
    const std::vector<Card>& cards = record.DrawCardData.Hand.Cards;
    return i < static_cast<int32_t>(cards.size()) ? cards[static_cast<std::size_t>(i)] : Card();
}

}  // namespace

engine::Task<void> DrawCard::AnimatePlayer(std::shared_ptr<GondelDrawCardCommandDTO> record,
                                           IPlayer* player, int32_t numberOfCards) {
    if (player == nullptr || !record)
        co_return;
    for (int32_t i = 0; i < numberOfCards; ++i) {
        const Card card = DrawnCard(*record, i);
        // Looked up anew for each card, as the view or the pile can change during the delay.
        BaseCardPresenter* presenter = ViewIsGone() ? nullptr : TakePileCard();
        if (presenter == nullptr) {
            player->ReceiveTableObject(card);
            continue;
        }
        // GondelConsumeCard::MoveCards hides the logo on the last card it moves, so the logo is
        // turned on again before a pile card is reused.
        presenter->ShowLogo(true);
        presenter->InitView(card);
        // Cards before the last are started without being awaited. Three cards start at about 0,
        // 200 and 400 ms, and the common move into the hand follows when the third has been added.
        if (i + 1 < numberOfCards) {
            engine::Forget(_drawAndPlayView->AddCardToDeck(presenter, numberOfCards, false),
                           "DrawAndPlayView.AddCardToDeck");
            co_await TaskUtils::DoTask(engine::Delay(Millis(DELAY_BETWEEN_CLIENT_CARDS)),
                                       "Delay between player draw cards", TaskType::Delay);
        } else {
            co_await _drawAndPlayView->AddCardToDeck(presenter, numberOfCards, false);
        }
    }
    if (!ViewIsGone())
        co_await _drawAndPlayView->MoveCardToDeck(*player);
}

engine::Task<void> DrawCard::AnimateOpponentDrawCards(
    std::shared_ptr<GondelDrawCardCommandDTO> record, IPlayer* player, int32_t numberOfCards) {
    return Run(&DrawCard::AnimateOpponent, this, std::move(record), player, numberOfCards);
}

engine::Task<void> DrawCard::AnimateOpponent(std::shared_ptr<GondelDrawCardCommandDTO> record,
                                             IPlayer* drawer, int32_t numberOfCards) {
    if (drawer == nullptr || !record)
        co_return;
    // Weak across the waits: a reconnect rebuilds the seats meanwhile (a
    // seat that is no engine object is kept as given).
    const engine::Ref<IPlayer> weak(drawer);
    const auto seat = [weak, drawer] { return weak.Life() != nullptr ? weak.Get() : drawer; };
    // The callback holds its own copy of the seat lookup, since animations that are not awaited
    // may finish after this coroutine's frame is gone.
    const DrawAnimationController::OnCardDone arrived = [seat](GondelCardPresenter* card) {
        IPlayer* owner = seat();
        if (owner == nullptr)
            return;
        owner->ReceiveTableObject(static_cast<BaseCardPresenter*>(card));
        owner->RevealPlayerDeck(false, true, false);
    };
    for (int32_t i = 0; i < numberOfCards; ++i) {
        // A seat destroyed during a wait ends the animation; HandleDrawResult then still releases
        // the queue or raises its event.
        IPlayer* player = seat();
        if (player == nullptr)
            co_return;
        const Card card = DrawnCard(*record, i);
        BaseCardPresenter* presenter = ViewIsGone() ? nullptr : TakePileCard();
        auto* gondel = dynamic_cast<GondelCardPresenter*>(presenter);
        if (gondel == nullptr) {
            player->ReceiveTableObject(card);
            continue;
        }
        gondel->ShowLogo(true);
        engine::RectTransform* hand = player->GetDeckRect();
        OnCardsDrawAnimationStarted().Invoke();
        if (i + 1 < numberOfCards) {
            engine::Forget(_drawAndPlayView->AnimateOpponentCard(gondel, hand, arrived),
                           "DrawAndPlayView.AnimateOpponentCard");
            co_await TaskUtils::DoTask(engine::Delay(Millis(DELAY_BETWEEN_OPPONENT_CARDS)),
                                       "Delay between opponent draw cards", TaskType::Delay);
        } else {
            PlaySound("OpponentThrowCard");
            engine::Task<void> last = _drawAndPlayView->AnimateOpponentCard(gondel, hand, arrived);
            co_await last;
            // HandleDrawResult awaits this delay too, so the queue release or OnCardsDrawn comes
            // no sooner than 350 ms after the last card's flight.
            co_await TaskUtils::DoTask(engine::Delay(Millis(OPPONENT_DRAW_END_SAFE_DELAY)),
                                       "Post opponent draw safe delay", TaskType::Delay);
        }
    }
}

void DrawCard::Unsubscribe() {
    GondelDrawCardCommand::DrawCardReceivedFromServer().Remove(this, &DrawCard::DrawCardReceived);
    InitNavBarGameStep::QuitRequested().Remove(this, &DrawCard::PlayerQuit);
}

// Two effects reach a draw result being handled: losing the view ends an open choice, and _isReset
// then makes HandleDrawResult release the queue instead of animating. Setup must be called again
// before further results are heard.
void DrawCard::Reset() {
    _isReset = true;
    Unsubscribe();
    SetCanDraw(false);
    DestroyDrawAndPlay();
}

// A second call finds no view and does nothing. The reference is emptied along with the destroy
// request, so that the next CreateView builds a new view rather than keeping the dying one.
void DrawCard::DestroyDrawAndPlay() {
    DrawAndPlayView* view = _drawAndPlayView.Get();
    if (view == nullptr)
        return;
    view->ActionPerformed.Remove(this, &DrawCard::ActionPerformed);
    engine::Destroy(&view->GameObject());
    _drawAndPlayView = {};
}

void DrawCard::PlayerQuit() {
    SetCanDraw(false);
}

// Unlike Reset, this raises no OnSetCanDraw and leaves the table's highlight alone.
void DrawCard::Destroyed() {
    Unsubscribe();
    DestroyDrawAndPlay();
}
