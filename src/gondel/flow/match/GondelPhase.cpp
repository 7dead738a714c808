/*
 * Plays a new phase from the server's start record up to the choice of who acts next, and winds
 * down the phases display when a round or the match ends. InitStep comes first: it stores the
 * provider that the handlers read and makes the signal by which the end of a round tells the end
 * of the game that its animation is over. The start handler runs the star animation and the deal
 * side by side, the first releasing the second through a completion source. Long work carries a
 * token from one shared source, so cancelling and replacing that source stops what is running
 * while later records start fresh.
 */
#include "gondel/flow/match/GondelPhase.h"

#include <chrono>
#include <functional>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "cardgame/table/Turn.h"
#include "engine/core/Clock.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/tween/Tweens.h"
#include "gondel/presentation/GondelDealAnimation.h"
#include "gondel/presentation/screens/GondelPhasesPresenter.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "messaging/QuarloIMSController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// The cast drops the fraction instead of rounding: 0.1 s gives 100 ms, while 0.0015 s gives 1 ms.
std::chrono::milliseconds WholeMilliseconds(float seconds) {
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0f));
}

// Null both without a provider and when the game data is of another type. Callers take null to
// mean that the match has no phases to display, so they skip the overlay and the model updates
// without reporting an error.
std::shared_ptr<PhaseDataModel> PhaseModelOf(IGameDataProvider* provider) {
    auto game = provider != nullptr
                    ? std::dynamic_pointer_cast<GondelStartGameCommandDTO>(provider->GameData())
                    : nullptr;
    return game ? game->PhaseDataModel : nullptr;
}

// Reads the provider's turn at the moment of the call. Two calls with an await between them may
// return different turns, which NewPhaseStarted and DecideClientDeck rely on to notice that the
// turn has moved on.
std::shared_ptr<GondelStartTurnCommandDTO> CurrentTurnOf(IGameDataProvider* provider) {
    return provider != nullptr
               ? std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData())
               : nullptr;
}

// Null when the provider, its director or the seat is missing, so callers need one check for all
// three.
IPlayer* SeatAt(IGameDataProvider* provider, int32_t position) {
    IPlayerDirector* players = provider != nullptr ? provider->PlayerDirector() : nullptr;
    return players != nullptr ? players->GetPlayerByPosition(position) : nullptr;
}

// A last play whose lucky draw is still to be shown.
bool LuckyDrawPending(IGameDataProvider* provider) {
    auto play =
        provider != nullptr
            ? std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(provider->LastPlayCardData())
            : nullptr;
    return play && play->PlayedCardData.LuckyDraw && !play->PlayedCardData.LuckyDraw->IsEmpty();
}

}  // namespace

// The source exists from construction on, and the places that cancel it in a live component put a
// new one in at once. That is why it is dereferenced here without null checks.
GondelPhase::GondelPhase()
    : _cancellationTokenSource(std::make_unique<engine::CancellationTokenSource>()) {}

GondelPhase::~GondelPhase() = default;

engine::Task<void> GondelPhase::InitStep(IGameDataProvider* context) {
    return Run(&GondelPhase::InitStepBody, this, context);
}

engine::Task<void> GondelPhase::InitStepBody(IGameDataProvider* context) {
    // A null context keeps the provider from an earlier call instead of erasing it.
    if (context != nullptr)
        _gameDataProvider = context;
    // One signal per round: the end of each round completes its own, so a
    // reconnect in one round never cuts the last phase of a later one short.
    if (PhaseModelOf(_gameDataProvider))
        _lastPhaseAnimated.emplace();
    co_await TaskUtils::DoTask(CreatePresenterAndLoadData(), "CreatePresenterAndLoadData",
                               TaskType::General);
}

