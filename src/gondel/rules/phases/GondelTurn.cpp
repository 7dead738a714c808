/*
 * Runs a Gondel turn from the start-turn message, or from a reconnect, until the Game command
 * queue is released. StartTurnBody waits for running animations and plays, shows the owed draw and
 * applies the freeze state; then HandleFreezeTurn ends a frozen-out client's turn or
 * EvaluateTurnBody starts the timers, wires the draw and play events and awaits the play logic.
 * ReconnectBody rebuilds a turn record and joins the same path. IsPlaying keeps two evaluations
 * from playing at once, _isReconnecting ends the waits early, and _cardPlayed tells a draw request
 * whether a card was played.
 */
#include "gondel/rules/phases/GondelTurn.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/BaseCardView.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/PlayBoosterCommand.h"
#include "cardgame/messages/PlayBoosterInGameCommand.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/records/PlayInGameBoosterCommandDTO.h"
#include "cardgame/records/PlayerStatusCommandDTO.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskType.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/supporttexts/SupportTextsType.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/GondelHintController.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/rules/cards/ConsumeCard.h"
#include "gondel/rules/cards/DrawCard.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"
#include "gondel/rules/messages/GondelDrawCardCommandDTO.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/phases/GondelFreezeTurn.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

constexpr const char* kPlayerStatusReport = "Player status received";

void ReleaseGameQueue(const char* reason) {
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, reason);
}

// Relies on the states having consecutive values from Connected to GlobalTimeExpired; a state
// added outside that range would be rejected as unknown.
bool IsKnownPlayerState(PlayerStatusState state) {
    const auto value = static_cast<int32_t>(state);
    return value >= static_cast<int32_t>(PlayerStatusState::Connected) &&
           value <= static_cast<int32_t>(PlayerStatusState::GlobalTimeExpired);
}

}  // namespace

// Both helpers exist from construction on, which is why the methods use them without a null check,
// unlike _drawCard and _turnIndicatorView.
GondelTurn::GondelTurn()
    : _gondelFreezeTurn(std::make_unique<GondelFreezeTurn>()),
      _gondelPlayCard(std::make_unique<GondelPlayCard>()) {}

// Defined here, where GondelFreezeTurn and GondelPlayCard are complete types, as deleting them
// through a unique_ptr requires.
GondelTurn::~GondelTurn() = default;

// Seconds left of the turn, kept between 0 and turnTime. With a turnTime of 20 and 7900 ms gone,
// the division gives 7 whole seconds and the result is 13. After 30 seconds it is 0, and a start
// time ahead of the local clock cannot give more than 20. A negative turnTime gives 0: std::max
// keeps the upper bound from falling below the lower one, which std::clamp does not allow.
int32_t GondelTurn::TurnTimerSeconds(int32_t turnTime, int64_t startPlayingTimeMs, int64_t nowMs) {
    const int64_t elapsedSeconds = (nowMs - startPlayingTimeMs) / 1000;
    const int64_t left = static_cast<int64_t>(turnTime) - elapsedSeconds;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::max(turnTime, 0)));
}

void GondelTurn::InitTurn(IGameDataProvider* gameDataProvider) {
    Turn::InitTurn(gameDataProvider);
    if (DrawCard* draw = _drawCard.Get())
        draw->Setup(gameDataProvider);
    _gondelPlayCard->InitPlayCard();
}

engine::Task<void> GondelTurn::StartTurn(std::shared_ptr<StartTurnCommandDTO> dto) {
    return Run(&GondelTurn::StartTurnBody, this, std::move(dto));
}

