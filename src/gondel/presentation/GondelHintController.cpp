/*
 * Picks and plays the local player's hints by querying the table's current state through the game
 * data provider. A hint run starts in ShowHint, either called directly or started unawaited by a
 * booster click or a finished game command. It takes one snapshot of the state,
 * ExecuteHintStrategy picks a scenario from it, and the scenario plays booster animations first
 * and the deck highlight after them. Runs share one cancellation source, which is created on
 * demand and dropped when hints must end. Strategies can outlast the controller, so they hold a
 * shared flag and check it between a booster wait and the draw hint.
 */
#include "gondel/presentation/GondelHintController.h"

#include <exception>
#include <utility>
#include <vector>

#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/InGameBoostersData.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// Ends once the token is cancelled, looking once per frame.
engine::Task<void> UntilCancelled(engine::CancellationToken token) {
    // Cancellation ends this loop by a normal return, not by an exception, and is noticed at the
    // next frame's check.
    while (!token.IsCancellationRequested())
        co_await engine::NextFrame();
}

}  // namespace

bool GondelHintController::SetBoosterGameStep(PlayerInGameBoosterGameStep* boosterGameStep) {
    // The pointer is stored as given, without ownership; a null step is accepted here and caught
    // later in TriggerHintAnimation.
    _boosterGameStep = boosterGameStep;
    QuarloSocketServerCommandManager::Instance().OnCommandExecuted.Resubscribe(
        this, &GondelHintController::OnCommandExecuted);
    EndGameCommand::EndGameReceivedFromServer().Resubscribe(this,
                                                            &GondelHintController::EndGameArrived);
    return true;
}