engine::Task<void> GondelPhase::CreatePresenterAndLoadData() {
    // Runs at each InitStep but does its work once: without a phase model, or with the overlay
    // made or being made, it returns at once.
    if (!PhaseModelOf(_gameDataProvider) || _didCreatePhasesMvp)
        co_return;
    // Set before the first await, so that a second InitStep arriving while the template is still
    // loading does not build a second overlay.
    _didCreatePhasesMvp = true;
    engine::GameObject* overlay = co_await TaskUtils::DoTask(
        Run(&GondelPhase::InstantiatePhases, this), "InstantiatePhaseOverlay", TaskType::General);
    _phasesGO = engine::Ref<engine::GameObject>(overlay);
    if (overlay == nullptr) {
        // Nothing was created, so the flag is taken back and the next InitStep tries again. When
        // the overlay exists but lacks its presenter, the flag stays set and no further attempt
        // follows.
        _didCreatePhasesMvp = false;
        DebugLogUtils::Log("_phasesGO is null", LoggingLevel::Debug);
        co_return;
    }
    // The overlay may be destroyed during this frame, so it is looked up again through its
    // reference instead of using the pointer from before the wait.
    co_await engine::NextFrame();
    engine::GameObject* live = _phasesGO.Get();
    GondelPhasesPresenter* presenter =
        live != nullptr ? live->GetComponentInChildren<GondelPhasesPresenter>() : nullptr;
    _phasesPresenter = engine::Ref<GondelPhasesPresenter>(presenter);
    if (presenter == nullptr) {
        DebugLogUtils::Log("The phases overlay has no GondelPhasesPresenter", LoggingLevel::Error);
        co_return;
    }
    presenter->Initialize(_gameDataProvider);
}

// Loads the template first, then waits for the place to put it. A null result means that the
// template did not load; a table that is not ready yet only delays the result.
engine::Task<engine::GameObject*> GondelPhase::InstantiatePhases() {
    std::shared_ptr<engine::Template> overlay = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_phasesOverlayTemplate),
        "LoadKeyedAssetReference(_phasesOverlayTemplate)", TaskType::LoadKeyedAsset);
    if (!overlay) {
        DebugLogUtils::Log("The phases overlay template came back empty", LoggingLevel::Error);
        co_return nullptr;
    }
    IViewDirector* views =
        _gameDataProvider != nullptr ? _gameDataProvider->ViewDirector() : nullptr;
    // The parent rectangle may not exist yet when the load finishes. The view director is fetched
    // anew on each pass, since it may itself appear, or be replaced, between frames.
    while (views == nullptr || views->GetPhasesRect() == nullptr) {
        co_await engine::NextFrame();
        views = _gameDataProvider != nullptr ? _gameDataProvider->ViewDirector() : nullptr;
    }
    co_return overlay->Instantiate(views->GetPhasesRect());
}

void GondelPhase::RegisterEvents() {
    // Makes repeated registration harmless: with a handler subscribed twice, one start record
    // would run the whole phase sequence twice. An event added below therefore needs its matching
    // removal in ReleaseEvents.
    ReleaseEvents();
    GondelStartPhaseCommand::StartPhaseReceivedFromServer().Add(this,
                                                                &GondelPhase::OnStartPhaseReceived);
    EndRoundCommand::EndRoundReceivedFromServer().Add(this, &GondelPhase::EndRoundArrived);
    EndGameCommand::EndGameReceivedFromServer().Add(this, &GondelPhase::EndGameArrived);
    GondelPlayer::OnClientDeckSiblingChanged().Add(this, &GondelPhase::OnClientDeckSiblingChanged);
}

void GondelPhase::ReleaseEvents() {
    GondelStartPhaseCommand::StartPhaseReceivedFromServer().Remove(
        this, &GondelPhase::OnStartPhaseReceived);
    EndRoundCommand::EndRoundReceivedFromServer().Remove(this, &GondelPhase::EndRoundArrived);
    EndGameCommand::EndGameReceivedFromServer().Remove(this, &GondelPhase::EndGameArrived);
    GondelPlayer::OnClientDeckSiblingChanged().Remove(this,
                                                      &GondelPhase::OnClientDeckSiblingChanged);
}

void GondelPhase::OnStartPhaseReceived(std::shared_ptr<DTO> dto) {
    auto record = std::dynamic_pointer_cast<GondelStartPhaseCommandDTO>(std::move(dto));
    if (!record)
        return;
    engine::Forget(Run(&GondelPhase::OnStartPhaseReceivedBody, this, std::move(record)),
                   "GondelPhase.OnStartPhaseReceived");
}