engine::Task<void> GondelTurn::StartTurnBody(std::shared_ptr<StartTurnCommandDTO> dto) {
    // The base turn gets the message before its type is checked, so its part runs for any
    // start-turn record.
    co_await TaskUtils::DoTask(Turn::StartTurn(dto), "base.StartTurn(dto)", TaskType::General);
    auto turnDto = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(dto);
    if (!turnDto) {
        DebugLogUtils::Log("Turn received incorrect dto", LoggingLevel::Error);
        co_return;
    }
    if (_gameDataProvider == nullptr) {
        DebugLogUtils::Log("Turn did not receive IGameDataProvider", LoggingLevel::Error);
        co_return;
    }
    // IsCardsAnimating is shared by all GondelPlayCard objects, not kept per turn. The wait also
    // ends on a reconnect, as it might otherwise last until an animation that the reconnect has
    // overtaken reports its end.
    if (GondelPlayCard::IsCardsAnimating) {
        DebugLogUtils::Log(
            "Start turn waiting for !GondelPlayCard.IsCardsAnimating || "
            "_isReconnecting",
            LoggingLevel::Debug);
        engine::Task<bool> animated = engine::WaitUntil(
            [this] { return !GondelPlayCard::IsCardsAnimating || _isReconnecting; });
        co_await TaskUtils::DoTask(std::move(animated),
                                   "WaitUntil(!GondelPlayCard.IsCardsAnimating || _isReconnecting)",
                                   TaskType::General);
    }
    IViewDirector* views = _gameDataProvider->ViewDirector();
    auto* deck =
        views != nullptr ? dynamic_cast<GondelConsumeCard*>(views->GetConsumableDeck()) : nullptr;
    if (deck == nullptr) {
        DebugLogUtils::Log("gondel consumed card is null", LoggingLevel::Error);
        co_return;
    }
    co_await ShowOwedDraw(deck, turnDto->AccumulatedDraw);
    // An earlier evaluation may still be playing its card; it clears IsPlaying once its play logic
    // is done. Without this wait EvaluateTurnBody would find the flag set and return before
    // starting the play.
    if (IsPlaying()) {
        DebugLogUtils::Log("Start turn waiting for !IsPlaying", LoggingLevel::Debug);
        engine::Task<bool> played =
            engine::WaitUntil([this] { return !IsPlaying() || _isReconnecting; });
        co_await TaskUtils::DoTask(std::move(played), "WaitUntil(!IsPlaying || _isReconnecting)",
                                   TaskType::General);
    }
    // Either wait may have ended because of a reconnect and not because its condition came true.
    // ReconnectBody sets up a turn record of its own, so this one stops before it touches the
    // seats.
    if (_isReconnecting) {
        DebugLogUtils::Log("Start turn in reconnect... returning", LoggingLevel::Debug);
        co_return;
    }
    const int32_t position = turnDto->CurrentPlayingPosition;
    // find is used so that a missing position is not added to the map. The log then shows 0, but
    // the opponent's hand is not synced to 0 further down.
    const auto size = turnDto->PlayersHandSize.find(position);
    const std::string playable = turnDto->PlayableCards.IsEmpty()
                                     ? std::string()
                                     : "|" + turnDto->PlayableCards.ToString() + "|";
    DataProviderLoggerExtension::LogData(
        _gameDataProvider, LogDataInformationFlag::BasicData | LogDataInformationFlag::PlayerHand,
        "Turn #" + std::to_string(turnDto->TurnNumber) + " has started," +
            "Current playing position=" + std::to_string(position) + "," + " Hand size=" +
            std::to_string(size != turnDto->PlayersHandSize.end() ? size->second : 0) +
            ",Playable cards= " + playable +
            ",isBoosterPlayable=" + engine::BoolText(turnDto->IsBoosterPlayable) +
            ",First Discard= " + DataProviderLoggerExtension::FirstDiscardCard(_gameDataProvider));
    IPlayer* seat = SeatAt(position);
    if (seat != nullptr && !seat->IsClient() && size != turnDto->PlayersHandSize.end())
        seat->SyncOpponentHandSize(size->second);
    // Without a seat there is nobody to point at; EvaluateTurn reports it.
    if (GondelTurnIndicatorView* arrows = _turnIndicatorView.Get(); arrows != nullptr && seat)
        arrows->StartTurnIndication(seat, views);
    // Awaited here, so the freeze animation is over before a frozen-out turn is ended or the play
    // begins.
    co_await TaskUtils::DoTask(
        _gondelFreezeTurn->SetCardsFreezeState(_gameDataProvider, turnDto->FreezeCardsData()),
        "FreezeTurn", TaskType::General);
    if (HandleFreezeTurn(turnDto))
        co_return;
    co_await TaskUtils::DoTask(EvaluateTurn(turnDto, seat), "EvaluateTurn", TaskType::General);
}

// Shows the cards the seat in turn still has to draw. A runtime_error is logged and swallowed; a
// cancellation, and exceptions of other types, go on to the caller.
engine::Task<void> GondelTurn::ShowOwedDraw(GondelConsumeCard* deck, int32_t accumulatedDraw) {
    try {
        co_await TaskUtils::DoTask(deck->SetCardsOnFloatingDeck(accumulatedDraw, false),
                                   "SetCardsOnFloatingDeck(AccumulatedDraw, false)",
                                   TaskType::General);
    } catch (const engine::OperationCanceled&) {
        // This handler has to stay first: handlers are tried in order, and the one below would
        // also take a cancellation type derived from std::runtime_error.
        throw;
    } catch (const std::runtime_error& error) {
        // The player must still be able to play this turn.
        DebugLogUtils::Log("Floating deck not updated, turn goes on: " + std::string(error.what()),
                           LoggingLevel::Warn);
    }
}