// Works on one snapshot of the state for the whole run, so changes during the waits are not seen
// by the strategy; OnCommandExecuted reacts to those by cancelling. False means that no scenario
// ran, either because it is not the player's turn or because the state needs no hint.
engine::Task<bool> GondelHintController::ShowHint(engine::CancellationToken cancellationToken) {
    if (!IsPlayerTurn()) {
        QuarloLogger::Info("Not showing hints - it's not the player's turn");
        co_return false;
    }
    const GameState state = AnalyzeGameState();
    if (state.NeedsNoHint()) {
        // Runs started earlier may still be waiting on the shared source, so finding that no hint
        // is needed ends them too.
        DropHintSource();
        co_return false;
    }
    // An existing source is reused, so overlapping calls are cancelled together. It stays in place
    // after this call returns, until DropHintSource takes it.
    if (!_hintCancellationTokenSource)
        _hintCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    // Either token ends this run: the caller's stops it alone, the shared one stops its siblings
    // as well.
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinked(
        cancellationToken, _hintCancellationTokenSource->Token());
    bool shown = false;
    // The failure is kept and rethrown later so that the linked source is disposed on both paths.
    // After the wait only locals of this coroutine are used, because the controller may be gone by
    // then.
    std::exception_ptr failure;
    try {
        shown = co_await ExecuteHintStrategy(state, linked.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    linked.Dispose();
    if (failure)
        std::rethrow_exception(failure);
    co_return shown;
}

void GondelHintController::RestartHintsAfterBoosterClick() {
    if (!IsPlayerTurn()) {
        QuarloLogger::Info("Not restarting hints - it's not the player's turn");
        return;
    }
    if (AnalyzeGameState().NeedsNoHint())
        return;
    QuarloLogger::Info("Restarting hints after booster click interruption");
    engine::Forget(ShowHint(), "GondelHintController.ShowHint");
}

void GondelHintController::StopAllHints() {
    QuarloLogger::Info("Stopping all hint animations due to card action");
    DropHintSource();
}

// Tells whether an uncancelled source exists, not whether an animation is on screen at this
// moment.
bool GondelHintController::AreHintsRunning() const {
    return _hintCancellationTokenSource && !_hintCancellationTokenSource->IsCancellationRequested();
}

// Looks at the state only, not at whose turn it is. Without a data provider the flags are all
// false, which counts as needing hints, so the answer is true.
bool GondelHintController::ShouldContinueHints() {
    return !AnalyzeGameState().NeedsNoHint();
}

void GondelHintController::Dispose() {
    RemoveSubscriptions();
    DropHintSource();
}

void GondelHintController::EndGameArrived(std::shared_ptr<DTO> /*dto*/) {
    DropHintSource();
}

// Three outcomes follow from the fresh state: running hints that are no longer needed are stopped,
// running hints that are still needed are left alone rather than restarted, and hints that are
// needed but not running are started if it is the player's turn.
void GondelHintController::OnCommandExecuted(QueueTypes queue, const std::string& code) {
    if (queue != QueueTypes::Game || !IsGameStateChangingCommand(code))
        return;
    QuarloLogger::Info("Re-evaluating hints after command: " + code);
    const GameState state = AnalyzeGameState();
    const bool running = AreHintsRunning();
    if (running && state.NeedsNoHint()) {
        QuarloLogger::Info("Stopping hints due to game state change after command completion");
        StopAllHints();
        return;
    }
    if (state.NeedsNoHint() || running || !IsPlayerTurn())
        return;
    QuarloLogger::Info("Starting hints due to game state change after command completion");
    engine::Forget(ShowHint(), "GondelHintController.ShowHint");
}

// The flag falls before Dispose cancels: strategies resume inside that cancellation and must
// already read false, or they would go on to the draw hint of a dying controller.
void GondelHintController::Destroyed() {
    *m_alive = false;
    // The command manager outlives the table scene: nothing may reach this
    // controller after it went.
    Dispose();
}

void GondelHintController::DropHintSource() {
    // Moved out first: the cancellation resumes strategies inline, and one of
    // them may ask for a new source.
    std::unique_ptr<engine::CancellationTokenSource> source =
        std::move(_hintCancellationTokenSource);
    if (!source)
        return;
    // The member is already empty here, so code resumed by the cancellation sees AreHintsRunning
    // as false.
    source->Cancel();
    source->Dispose();
}

void GondelHintController::RemoveSubscriptions() {
    QuarloSocketServerCommandManager::Instance().OnCommandExecuted.Remove(
        this, &GondelHintController::OnCommandExecuted);
    EndGameCommand::EndGameReceivedFromServer().Remove(this, &GondelHintController::EndGameArrived);
}

// Missing data reads as false in each query. An absent provider therefore gives a state that seems
// to call for hints, and it is the separate IsPlayerTurn check that keeps them from showing.
GondelHintController::GameState GondelHintController::AnalyzeGameState() {
    GameState state;
    state.IsBotLastCard = IsBotLastCard();
    state.IsPlayerLastCard = IsPlayerLastCard();
    state.CanPlayCards = CanPlayCards();
    state.IsPlus4InGameBoosterAvailable = IsBoosterAvailable(DRAW_FOUR_BOOSTER);
    state.IsKingInGameBoosterAvailable = IsBoosterAvailable(KING_PLUS_BOOSTER);
    return state;
}

bool GondelHintController::IsPlayerTurn() {
    if (_gameDataProvider == nullptr)
        return false;
    IPlayerDirector* players = _gameDataProvider->PlayerDirector();
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    const std::shared_ptr<StartTurnCommandDTO> turn = _gameDataProvider->CurrentTurnData();
    return client != nullptr && turn && client->GetPosition() == turn->CurrentPlayingPosition;
}

bool GondelHintController::IsBotLastCard() {
    if (_gameDataProvider == nullptr)
        return false;
    IPlayerDirector* players = _gameDataProvider->PlayerDirector();
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    if (client == nullptr)
        return false;
    const int32_t count = players->GetNumberOfPlayers();
    // Guards the remainder below against division by zero.
    if (count <= 0)
        return false;
    // The opponent is the next seat, wrapping round: with 2 players, a client at position 1 gives
    // (1 + 1) % 2 = 0, and one at 0 gives 1.
    IPlayer* opponent = players->GetPlayerByPosition((client->GetPosition() + 1) % count);
    return opponent != nullptr && opponent->IsLastObject();
}

bool GondelHintController::IsPlayerLastCard() {
    if (_gameDataProvider == nullptr)
        return false;
    IPlayerDirector* players = _gameDataProvider->PlayerDirector();
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    return client != nullptr && client->IsLastObject();
}

bool GondelHintController::CanPlayCards() {
    if (_gameDataProvider == nullptr)
        return false;
    // A turn of another type, or none, makes the cast null and counts as having no playable cards.
    const auto turn =
        std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(_gameDataProvider->CurrentTurnData());
    return turn && !turn->PlayableCards.IsEmpty();
}

bool GondelHintController::IsBoosterAvailable(const std::string& cardId) {
    if (_gameDataProvider == nullptr)
        return false;
    const std::shared_ptr<InGameBoostersData> boosters = _gameDataProvider->InGameBoostersData();
    if (!boosters)
        return false;
    // The first entry with this card decides; a later duplicate is not looked at.
    for (const InGameBoosterData& booster : boosters->Boosters)
        if (booster.Card == cardId)
            return booster.BoosterViewStatus == InGameBoosterViewStatus::Active;
    return false;
}

// A command whose code is not listed here leaves the hints as they are, so a new one that alters
// the playable cards, last-card state or boosters has to be added.
bool GondelHintController::IsGameStateChangingCommand(const std::string& code) {
    return code == "S1" || code == "G3" || code == "S3" || code == "S2" || code == "G8";
}

engine::Task<bool> GondelHintController::ExecuteHintStrategy(GameState state,
                                                             engine::CancellationToken token) {
    if (!IsPlayerTurn())
        co_return false;
    // Tested first, so the opponent's last card outranks both playable cards and the player's own
    // last card. With playable cards and the opponent on its last one, the booster hint can still
    // run.
    if (state.IsBotLastCard) {
        const bool shown = co_await HandleBotLastCardScenario(state, token);
        co_return shown;
    }
    if (state.CanPlayCards)
        co_return false;
    if (state.IsPlayerLastCard) {
        const bool shown = co_await HandlePlayerLastCardScenario(state, token);
        co_return shown;
    }
    const bool shown = co_await HandleNoPlayableCardsScenario(state, token);
    co_return shown;
}

// Not a coroutine itself: it hands back the inner task, whose parameters are copies, so nothing
// refers to this call's frame.
engine::Task<bool> GondelHintController::HandleBotLastCardScenario(
    GameState state, engine::CancellationToken token) {
    return BoosterThenDraw(state.IsPlus4InGameBoosterAvailable, DRAW_FOUR_BOOSTER, state, token);
}

engine::Task<bool> GondelHintController::HandlePlayerLastCardScenario(
    GameState state, engine::CancellationToken token) {
    return BoosterThenDraw(state.IsKingInGameBoosterAvailable, KING_PLUS_BOOSTER, state, token);
}

engine::Task<bool> GondelHintController::BoosterThenDraw(bool boosterAvailable, std::string booster,
                                                         GameState state,
                                                         engine::CancellationToken token) {
    if (!IsPlayerTurn())
        co_return false;
    // The shared flag is copied because the member disappears with the controller, while this
    // coroutine may resume after that.
    const std::shared_ptr<bool> alive = m_alive;
    if (boosterAvailable)
        co_await TriggerHintAnimation(std::move(booster), DefaultAnimationTimes, token);
    // CanPlayCards comes from the snapshot. With it true, the booster hint is the whole scenario
    // and the deck is not highlighted; the result is true even if the booster was unavailable.
    if (state.CanPlayCards || !*alive)
        co_return true;
    co_await TriggerDrawAnimation(token);
    co_return true;
}

engine::Task<bool> GondelHintController::HandleNoPlayableCardsScenario(
    GameState state, engine::CancellationToken token) {
    if (!IsPlayerTurn())
        co_return false;
    const std::shared_ptr<bool> alive = m_alive;
    co_await TriggerAvailableBoosterHints(state, DefaultAnimationTimes, token);
    if (*alive)
        co_await TriggerDrawAnimation(token);
    co_return true;
}

// Both boosters' animations are started before the wait, so they play side by side, and the draw
// hint follows when the two have ended.
engine::Task<void> GondelHintController::TriggerAvailableBoosterHints(
    GameState state, int32_t times, engine::CancellationToken token) {
    std::vector<engine::Task<void>> hints;
    if (state.IsKingInGameBoosterAvailable)
        hints.push_back(TriggerHintAnimation(KING_PLUS_BOOSTER, times, token));
    if (state.IsPlus4InGameBoosterAvailable)
        hints.push_back(TriggerHintAnimation(DRAW_FOUR_BOOSTER, times, token));
    engine::Task<void> all = engine::WhenAll(hints);
    try {
        co_await all;
    } catch (const engine::OperationCanceled&) {
        QuarloLogger::Info("Booster hint animations were cancelled");
    }
}

// Cancellation is absorbed here, so callers carry on after it as after a normal end; other
// failures pass through to ShowHint.
engine::Task<void> GondelHintController::TriggerHintAnimation(std::string hintType, int32_t times,
                                                              engine::CancellationToken token) {
    if (_boosterGameStep == nullptr) {
        QuarloLogger::Error("Cannot trigger " + hintType +
                            " hint animation - booster game step reference is null");
        co_return;
    }
    QuarloLogger::Log("Triggering {0} Hint Animation for {1} loops", LoggingLevel::Info, hintType,
                      times);
    bool cancelled = false;
    try {
        engine::Task<void> hint =
            _boosterGameStep->RunBoosterHintAnimation(hintType, times, this, token);
        co_await TaskUtils::DoTask(std::move(hint),
                                   "PlayerInGameBoosterGameStep.RunBoosterHintAnimation",
                                   TaskType::Animation);
    } catch (const engine::OperationCanceled&) {
        cancelled = true;
    }
    // A presenter may end quietly on the cancellation instead of throwing.
    if (cancelled || token.IsCancellationRequested())
        QuarloLogger::Info(hintType + " hint animation was cancelled");
}

engine::Task<void> GondelHintController::TriggerDrawAnimation(engine::CancellationToken token) {
    // A cancelled booster hint returns normally to its scenario, which then calls this method; the
    // token check keeps the deck from lighting up after a stop.
    if (token.IsCancellationRequested() || _gameDataProvider == nullptr)
        co_return;
    IViewDirector* views = _gameDataProvider->ViewDirector();
    auto* deck =
        views != nullptr ? dynamic_cast<GondelConsumeCard*>(views->GetConsumableDeck()) : nullptr;
    // No draw hint is shown when the last card played has the value "D2".
    if (deck == nullptr || WasLastCardPlusTwo())
        co_return;
    GondelDrawCardHighlightData highlight;
    highlight.ShouldHighlight = true;
    highlight.NumberOfPlayableCards = 0;
    highlight.AccumulatedDraw = 0;
    deck->HighlightDeck(highlight, true);
    QuarloLogger::Info("Triggering Draw Hint Animation");
    try {
        // Holds the run open until its token is cancelled; the draw hint has no duration of its
        // own.
        co_await TaskUtils::DoTask(UntilCancelled(token), "GondelHintController.DrawHint",
                                   TaskType::Delay);
    } catch (const engine::OperationCanceled&) {
    }
    QuarloLogger::Info("Draw hint animation was cancelled");
}

bool GondelHintController::WasLastCardPlusTwo() {
    if (_gameDataProvider == nullptr)
        return false;
    const auto play =
        std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(_gameDataProvider->LastPlayCardData());
    if (!play)
        return false;
    const Card* last = play->PlayedCardData.GetLastCardPlayed();
    return last != nullptr && last->Value == "D2";
}