// Waits for the whole phase sequence and then hands over control in one of two ways: an extra turn
// raises a start-turn event locally, any other case enables the Game queue. A cancelled or failed
// sequence does neither.
engine::Task<void> GondelPhase::OnStartPhaseReceivedBody(
    std::shared_ptr<GondelStartPhaseCommandDTO> record) {
    // With Position 1 and NextPlayingPosition 1 the seat that finished its phase plays on; with
    // NextPlayingPosition 0 the turn passes and the queue is released.
    const bool extraTurn = record->Position == record->NextPlayingPosition;
    // Taken once and kept, because a reconnect or the end of the game replaces the source while
    // this waits. Asking the new source later would miss that this run was cancelled.
    const engine::CancellationToken token = _cancellationTokenSource->Token();
    try {
        engine::Task<void> started = TaskUtils::DoTask(
            Run(&GondelPhase::NewPhaseStarted, this, record, _gameDataProvider, token),
            "_phase.NewPhaseStarted", TaskType::Core);
        co_await engine::WithCancellation(started, token, engine::OnCancel::Throw);
    } catch (const engine::OperationCanceled&) {
        DebugLogUtils::Log("new phase animation operation canceled", LoggingLevel::Debug);
        co_return;
    } catch (const std::exception& error) {
        DebugLogUtils::Log(
            std::string("new phase animation operation failed with message ") + error.what(),
            LoggingLevel::Error);
        co_return;
    }
    // The registry swallows a dropped wait: only a sequence that ran to its
    // end decides the turn.
    if (token.IsCancellationRequested()) {
        DebugLogUtils::Log("new phase animation operation canceled", LoggingLevel::Debug);
        co_return;
    }
    if (extraTurn) {
        DebugLogUtils::Log("new phase animation ended, extra turn", LoggingLevel::Debug);
        // Without a Gondel turn to copy from there is no record, and nothing is raised.
        if (auto turn = GetExtraPlayTurnDto(*record))
            StartTurnCommand::StartTurnReceivedFromServer().Invoke(turn);
        co_return;
    }
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "OnStartPhaseReceived");
    DebugLogUtils::Log("new phase animation ended, not extra turn releasing queue",
                       LoggingLevel::Debug);
}

std::shared_ptr<GondelStartTurnCommandDTO> GondelPhase::GetExtraPlayTurnDto(
    const GondelStartPhaseCommandDTO& record) const {
    auto current = CurrentTurnOf(_gameDataProvider);
    if (!current)
        return nullptr;
    // The turn number and the seat come from the current turn, so an extra turn counts as the same
    // turn. The playable cards come from the start record, in text form, because those of the
    // current turn belong to the hand just emptied.
    return std::make_shared<GondelStartTurnCommandDTO>(
        record.GameID, current->TurnNumber, current->CurrentPlayingPosition,
        engine::Clock::UnixMillis(), record.NewPhaseData.PlayableCards.ToString(),
        current->RemainingGlobalTime, 0, current->IsBoosterPlayable, current->FreezeCardsData(),
        std::nullopt, BoosterNames{});
}