// True means that the turn is being ended here and the caller must not evaluate it.
bool GondelTurn::HandleFreezeTurn(std::shared_ptr<GondelStartTurnCommandDTO> turnDto) {
    if (!turnDto || !GondelFreezeTurn::CheckClientFrozenOutAndCurrentPlayer(
                        _gameDataProvider, turnDto->FreezeCardsData().get()))
        return false;
    // A frozen-out client that owes cards is not skipped: with 2 cards owed this gives false, and
    // EvaluateTurnBody passes both the amount and the frozen-out flag to TryAutoDrawCard.
    if (turnDto->AccumulatedDraw > 0)
        return false;
    CancelHints();
    // Subscribed before the request goes out, so that the server's answer finds the handler in
    // place.
    GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Resubscribe(
        this, &GondelTurn::ReleaseQueueAfterClientFreezeEndTurn);
    GondelFreezeTurn::SendEndTurnCommand();
    return true;
}

// Serves one answer: it removes itself first, so later end-turn messages do not start another
// delayed release.
void GondelTurn::ReleaseQueueAfterClientFreezeEndTurn(std::shared_ptr<DTO> /*dto*/) {
    GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Remove(
        this, &GondelTurn::ReleaseQueueAfterClientFreezeEndTurn);
    engine::Forget(Run(&GondelTurn::ReleaseAfterUnfreezeDelay, this),
                   "ReleaseQueueAfterClientFreezeEndTurn");
}

// This release follows the server's end-turn message by _unfreezeDelay and is separate from the
// one that SendEndTurnCommand makes after its request.
engine::Task<void> GondelTurn::ReleaseAfterUnfreezeDelay() {
    const int32_t delay = GeneralUtilities::ToMiliseconds(_unfreezeDelay);
    co_await TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(delay)),
                               "Delay " + std::to_string(delay), TaskType::Delay);
    ReleaseGameQueue("ReleaseQueueAfterClientFreezeEndTurn");
}

engine::Task<void> GondelTurn::EvaluateTurn(std::shared_ptr<GondelStartTurnCommandDTO> turnDto,
                                            IPlayer* player) {
    return Run(&GondelTurn::EvaluateTurnBody, this, std::move(turnDto), player);
}

// Prepares the seat's turn and then stays suspended for as long as the play logic runs. The draw
// state is set up even when another play is in progress; the play events and the play logic are
// not.
engine::Task<void> GondelTurn::EvaluateTurnBody(std::shared_ptr<GondelStartTurnCommandDTO> turnDto,
                                                IPlayer* player) {
    if (player == nullptr) {
        DebugLogUtils::Log("EvaluateTurn player is null", LoggingLevel::Error);
        co_return;
    }
    DrawCard* draw = _drawCard.Get();
    // Set before the draw event is subscribed, because DrawCardRequest refuses every click while
    // there is no current player.
    _currentPlayingPlayer = player;
    if (draw != nullptr)
        draw->SetCanDraw(player->IsClient());
    DebugLogUtils::Log(std::string("EvaluateTurn its player turn: ") +
                           (player->IsClient() ? "Client" : "Opponent"),
                       LoggingLevel::Debug);
    InitializePlayersOnStartTurn(player);
    // A handler left from an earlier evaluation is taken off before the automatic draw is tried,
    // and put back only if no card was drawn that way.
    UnsubscribeDrawRequest();
    // Can still be true here: HandleFreezeTurn lets a frozen-out client through when cards are
    // owed.
    const bool frozenOut = GondelFreezeTurn::CheckClientFrozenOutAndCurrentPlayer(
        _gameDataProvider, turnDto->FreezeCardsData().get());
    const bool autoDrawn =
        draw != nullptr &&
        draw->TryAutoDrawCard(player, static_cast<int32_t>(turnDto->PlayableCards.Cards.size()),
                              turnDto->AccumulatedDraw, turnDto->IsBoosterPlayable,
                              !turnDto->InGameInstantBoosterPlayableFlag.Empty(), frozenOut);
    // After an automatic draw the queue is released at once, since no click will do it. Otherwise
    // DrawCardRequest releases it when a click leads to a draw.
    if (autoDrawn)
        ReleaseGameQueue("EvaluateTurn");
    else
        ConsumeCard::OnDrawClicked().Resubscribe(this, &GondelTurn::DrawCardRequest);
    if (IsPlaying()) {
        DebugLogUtils::Log("Evaluate Turn terminated, IsPlaying is true", LoggingLevel::Debug);
        co_return;
    }
    // Set before the awaits below, so that an evaluation starting in the meantime returns at the
    // check above.
    IsPlaying() = true;
    // ActiveSupportAlert has two overloads; the cast selects the one without a parameter.
    // SetEndRound needs the same cast to remove this handler.
    BaseCardView::NotValidCardClicked().Resubscribe(
        this, static_cast<void (GondelTurn::*)()>(&GondelTurn::ActiveSupportAlert));
    // The play events are wired before StartPlayCardLogic runs, which may raise them. OnCardPlayed
    // belongs to this turn's own play card object, while the other two events are static and
    // outlive the turn, so they have to be removed explicitly.
    _gondelPlayCard->OnCardPlayed.Resubscribe(this, &GondelTurn::OnCardPlayed);
    PlayCard::StartPlayChosenCard().Resubscribe(this, &GondelTurn::SetCannotDraw);
    GondelPlayCard::NoCardsForExtraPlay().Add(this, &GondelTurn::AutoDrawForExtraPlay);
    // Hints and the support popup are for a client that still has a choice to make; an automatic
    // draw has already made it.
    if (player->IsClient() && !autoDrawn) {
        if (GondelHintController* hints = GetGondelHintController())
            ShowHints(hints);
        else
            DebugLogUtils::Log("GondelHintController not found in GameDataProvider",
                               LoggingLevel::Debug);
        ServiceProvider* services = ServiceProvider::Instance();
        SupportTextService* texts =
            services != nullptr ? services->SupportTextService.Get() : nullptr;
        // Awaited, so the play logic below starts only after the popup call has finished.
        if (texts != nullptr)
            co_await TaskUtils::DoTask(
                texts->LoadSupportPopup(SupportTextsType::SupportCardIndicator, ""),
                "SupportTextService.LoadSupportPopup(SupportTextsType.SupportCardIndicator)",
                TaskType::General);
    }
    co_await TaskUtils::DoTask(
        _gondelPlayCard->StartPlayCardLogic(player, _gameDataProvider, turnDto, this),
        "_gondelPlayCard.StartPlayCard", TaskType::General);
    // Removed as soon as the play logic ends, on the reconnect path too, so that a later event
    // does not draw for a finished turn.
    GondelPlayCard::NoCardsForExtraPlay().Remove(this, &GondelTurn::AutoDrawForExtraPlay);
    // A reconnect that began during the play ends this evaluation here, before it changes
    // IsPlaying, the arrows or the queue.
    if (_isReconnecting)
        co_return;
    IsPlaying() = false;
    DebugLogUtils::Log(std::string("IsPlaying ") + engine::BoolText(IsPlaying()) + " 3",
                       LoggingLevel::Debug);
    UnsubscribeDrawRequest();
    if (GondelTurnIndicatorView* arrows = _turnIndicatorView.Get())
        arrows->StopTurnIndication();
    if (_isReconnecting)
        co_return;
    // IsPlaying is already false during these frames; only the release of the queue is held back
    // by them.
    co_await TaskUtils::DoTask(engine::DelayFrames(RELEASE_TURN_DELAY_FRAMES),
                               "EvaluateTurn Release Turn Delay", TaskType::Delay);
    ReleaseGameQueue("EvaluateTurn");
}

// Starts the clock of the seat in turn and stops that of the next seat. Without a current Gondel
// turn record nothing changes, not even _overrideTurnTime.
void GondelTurn::InitializePlayersOnStartTurn(IPlayer* player) {
    std::shared_ptr<GondelStartTurnCommandDTO> turn = CurrentGondelTurn();
    if (player == nullptr || !turn)
        return;
    std::shared_ptr<StartGameCommandDTO> game =
        _gameDataProvider != nullptr ? _gameDataProvider->GameData() : nullptr;
    // Without game data the turn time counts as 0, which makes the timer 0 as well.
    const int32_t turnTimer = TurnTimerSeconds(game ? game->TurnTime : 0, turn->StartPlayingTime,
                                               engine::Clock::UnixMillis());
    // ReconnectBody stores the server's remaining time here. If it says 8 seconds, remaining is 8
    // whatever turnTimer works out to; the value is cleared below, so the next turn uses its own
    // timer again.
    const int32_t remaining = _overrideTurnTime.value_or(turnTimer);
    player->PlayerStartTurn(true, static_cast<float>(turnTimer),
                            static_cast<float>(turn->RemainingGlobalTime),
                            static_cast<float>(remaining));
    _overrideTurnTime.reset();
    // The provider needs no check at this point: without one CurrentGondelTurn would have given
    // null and the method would have returned.
    IPlayerDirector* players = _gameDataProvider->PlayerDirector();
    const int32_t seats = players != nullptr ? players->GetNumberOfPlayers() : 0;
    // Guards the modulo against 0 seats. With 2 seats and position 1 in turn, (1 + 1) % 2 makes
    // seat 0 the one that is told it is not in turn.
    if (seats > 0)
        if (IPlayer* other = players->GetPlayerByPosition((player->GetPosition() + 1) % seats))
            other->PlayerStartTurn(false, 0, 0, 0);
    _cardPlayed = false;
}