// Updates the model, runs the star animation and the deal together, and then settles the advancing
// seat's side: the client's deck is opened or closed, while an opponent needs something only for a
// pending lucky draw. Cancellation leaves as an exception, which OnStartPhaseReceivedBody catches.
engine::Task<void> GondelPhase::NewPhaseStarted(std::shared_ptr<GondelStartPhaseCommandDTO> record,
                                                IGameDataProvider* provider,
                                                engine::CancellationToken token) {
    // This reference stays valid across the awaits because the coroutine holds its own shared
    // pointer to the record.
    const NewPhaseData& data = record->NewPhaseData;
    DataProviderLoggerExtension::LogData(
        provider, LogDataInformationFlag::BasicData,
        "Phase #" + std::to_string(record->PhaseNumber) + " Started for pos=" +
            std::to_string(record->Position) + " New Hand=" + data.NewHand.ToString() +
            " Playable Card=" + data.PlayableCards.ToString());
    OnClientDeckSiblingChanged();
    IPlayer* advancing = SeatAt(provider, record->Position);
    // Noted before the first await. The animations take time in which another turn may arrive, and
    // DecideClientDeck compares this number with the turn it finds afterwards. Without a turn the
    // number is 0.
    auto turnAtStart = CurrentTurnOf(provider);
    const int32_t phaseTurnNumber = turnAtStart ? turnAtStart->TurnNumber : 0;
    std::shared_ptr<PhaseDataModel> model = PhaseModelOf(provider);
    if (model) {
        if (advancing == nullptr) {
            DebugLogUtils::Log("Player ID that is advancing in phase not found",
                               LoggingLevel::Debug);
        } else {
            // Whoever is not the client is the opponent, whatever its seat.
            if (advancing->IsClient())
                model->UpdateClientPhases(record->PhaseNumber);
            else
                model->UpdateOpponentPhases(record->PhaseNumber);
            model->LastAdvancingPlayer = advancing;
        }
    }

    // Links the two tasks below. The presenter's callback completes it in the middle of
    // CompletePhase, so the cards can set off while the rest of the star animation is still
    // running. The callback's copy completes the same signal.
    engine::TaskCompletionSource<void> starsCometAnimated;
    std::vector<engine::Task<void>> parallel;
    if (GondelPhasesPresenter* presenter = _phasesPresenter.Get(); presenter != nullptr && model) {
        parallel.push_back(TaskUtils::DoTask(
            presenter->CompletePhase(model,
                                     [starsCometAnimated] { starsCometAnimated.TrySetResult(); }),
            "_phasesPresenter.CompletePhase", TaskType::Core));
    } else {
        // Without an overlay there is no comet to wait for; the hand still
        // flies in.
        starsCometAnimated.TrySetResult();
    }
    parallel.push_back(TaskUtils::DoTask(Run(&GondelPhase::SendPlayerNewCardsAfterStarComet, this,
                                             record, provider, starsCometAnimated.Task(), token),
                                         "_phase.SendPlayerNewCardsAfterStarComet",
                                         TaskType::Core));
    co_await engine::WhenAll(parallel);
    // The deal returns normally when it is cancelled, so WhenAll alone does not reveal it.
    // Throwing here keeps a stopped sequence from opening the deck or deciding the turn.
    if (token.IsCancellationRequested())
        throw engine::OperationCanceled();

    // An unknown seat ends the work without an error, so the caller still raises the extra turn or
    // releases the queue.
    if (advancing == nullptr)
        co_return;
    const bool luckyDraw = LuckyDrawPending(provider);
    if (advancing->IsClient()) {
        // Started but not awaited: the advert may wait long for the client's turn, and the deck
        // has to be settled, and the queue released, without it.
        engine::Forget(TaskUtils::DoTask(Run(&GondelPhase::PlayInterstitialIfConfigured, this,
                                             _cancellationTokenSource->Token()),
                                         "_phase.PlayInterstitialIfConfigured", TaskType::Core),
                       "_phase.PlayInterstitialIfConfigured");
        DecideClientDeck(*record, advancing, phaseTurnNumber);
        co_return;
    }
    if (!luckyDraw)
        co_return;
    DebugLogUtils::Log("Showing lucky draw from end of start phase flow for opponent",
                       LoggingLevel::Debug);
    QuarloPlatformUserModel* user = QO::M().User();
    QuarloBugReportController::Instance().TryReportIssue(
        "Opponent LuckDraw After Phase",
        "Opponent Luckydraw card played after phase start animation " +
            std::to_string(user != nullptr ? user->GetID() : 0),
        "");
    OnCardsPlayableAfterNewPhase().Invoke();
}

// Ends in one of three states, tested in this order: a pending lucky draw is announced without
// enabling the deck, a client out of turn or without playable cards gets the deck disabled, and
// otherwise the deck is enabled with the chosen cards.
void GondelPhase::DecideClientDeck(const GondelStartPhaseCommandDTO& record, IPlayer* client,
                                   int32_t phaseTurnNumber) {
    auto current = CurrentTurnOf(_gameDataProvider);
    // Picks the newer list of playable cards. If the phase began in turn 7 and turn 7 is still
    // current, the start record's cards apply; if turn 8 has come in during the animation, that
    // turn's own cards do. Without a current turn the list stays unset and the deck is closed
    // below.
    std::optional<GondelHand> playable;
    if (current && current->TurnNumber == phaseTurnNumber)
        playable = record.NewPhaseData.PlayableCards;
    else if (current)
        playable = current->PlayableCards;
    const bool clientInTurn = current && current->CurrentPlayingPosition == client->GetPosition();
    // Tested before the playable cards, so that an empty list does not close the deck and hide a
    // draw the client has yet to see.
    if (clientInTurn && LuckyDrawPending(_gameDataProvider)) {
        DebugLogUtils::Log("Showing lucky draw from end of start phase flow", LoggingLevel::Debug);
        OnCardsPlayableAfterNewPhase().Invoke();
        return;
    }
    if (!clientInTurn || !playable || playable->IsEmpty()) {
        DebugLogUtils::Log("Disabling client deck from end of start phase flow",
                           LoggingLevel::Debug);
        client->DisablePlayableDeck();
        GondelPlayCard::NoCardsForExtraPlay().Invoke();
        return;
    }
    DebugLogUtils::Log("Enabling client deck from end of start phase flow", LoggingLevel::Debug);
    // The value inside the any is a GondelHand, not the optional around it. A receiver has to cast
    // to exactly that type.
    client->EnablePlayableDeck(std::any(*playable));
    OnCardsPlayableAfterNewPhase().Invoke();
    PlayCard::PlayCardAvailable().Invoke();
}

// Chains three waits: the comet, a short pause and the deal. The token is tested after each one,
// so a cancelled run falls through to the single log line at the end instead of starting the next
// step.
engine::Task<void> GondelPhase::SendPlayerNewCardsAfterStarComet(
    std::shared_ptr<GondelStartPhaseCommandDTO> record, IGameDataProvider* provider,
    engine::Task<void> starComet, engine::CancellationToken token) {
    co_await engine::WithCancellation(
        TaskUtils::DoTask(std::move(starComet), "starsCometAnimated.Task", TaskType::Core), token);
    if (!token.IsCancellationRequested())
        co_await TaskUtils::DoTask(engine::Delay(WholeMilliseconds(cardAnimationDelay), token),
                                   "starsCometAnimated delay", TaskType::Delay);
    if (!token.IsCancellationRequested())
        co_await engine::WithCancellation(
            TaskUtils::DoTask(Run(&GondelPhase::SendPlayerNewCards, this, record, provider, token),
                              "_phase.SendPlayerNewCards", TaskType::Core),
            token);
    if (token.IsCancellationRequested())
        DebugLogUtils::Log("Phase sequence canceled", LoggingLevel::Debug);
}