// Hints that are still running are cancelled first, even when the controller is null, so at most
// one token source is held at a time.
void GondelTurn::ShowHints(GondelHintController* hintController) {
    CancelHints();
    if (hintController == nullptr)
        return;
    // Stored in the member before the hint starts, so that CancelHints can reach it from any later
    // event.
    _hintCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&GondelTurn::ShowHintBody, this,
                       hintController->ShowHint(_hintCancellationTokenSource->Token())),
                   "GondelHintController.ShowHint");
}

// Nobody awaits this task, so it handles its failures itself. A cancellation is the normal end
// when the player acts and is logged at Debug level only; other standard exceptions are logged as
// errors.
engine::Task<void> GondelTurn::ShowHintBody(engine::Task<bool> hint) {
    try {
        co_await TaskUtils::DoTask(std::move(hint), "GondelHintController.ShowHint",
                                   TaskType::General);
    } catch (const engine::OperationCanceled&) {
        DebugLogUtils::Log("Hint animations cancelled by user action", LoggingLevel::Debug);
    } catch (const std::exception& error) {
        DebugLogUtils::Log("Failed to show hint: " + std::string(error.what()),
                           LoggingLevel::Error);
    }
}

// Cancels before disposing of the source, since the hint holds a token of it. The reset makes a
// repeated call do nothing, so callers need not know whether hints are showing.
void GondelTurn::CancelHints() {
    if (!_hintCancellationTokenSource)
        return;
    _hintCancellationTokenSource->Cancel();
    _hintCancellationTokenSource->Dispose();
    _hintCancellationTokenSource.reset();
}

void GondelTurn::DrawCardRequest() {
    std::shared_ptr<GondelClickableCardsStatusDTO> status =
        _gondelPlayCard->GetCardAvailabilityStatus();
    // Without a status the draw counts as enabled.
    const bool drawDisabled =
        status &&
        (status->CardsAvailabilityStatus == CardsAvailabilityStatusType::DrawDisabled ||
         status->CardsAvailabilityStatus == CardsAvailabilityStatusType::DeckAndDrawDisabled);
    // Clicks are refused here while the opponent is in turn, even though the click event may be
    // subscribed then.
    if (drawDisabled || _currentPlayingPlayer == nullptr || !_currentPlayingPlayer->IsClient()) {
        ActiveSupportAlert(status);
        return;
    }
    // The draw card has the last word: if it turns the request down, the hints stay and the queue
    // is not released.
    DrawCard* draw = _drawCard.Get();
    if (draw == nullptr || !draw->DrawCardRequest(_currentPlayingPlayer.Get(), _cardPlayed))
        return;
    CancelHints();
    ReleaseGameQueue("DrawCardRequest");
}

// Runs when an extra play finds no card to play. It first lifts what would block a draw, then
// either leaves the choice to the player, if a booster can be played, or draws on the player's
// behalf.
void GondelTurn::AutoDrawForExtraPlay() {
    AllowDraw();
    // DrawCardRequest checks this status, so it has to be set back to Available before the request
    // below.
    _gondelPlayCard->SetCardAvailabilityStatus(CardsAvailabilityStatusType::Available);
    std::shared_ptr<GondelStartTurnCommandDTO> turn = CurrentGondelTurn();
    const bool clientInTurn = _currentPlayingPlayer != nullptr && _currentPlayingPlayer->IsClient();
    // A playable booster is an alternative to drawing, so hints are shown and no card is drawn.
    // The instant booster counts only while the client is in turn.
    if (turn && (turn->IsBoosterPlayable ||
                 (!turn->InGameInstantBoosterPlayableFlag.Empty() && clientInTurn))) {
        ShowHints(GetGondelHintController());
        return;
    }
    DrawCardRequest();
    // Set after the request, which passes _cardPlayed on: AllowDraw has just cleared it, so this
    // draw is asked for as if no card had been played.
    _cardPlayed = true;
}

// Undoes both effects of a played card: the blocked draw and the _cardPlayed mark.
void GondelTurn::AllowDraw() {
    if (DrawCard* draw = _drawCard.Get())
        draw->SetCanDraw(true);
    _cardPlayed = false;
}

// Works once per subscription: it removes itself, and EvaluateTurnBody subscribes it again for the
// next play. Calling it directly, as OnCardPlayed does, is fine when it is no longer subscribed to
// anything.
void GondelTurn::SetCannotDraw() {
    PlayCard::StartPlayChosenCard().Remove(this, &GondelTurn::SetCannotDraw);
    if (DrawCard* draw = _drawCard.Get())
        draw->SetCanDraw(false);
}

// Handles one played card per evaluation, as it removes itself first. It blocks the draw itself
// and does not depend on StartPlayChosenCard having been raised before.
void GondelTurn::OnCardPlayed() {
    _gondelPlayCard->OnCardPlayed.Remove(this, &GondelTurn::OnCardPlayed);
    SetCannotDraw();
    CancelHints();
    std::shared_ptr<GondelStartTurnCommandDTO> turn = CurrentGondelTurn();
    // The seat is taken from the turn record and not from _currentPlayingPlayer; seats that are
    // not Gondel players have no global timer to finish.
    if (turn)
        if (auto* seat = dynamic_cast<GondelPlayer*>(SeatAt(turn->CurrentPlayingPosition)))
            seat->PlayerFinishGlobalTimer();
    // Read by the next DrawCardRequest, until AllowDraw or the start of a turn clears it.
    _cardPlayed = true;
}

// Blocks the draw before the base turn reacts to the played card.
void GondelTurn::CardPlayed() {
    if (DrawCard* draw = _drawCard.Get())
        draw->SetCanDraw(false);
    Turn::CardPlayed();
}

// Ends the waits in StartTurnBody, whose conditions read this flag. The play card object keeps its
// own copy, so both have to be changed together through this method.
void GondelTurn::SetIsReconnecting(bool isReconnecting) {
    _isReconnecting = isReconnecting;
    _gondelPlayCard->SetIsReconnecting(isReconnecting);
}

// Hands the seat in turn its remaining global time and the full amount. The full amount is 0 when
// the game data is missing or not a Gondel record.
void GondelTurn::SetGlobalTimer() {
    std::shared_ptr<GondelStartTurnCommandDTO> turn = CurrentGondelTurn();
    if (!turn)
        return;
    auto* seat = dynamic_cast<GondelPlayer*>(SeatAt(turn->CurrentPlayingPosition));
    if (seat == nullptr)
        return;
    auto game = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(
        _gameDataProvider != nullptr ? _gameDataProvider->GameData() : nullptr);
    seat->PlayerSetGlobalTimer(turn->RemainingGlobalTime, game ? game->GlobalTime : 0);
}

void GondelTurn::PlayerStatusReceived(std::shared_ptr<DTO> dto) {
    auto status = std::dynamic_pointer_cast<PlayerStatusCommandDTO>(dto);
    if (!status) {
        DebugLogUtils::Log("playerStatusCommandDTO is null", LoggingLevel::Error);
        return;
    }
    // The state is checked before use because an enum read from a message can hold a number
    // without a name.
    if (!IsKnownPlayerState(status->PlayerState)) {
        DebugLogUtils::Log("Player status with unknown state " +
                               std::to_string(static_cast<int32_t>(status->PlayerState)),
                           LoggingLevel::Error);
        return;
    }
    // Other known states are ignored here without a log line; only an expired turn time moves the
    // seat on to its global timer.
    if (status->PlayerState != PlayerStatusState::TurnTimeExpired)
        return;
    // ReconnectBody replays this status through the same method; the flag keeps the replay from
    // filing a report, while the timer and the analytics event still follow.
    if (!status->IsFromReconnect)
        QuarloBugReportController::Instance().TryReportIssue(kPlayerStatusReport,
                                                             kPlayerStatusReport, "");
    SetGlobalTimer();
    QO::C().Analytics().SendEvent(GlobalTimeCoreGameAnalyticsEvent().GetAnalyticsEvent(), false);
}

engine::Task<void> GondelTurn::Reconnect(std::shared_ptr<ReconnectCommandDTO> reconnectDto) {
    return Run(&GondelTurn::ReconnectBody, this, std::move(reconnectDto));
}