engine::Task<void> GondelPhase::SendPlayerNewCards(
    std::shared_ptr<GondelStartPhaseCommandDTO> record, IGameDataProvider* provider,
    engine::CancellationToken token) {
    IPlayer* player = SeatAt(provider, record->Position);
    // Deals only into an empty hand. A seat that already holds cards, for instance because its
    // hand was rebuilt in the meantime, would otherwise get the new ones on top.
    if (player == nullptr || !player->GetPlayerHand().empty())
        co_return;
    IViewDirector* views = provider != nullptr ? provider->ViewDirector() : nullptr;
    const NewPhaseData& data = record->NewPhaseData;
    engine::Sequence sequence = engine::Tweens::Sequence();
    bool anyTween = false;
    // The count comes from NumberOfCards, not from the length of the hand. With a count of 10 and
    // an empty NewHand, ten blank cards are dealt; with a shorter hand, the blanks follow the
    // known cards.
    for (int32_t i = 0; i < data.NumberOfCards; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        // An empty new hand is the opponent's: blank cards.
        const Card card = index < data.NewHand.Cards.size() ? data.NewHand.Cards[index] : Card();
        // The seat receives the card before any visual is sought, so its hand is complete even
        // when no flying object is available.
        player->ReceiveTableObject(card);
        BaseCardPresenter* flying = views != nullptr ? views->GetConsumableObject() : nullptr;
        if (flying == nullptr)
            continue;
        _animatingCards.emplace_back(flying);
        const engine::Tween tween =
            AnimateCard(flying, player->GetDeckRect(), player,
                        cardAnimationIntervalDuration * static_cast<float>(i));
        if (tween.IsValid()) {
            // All tweens start at zero because each already carries its own delay. With an
            // interval of 0.1 s, card 0 leaves at once and card 3 after 0.3 s, so the flights
            // overlap instead of queueing up.
            sequence.Insert(engine::Duration::zero(), tween);
            anyTween = true;
        }
    }
    _cardsAnimationSequence = sequence;
    if (anyTween) {
        engine::TaskCompletionSource<void> cardsAnimated;
        sequence.OnComplete([cardsAnimated] { cardsAnimated.TrySetResult(); });
        co_await engine::WithCancellation(
            TaskUtils::DoTask(cardsAnimated.Task(), "cardsAnimated.Task", TaskType::Core), token);
    } else {
        // With no tween there is no flight to wait for, so the empty sequence is dropped and the
        // reveal follows directly.
        sequence.Kill();
    }
    if (token.IsCancellationRequested()) {
        DebugLogUtils::Log("Send Cards operation cancelled", LoggingLevel::Debug);
        co_return;
    }
    // Flown cards destroy themselves in the callback set by AnimateCard, so only the references
    // are dropped here. After a cancellation the list is left as it is, and KillFlyingCards finds
    // there what is still in the air.
    _animatingCards.clear();
    co_await TaskUtils::DoTask(player->AnimateCardReveal(), "Reveal player hande",
                               TaskType::Animation);
    player->RevealPlayerDeck(false, true, false);
    // Part of the awaited sequence: the 600 ms given to spreading the deck also hold back the
    // extra turn or the release of the queue.
    co_await engine::Delay(std::chrono::milliseconds(SPREAD_DECK_DELAY_MIL), token);
    if (token.IsCancellationRequested())
        DebugLogUtils::Log("Send Cards operation cancelled", LoggingLevel::Debug);
}

// Returns an invalid tween when the card or the destination has no rectangle; the caller then
// leaves that card out of the sequence.
engine::Tween GondelPhase::AnimateCard(BaseCardPresenter* card, engine::RectTransform* destination,
                                       IPlayer* player, float delay) {
    engine::RectTransform* rect = card != nullptr ? card->Rect() : nullptr;
    if (rect == nullptr || destination == nullptr)
        return engine::Tween();
    // Keeps the world position under the new parent, so the card flies from where it was instead
    // of jumping there first.
    rect->SetParent(destination, engine::KeepWorld::Yes);
    engine::Tween tween = GondelDealAnimation::StaticCardDealAnimation(
        player != nullptr && player->IsClient(), destination, delay, rect, true);
    if (!tween.IsValid())
        return tween;
    // A checked reference instead of the raw pointer, because KillFlyingCards may destroy the card
    // before the flight ends.
    engine::Ref<BaseCardPresenter> flown(card);
    tween.OnComplete([flown] {
        // The flying copy goes: the hand shows the card after its reveal.
        if (BaseCardPresenter* presenter = flown.Get()) {
            presenter->DestroyCard();
            engine::Destroy(&presenter->GameObject());
        }
    });
    return tween;
}