// Restores the table from the server's snapshot, then builds an ordinary start-turn record from
// it, so that the freeze handling and EvaluateTurn work as they do for a live turn.
engine::Task<void> GondelTurn::ReconnectBody(std::shared_ptr<ReconnectCommandDTO> reconnectDto) {
    auto base = Turn::Reconnect(reconnectDto);
    co_await base;
    auto record = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(reconnectDto);
    if (!record || _gameDataProvider == nullptr)
        co_return;
    IPlayerDirector* players = _gameDataProvider->PlayerDirector();
    IViewDirector* views = _gameDataProvider->ViewDirector();
    // Missing seats are left out, so an index in this list need not equal a position.
    std::vector<IPlayer*> seats;
    const int32_t count = players != nullptr ? players->GetNumberOfPlayers() : 0;
    for (int32_t position = 0; position < count; ++position) {
        IPlayer* seat = players->GetPlayerByPosition(position);
        if (seat == nullptr)
            continue;
        seats.push_back(seat);
        seat->ShowPlayerObject(true, false);
        if (!seat->IsClient())
            seat->RevealPlayerDeck(true, true, false);
    }
    if (GondelTurnIndicatorView* arrows = _turnIndicatorView.Get())
        arrows->Reconnect();
    if (views != nullptr)
        views->ReconnectTable(record, seats);
    // Kept for InitializePlayersOnStartTurn, which runs later as part of EvaluateTurn and uses it
    // once.
    _overrideTurnTime = record->CurrentPlayingTime;
    const BoosterNames& instantFlags = record->InGameInstantBoosterPlayableFlag;
    // The local clock's current time goes in because the snapshot's remaining time is relative to
    // now.
    auto turn = std::make_shared<GondelStartTurnCommandDTO>(
        record->GameId, record->TurnNumber, record->CurrentPlayingPosition,
        engine::Clock::UnixMillis(), record->PlayableCards.ToString(), record->CurrentPlayingTime,
        record->AccumulatedDraw, record->IsBoosterPlayable, record->FreezeCardsData,
        record->SuperCubePlayedCard, instantFlags);
    // Must come before HandleFreezeTurn and EvaluateTurn: the frozen-out check and the timers read
    // the current turn from the provider, not from this local variable.
    _gameDataProvider->SetCurrentTurnData(turn);
    if (record->TurnNumber == 0)
        SetFirstTurnInRoundAsSeen();
    DrawCard* draw = _drawCard.Get();
    if (draw != nullptr)
        draw->Reset();
    // Reset and Setup of the draw card are kept some frames apart. The seat in turn is looked up
    // after this wait.
    co_await TaskUtils::DoTask(engine::DelayFrames(RELEASE_TURN_DELAY_FRAMES),
                               "Reconnect Draw Card Setup Delay", TaskType::Delay);
    if (draw != nullptr)
        draw->Setup(_gameDataProvider);
    IPlayer* seat = SeatAt(record->CurrentPlayingPosition);
    if (GondelTurnIndicatorView* arrows = _turnIndicatorView.Get(); arrows != nullptr && seat)
        arrows->StartTurnIndication(seat, views);
    _gameDataProvider->SetLastPlayCardData(nullptr);
    // Not awaited, unlike in StartTurnBody: a reconnect goes on without waiting for the freeze
    // animation. The task holds the freeze data through its shared pointer.
    engine::Forget(
        _gondelFreezeTurn->SetCardsFreezeState(_gameDataProvider, turn->FreezeCardsData()),
        "SetCardsFreezeState");
    // For a skipped turn everything below is left out: the lucky draw, the evaluation, a drawn
    // card, boosters and the global time.
    if (HandleFreezeTurn(turn))
        co_return;
    // Awaited, so the lucky draw is restored before the play logic can start.
    if (record->LuckyDraw && !record->LuckyDraw->IsEmpty())
        co_await TaskUtils::DoTask(
            _gondelPlayCard->ReconnectLuckyDraw(seat, record->LuckyDraw->Cards),
            "_gondelPlayCard.ReconnectLuckyDraw", TaskType::General);
    // Not awaited, because the evaluation lasts as long as the play; the drawn card, the booster
    // and the expired time below have to be restored while it is running.
    engine::Forget(EvaluateTurn(turn, seat), "EvaluateTurn");
    // A card that was drawn but not yet played is delivered as if its draw message had just
    // arrived, so the draw card handles it in the usual way.
    if (!record->PlayableDrawnCard.IsEmpty() && draw != nullptr)
        draw->DrawCardReceived(std::make_shared<GondelDrawCardCommandDTO>(
            record->GameId, 0, record->CurrentPlayingPosition, 1, record->PlayableDrawnCard,
            CardPlayableType::Playable));
    const bool inGameBooster =
        !GeneralUtilities::IsEmptyOrWhiteSpace(record->InGameInstantBoosterPlayedCard);
    const bool superCube = !GeneralUtilities::IsEmptyOrWhiteSpace(record->SuperCubePlayedCard);
    // Only the client's own booster is replayed; for an opponent in turn the snapshot's booster
    // cards are not used here.
    if (seat != nullptr && seat->IsClient() && (inGameBooster || superCube))
        ReconnectBoosterPlayed(record, inGameBooster, superCube);
    // The snapshot stands in for the status message that announced the expired turn time, so one
    // is built and sent through the usual handler.
    if (record->GameState == GondelGameStateType::GlobalTime) {
        auto status = std::make_shared<PlayerStatusCommandDTO>(
            record->GameId, record->CurrentPlayingPosition, PlayerStatusState::TurnTimeExpired);
        status->IsFromReconnect = true;
        PlayerStatusReceived(status);
    }
}

// Replays a booster by raising the event of its live command. If both flags are set, the super
// cube wins: its card is chosen and only its event is raised.
void GondelTurn::ReconnectBoosterPlayed(std::shared_ptr<GondelReconnectCommandDTO> reconnectDto,
                                        bool didPlayInGameBooster, bool didPlaySuperCubeBooster) {
    if (!reconnectDto)
        return;
    const std::string card = didPlaySuperCubeBooster ? reconnectDto->SuperCubePlayedCard
                                                     : reconnectDto->InGameInstantBoosterPlayedCard;
    CompositeParam played;
    played.AddValueParam(card);
    if (didPlaySuperCubeBooster) {
        PlayBoosterCommand::OnActivateBoosterCommandArrived().Invoke(
            std::make_shared<ActivateBoosterCommandDTO>(reconnectDto->GameId, 0, 0, &played, -1,
                                                        nullptr));
    } else if (didPlayInGameBooster) {
        PlayBoosterInGameCommand::OnPlayBoosterInGameCommandArrived().Invoke(
            std::make_shared<PlayInGameBoosterCommandDTO>(reconnectDto->GameId, 0, 0, &played, -1,
                                                          -1, nullptr));
    }
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    // The seat uses the same card that the event carried, built again from its text.
    if (IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr)
        client->UseTableObject(GondelHand::GetCardFromValue(card));
}

// The handler for clicks on cards that cannot be played stays subscribed between the turns of a
// round and is removed here, at the round's end.
void GondelTurn::SetEndRound() {
    Turn::SetEndRound();
    BaseCardView::NotValidCardClicked().Remove(
        this, static_cast<void (GondelTurn::*)()>(&GondelTurn::ActiveSupportAlert));
}

// May run while the play logic is still suspended, so it removes handlers that EvaluateTurnBody or
// HandleFreezeTurn would otherwise take off themselves. The hints are cancelled too, as their task
// is not awaited by anyone.
void GondelTurn::DestroyTurn() {
    Turn::DestroyTurn();
    PlayCard::StartPlayChosenCard().Remove(this, &GondelTurn::SetCannotDraw);
    _gondelPlayCard->ReleaseSubscriptions();
    GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Remove(
        this, &GondelTurn::ReleaseQueueAfterClientFreezeEndTurn);
    _gondelPlayCard->OnCardPlayed.Remove(this, &GondelTurn::OnCardPlayed);
    GondelPlayCard::NoCardsForExtraPlay().Remove(this, &GondelTurn::AutoDrawForExtraPlay);
    UnsubscribeDrawRequest();
    if (DrawCard* draw = _drawCard.Get())
        draw->Reset();
    _gondelPlayCard->Reconnect();
    CancelHints();
}

// Static events would keep calling into this object after its end, so its handlers are taken off
// first. The base part comes last, after this class has finished with the draw card and the hints.
void GondelTurn::Destroyed() {
    UnsubscribeDrawRequest();
    GondelPlayCard::NoCardsForExtraPlay().Remove(this, &GondelTurn::AutoDrawForExtraPlay);
    GondelEndTurnCommand::GondelEndTurnReceivedFromServer().Remove(
        this, &GondelTurn::ReleaseQueueAfterClientFreezeEndTurn);
    _gondelPlayCard->ReleaseSubscriptions();
    if (DrawCard* draw = _drawCard.Get())
        draw->Reset();
    CancelHints();
    Turn::Destroyed();
}

// Null as well when the provider's controller is of another type; ShowHints accepts that and then
// only cancels.
GondelHintController* GondelTurn::GetGondelHintController() const {
    return _gameDataProvider != nullptr
               ? dynamic_cast<GondelHintController*>(_gameDataProvider->HintController())
               : nullptr;
}

// The form that the click event calls; it supplies the current status for the overload below.
void GondelTurn::ActiveSupportAlert() {
    ActiveSupportAlert(_gondelPlayCard->GetCardAvailabilityStatus());
}

void GondelTurn::ActiveSupportAlert(std::shared_ptr<GondelClickableCardsStatusDTO> /*status*/) {
    // Nothing is shown; the seat in turn is all the alert would need.
    std::shared_ptr<GondelStartTurnCommandDTO> turn = CurrentGondelTurn();
    if (turn)
        SeatAt(turn->CurrentPlayingPosition);
}

// The turn is read from the provider on each call, so a record set by a reconnect is seen at once.
// Null without a provider, without a turn or for a record of another type, and each caller checks
// for that.
std::shared_ptr<GondelStartTurnCommandDTO> GondelTurn::CurrentGondelTurn() const {
    return _gameDataProvider != nullptr ? std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(
                                              _gameDataProvider->CurrentTurnData())
                                        : nullptr;
}

// Null without a provider or player director, so callers can use the result of a lookup in one
// test.
IPlayer* GondelTurn::SeatAt(int32_t position) const {
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    return players != nullptr ? players->GetPlayerByPosition(position) : nullptr;
}

// Called before each new subscription, after the play and on both ways of tearing the turn down,
// so it has to work without a present subscription.
void GondelTurn::UnsubscribeDrawRequest() {
    ConsumeCard::OnDrawClicked().Remove(this, &GondelTurn::DrawCardRequest);
}