engine::Task<void> GondelPhase::PlayInterstitialIfConfigured(engine::CancellationToken token) {
    DebugLogUtils::Log("Started Interstitials phase", LoggingLevel::Debug);
    // Joins the base name and a suffix, so a missing banner is sent as "IA2:Endgame:No_banner".
    auto send = [this](const std::string& suffix) {
        QO::C().Analytics().SendEvent(
            AnalyticsEvent(std::string(EVENT_BASE_NAME) + suffix, analyticsChannels), false);
    };
    QuarloIMSController* ims = QuarloIMSController::Instance();
    // The order matters: the list must be known to be non-empty before its front is read, and a
    // null first entry counts as no banner.
    const bool hasBanner = ims != nullptr && ims->Model().HasBanners(INTERSTITIAL_ZONE_LOCATION) &&
                           !ims->Model().GetBannersByLocation(INTERSTITIAL_ZONE_LOCATION).empty() &&
                           ims->Model().GetBannersByLocation(INTERSTITIAL_ZONE_LOCATION).front();
    if (!hasBanner) {
        send(EVENT_NO_BANNER);
        DebugLogUtils::Log("no interstitials required", LoggingLevel::Debug);
        co_return;
    }
    send(EVENT_HAS_BANNER);
    const int64_t startMs = engine::Clock::UnixMillis();
    if (!IsClientTurn()) {
        DebugLogUtils::Log("waiting for client turn", LoggingLevel::Debug);
        // Evaluated repeatedly against the live turn record, so the wait ends when a later turn
        // reaches the client.
        std::function<bool()> clientInTurn = [this] { return IsClientTurn(); };
        const bool clientTurn = co_await engine::WaitUntil(std::move(clientInTurn), token);
        // A reconnect, the end of the game or the step's end: no advert.
        if (!clientTurn)
            co_return;
    }
    // The pause surrounds only the advert itself. It starts after the wait above, when the client
    // is known to be in turn, and is lifted before the result is reported.
    co_await TaskUtils::DoTask(Turn::TogglePlayerTurnPause(true, 1),
                               "Turn.TogglePlayerTurnPause(true)", TaskType::Core);
    bool videoRan = false;
    if (QuarloAdManager* ads = QO::C().Ads())
        videoRan = co_await TaskUtils::DoTask(ads->ShowInterstitialAd(""),
                                              "QO.C.Ads.ShowInterstitialAd", TaskType::General);
    co_await TaskUtils::DoTask(Turn::TogglePlayerTurnPause(false, 1),
                               "Turn.TogglePlayerTurnPause(false)", TaskType::Core);
    const int64_t elapsedMs = engine::Clock::UnixMillis() - startMs;
    send(elapsedMs > VIDEO_PLAYED_THRESHOLD * 1000 ? EVENT_AD_PLAYED : EVENT_AD_NOT_PLAYED);
    DebugLogUtils::Log(std::string("did interstitial run? = ") + (videoRan ? "True" : "False"),
                       LoggingLevel::Debug);
}

bool GondelPhase::IsClientTurn() const {
    auto current = CurrentTurnOf(_gameDataProvider);
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    return current && client != nullptr && current->CurrentPlayingPosition == client->GetPosition();
}

void GondelPhase::EndRoundArrived(std::shared_ptr<DTO> dto) {
    auto record = std::dynamic_pointer_cast<GondelEndRoundCommandDTO>(std::move(dto));
    if (!record)
        return;
    engine::Forget(TaskUtils::DoTask(Run(&GondelPhase::CompleteLastPhase, this, std::move(record)),
                                     "_phase.CompleteLastPhase", TaskType::Core),
                   "_phase.CompleteLastPhase");
}

engine::Task<void> GondelPhase::CompleteLastPhase(
    std::shared_ptr<GondelEndRoundCommandDTO> record) {
    // This round's signal: its animation may end after the next round has
    // made its own, which must wait for that round's last phase.
    std::optional<engine::TaskCompletionSource<void>> lastPhaseAnimated = _lastPhaseAnimated;
    if (!record) {
        DebugLogUtils::Log("CompleteLastPhase end round data is null", LoggingLevel::Error);
        co_return;
    }
    std::shared_ptr<PhaseDataModel> model = PhaseModelOf(_gameDataProvider);
    if (!model)
        co_return;
    for (const GondelRoundScoreData& score : record->RoundScoreData) {
        IPlayer* player = SeatAt(_gameDataProvider, score.Position);
        if (player == nullptr) {
            DebugLogUtils::Log("CompleteLastPhase player is null", LoggingLevel::Error);
            continue;
        }
        // The model takes the phase a seat stands in after the round: a seat that completed phase
        // 4 is shown at 5, one that did not stays at 4.
        const int32_t phase = score.PhaseCompleted ? score.CurrentPhase + 1 : score.CurrentPhase;
        if (player->IsClient())
            model->UpdateClientPhases(phase);
        else
            model->UpdateOpponentPhases(phase);
        // If several seats completed their phase, the last one in the score list remains as the
        // advancing player.
        if (score.PhaseCompleted)
            model->LastAdvancingPlayer = player;
    }
    // The callback is empty because no new hand waits for the comet at the end of a round. Without
    // a presenter the signal below completes at once, so the end of the game is not held up.
    if (GondelPhasesPresenter* presenter = _phasesPresenter.Get())
        co_await presenter->CompletePhase(model, {});
    if (lastPhaseAnimated)
        lastPhaseAnimated->TrySetResult();
}

void GondelPhase::EndGameArrived(std::shared_ptr<DTO> dto) {
    // The same record can arrive by two routes and is handled once. Keeping it weakly does not
    // prolong its life, and a freed record gives null, which matches no later one. A null record
    // is not filtered here.
    if (dto && dto == _endGameTaken.lock())
        return;
    _endGameTaken = dto;
    // The advert's wait ends with the match.
    _cancellationTokenSource->Cancel();
    // A cancelled source stays cancelled, so work started later needs a new one.
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(TaskUtils::DoTask(Run(&GondelPhase::EndGameArrivedTask, this, std::move(dto)),
                                     "_phase.EndGameArrivedTask", TaskType::Core),
                   "_phase.EndGameArrivedTask");
}

// Clears the overlay after the last phase has been animated, or at once when the end type is "Q",
// which cancels the signal first so that the wait below does not hold.
engine::Task<void> GondelPhase::EndGameArrivedTask(std::shared_ptr<DTO> dto) {
    auto endGame = std::dynamic_pointer_cast<EndGameCommandDTO>(std::move(dto));
    if (endGame && endGame->EndGameType == "Q") {
        if (_lastPhaseAnimated)
            _lastPhaseAnimated->TrySetCanceled();
        if (GondelPhasesPresenter* presenter = _phasesPresenter.Get())
            presenter->Clear();
    }
    if (_lastPhaseAnimated) {
        engine::Task<void> lastPhase = _lastPhaseAnimated->Task();
        // A cancelled signal (resignation, reconnect) clears at once too.
        try {
            co_await lastPhase;
        } catch (const engine::OperationCanceled&) {
        }
    }
    if (GondelPhasesPresenter* presenter = _phasesPresenter.Get())
        presenter->Clear();
    // Comes after the wait on purpose: an end-round record that arrives meanwhile must still reach
    // EndRoundArrived, since CompleteLastPhase is what completes the signal being awaited.
    ReleaseEvents();
}

void GondelPhase::OnClientDeckSiblingChanged() {
    IViewDirector* views =
        _gameDataProvider != nullptr ? _gameDataProvider->ViewDirector() : nullptr;
    if (engine::RectTransform* phases = views != nullptr ? views->GetPhasesRect() : nullptr)
        phases->SetAsLastSibling();
}

void GondelPhase::Reconnect(std::shared_ptr<GondelReconnectCommandDTO> record) {
    // Cancels before touching the cards, so that the running deal sees its token cancelled and
    // does not go on to reveal the hand.
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    KillFlyingCards();
    if (_lastPhaseAnimated)
        _lastPhaseAnimated->TrySetCanceled();
    if (GondelPhasesPresenter* presenter = _phasesPresenter.Get(); presenter != nullptr && record)
        presenter->Reconnect(*record);
}

bool GondelPhase::IsCardsSequenceActive() const {
    return _cardsAnimationSequence.IsValid() && _cardsAnimationSequence.IsActive();
}

void GondelPhase::KillFlyingCards() {
    // The sequence goes first, so that no tween still moves a card whose object is being
    // destroyed. Cards that have already landed give a null reference and are skipped.
    if (_cardsAnimationSequence.IsValid())
        _cardsAnimationSequence.Kill();
    for (const engine::Ref<BaseCardPresenter>& card : _animatingCards)
        if (BaseCardPresenter* presenter = card.Get()) {
            presenter->DestroyCard();
            engine::Destroy(&presenter->GameObject());
        }
    _animatingCards.clear();
}

void GondelPhase::Destroyed() {
    // No new source is made here, so tokens taken from it afterwards are cancelled from the start.
    _cancellationTokenSource->Cancel();
    KillFlyingCards();
    ReleaseEvents();
    OnCardsPlayableAfterNewPhase().Clear();
    engine::Component::Destroyed();
}
