/*
 * Runs the rounds and turns of a match as a set of event handlers around one flag, Release.
 * StartStepBody clears the flag, sets up the first round and waits at the gate that reads it.
 * Meanwhile server commands arrive as events and become calls on the match record, the turn and
 * the bug reporter. EndGameReceived or DestroyImmediate sets the flag, which lets the wait finish.
 * InitStep comes first, since it supplies the match record and the permitted digits that the
 * handlers use. Handlers with longer work start it as a task and return.
 */
#include "cardgame/table/Round.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/InGameInventoryCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/messages/TurnReminderCommand.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/records/BattlePassEndGameCommandEvents.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/Turn.h"
#include "engine/core/WorldScoped.h"
#include "engine/data/Json.h"
#include "engine/tasks/Forget.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

constexpr const char* TURN_REMINDER_FILTER_KEY = "TurnReminderLastDigitFilter";
constexpr const char* USER_ID_DIGITS_KEY = "userIdDigits";

// A whole number that fits 64 bits.
bool IsWholeNumber(const engine::Json& value) {
    // Unsigned values are tested first because a large one would also count as an integer and then
    // not fit the int64_t it is read into. So 9223372036854775807 passes and 9223372036854775808
    // does not; negative integers pass the second test, and 3.0 fails both as a floating-point
    // number.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return value.is_number_integer();
}

}  // namespace

engine::Event<>& Round::OnWrongPlayerTurn() {
    return engine::WorldScoped<engine::Event<>, Round>::GetOrCreate();
}

const std::vector<std::string>& Round::analyticsEventChannels() {
    return SocketCommunicationService::AnalyticsChannels();
}

Round::Round() : eventRequiredGc("Game:RequiredGC", analyticsEventChannels()) {}

void Round::InitStep(IGameDataProvider* context) {
    _gameDataProvider = context;
    _userIDsPermittedToGenerateLogs = GetPermittedUserIDsLastDigits();
    // The inventory record is kept from the start of the match on.
    InGameInventoryCommand::OnCommandReceived().Resubscribe(this, &Round::InventoryCommandArrived);
    if (::Turn* turn = _turn.Get())
        turn->InitTurn(_gameDataProvider);
    if (::EndRound* endRound = _endRound.Get())
        endRound->Init(_gameDataProvider);
}

engine::Task<void> Round::StartStep(IGameDataProvider* context) {
    return Run(&Round::StartStepBody, this, context);
}

engine::Task<void> Round::StartStepBody(IGameDataProvider* context) {
    // Cleared before the round is set up, not after: an end-of-game command that arrives while
    // StartRound is still running sets Release, and the gate is then already open. Clearing it
    // later would erase that signal and leave the step waiting.
    Release = false;
    co_await TaskUtils::DoTask(StartRound(std::any(context)), "StartRound(context)",
                               TaskType::General);
    co_await AwaitGate(" Round", TaskType::General);
}

void Round::DestroyImmediate(const std::any& /*context*/) {
    Release = true;
    ReleaseEvents();
    if (::Turn* turn = _turn.Get())
        turn->DestroyTurn();
}

// Release is left as it is, so a StartStepBody waiting at the gate goes on waiting through a
// reconnect. The old turn is torn down first, then the handlers are renewed; the reconnect record
// itself is not used here.
engine::Task<void> Round::Reconnect(std::shared_ptr<ReconnectCommandDTO> /*dto*/) {
    if (::Turn* turn = _turn.Get())
        turn->DestroyTurn();
    RegisterEvents();
    return engine::CompletedTask();
}

void Round::SetReconnecting(bool isReconnecting) {
    GameStep::SetReconnecting(isReconnecting);
    if (::Turn* turn = _turn.Get())
        turn->SetIsReconnecting(isReconnecting);
}

engine::Task<void> Round::StartRound(std::any /*context*/) {
    RegisterEvents();
    return engine::CompletedTask();
}

void Round::EndRoundArrived(std::shared_ptr<DTO> /*dto*/) {}

engine::Task<void> Round::EndRound(std::shared_ptr<DTO> dto) {
    return Run(&Round::EndRoundBody, this, std::move(dto));
}

engine::Task<void> Round::EndRoundBody(std::shared_ptr<DTO> dto) {
    if (::Turn* turn = _turn.Get())
        turn->SetEndRound();
    ServiceProvider* provider = ServiceProvider::Instance();
    if (SupportTextService* texts =
            provider != nullptr ? provider->SupportTextService.Get() : nullptr)
        texts->CloseAllSupportTextNotifications();
    if (::EndRound* endRound = _endRound.Get()) {
        IViewDirector* viewDirector =
            _gameDataProvider != nullptr ? _gameDataProvider->ViewDirector() : nullptr;
        co_await TaskUtils::DoTask(endRound->StartEndRound(std::move(dto), viewDirector),
                                   "_endRound.StartEndRound", TaskType::General);
    }
    // The next round's first turn shows its banner again.
    if (::Turn* turn = _turn.Get())
        turn->ResetTurn();
    // Comes last so that the Game queue is released after the turn has been reset. Released
    // earlier, a queued StartTurn command could reach a turn that still carries the old round's
    // state.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "EndRound");
}

void Round::EndGameReceived(std::shared_ptr<DTO> dto) {
    // The record is stored before the gate opens, so whatever follows this step can already read
    // it.
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetEndGameData(std::dynamic_pointer_cast<EndGameCommandDTO>(dto));
    // The handlers go before the queue is released, so commands it then delivers no longer reach
    // this round.
    ReleaseEvents();
    Release = true;
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "EndGameReceived");
}

void Round::StartTurn(std::shared_ptr<DTO> dto) {
    engine::Forget(Run(&Round::StartTurnBody, this, std::move(dto)), "Round.StartTurn");
}

engine::Task<void> Round::StartTurnBody(std::shared_ptr<DTO> dto) {
    auto turnDto = std::dynamic_pointer_cast<StartTurnCommandDTO>(std::move(dto));
    // Stored even when there is no turn component. The pointer is copied here because turnDto is
    // moved into the turn's StartTurn below.
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetCurrentTurnData(turnDto);
    ::Turn* turn = _turn.Get();
    if (turn == nullptr)
        co_return;
    co_await TaskUtils::DoTask(turn->StartTurn(std::move(turnDto)), "_turn.StartTurn(dto)",
                               TaskType::General);
}

void Round::TurnReminderReceived() {
    ::Turn* turn = _turn.Get();
    // Null covers both a missing turn component and a turn with nobody playing; either is handled
    // like the opponent being in turn.
    IPlayer* playing = turn != nullptr ? turn->CurrentPlayingPlayer() : nullptr;
    if (playing != nullptr && playing->IsClient()) {
        DebugLogUtils::Log("Turn Reminder Received and the correct player is playing",
                           LoggingLevel::Debug);
        return;
    }
    DebugLogUtils::Log("Turn Reminder Received and wrong player is playing", LoggingLevel::Error);
    QO::C().Analytics().SendEvent(eventRequiredGc, false);
    GenerateBugReport();
    OnWrongPlayerTurn().Invoke();
}

void Round::RegisterEvents() {
    // Makes the call repeatable: InitStep has already subscribed the inventory handler, and
    // StartRound comes here again for later rounds. Without the removal, handlers would pile up
    // and one StartTurn command could be handled twice.
    ReleaseEvents();
    StartRoundCommand::OnCommandReceived().Add(this, &Round::StartRoundCommandArrived);
    EndRoundCommand::EndRoundReceivedFromServer().Add(this, &Round::EndRoundArrived);
    StartTurnCommand::StartTurnReceivedFromServer().Add(this, &Round::StartTurn);
    EndGameCommand::EndGameReceivedFromServer().Add(this, &Round::EndGameReceived);
    TurnReminderCommand::OnTurnReminderReceived().Add(this, &Round::TurnReminderReceived);
    InGameInventoryCommand::OnCommandReceived().Add(this, &Round::InventoryCommandArrived);
    BattlePassEndGameCommandEvents::OnCommandReceived().Add(
        this, &Round::BattlePassEndGameCommandArrived);
}

// Has to mirror the list in RegisterEvents. A handler added there but missing here would survive
// EndGameReceived and be added again at the next round.
void Round::ReleaseEvents() {
    StartRoundCommand::OnCommandReceived().Remove(this, &Round::StartRoundCommandArrived);
    EndRoundCommand::EndRoundReceivedFromServer().Remove(this, &Round::EndRoundArrived);
    StartTurnCommand::StartTurnReceivedFromServer().Remove(this, &Round::StartTurn);
    EndGameCommand::EndGameReceivedFromServer().Remove(this, &Round::EndGameReceived);
    TurnReminderCommand::OnTurnReminderReceived().Remove(this, &Round::TurnReminderReceived);
    InGameInventoryCommand::OnCommandReceived().Remove(this, &Round::InventoryCommandArrived);
    BattlePassEndGameCommandEvents::OnCommandReceived().Remove(
        this, &Round::BattlePassEndGameCommandArrived);
}

void Round::BattlePassEndGameCommandArrived(std::shared_ptr<DTO> /*dto*/) {}

void Round::Destroyed() {
    DestroyImmediate(std::any());
    GameStep::Destroyed();
}

void Round::StartRoundCommandArrived(std::shared_ptr<DTO> dto) {
    engine::Forget(Run(&Round::StartRoundBody, this, std::move(dto)), "Round.StartRound");
}

engine::Task<void> Round::StartRoundBody(std::shared_ptr<DTO> dto) {
    auto round = std::dynamic_pointer_cast<StartRoundCommandDTO>(dto);
    // The record is stored before StartRound runs, so an override of StartRound can already read
    // the new round from the provider.
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetRoundData(round);
    const int32_t roundNumber = round ? round->RoundNumber : 1;
    QO::C().Analytics().SendEvent(StartRoundCoreGameAnalyticsEvent(roundNumber).GetAnalyticsEvent(),
                                  false);
    // The std::any holds a std::shared_ptr<DTO>, not the cast record, so an override of StartRound
    // must any_cast to exactly that type. For the first round the same parameter holds an
    // IGameDataProvider* instead.
    co_await TaskUtils::DoTask(StartRound(std::any(std::move(dto))), "StartRound(obj)",
                               TaskType::General);
}

void Round::InventoryCommandArrived(std::shared_ptr<DTO> dto) {
    auto inventory = std::dynamic_pointer_cast<InGameInventoryCommandDTO>(std::move(dto));
    if (inventory && _gameDataProvider != nullptr)
        _gameDataProvider->SetInGameInventoryData(std::move(inventory));
}

void Round::GenerateBugReport() {
    if (_userIDsPermittedToGenerateLogs.empty())
        return;
    QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr)
        return;
    // The remainder by 10 is the last decimal digit: id 1234567 gives 7, which is found in [3, 7],
    // while 1234560 gives 0 and is not. A listed value of 10 or more passes the parser but matches
    // no id.
    const int64_t lastDigit = user->GetID() % 10;
    if (std::find(_userIDsPermittedToGenerateLogs.begin(), _userIDsPermittedToGenerateLogs.end(),
                  lastDigit) == _userIDsPermittedToGenerateLogs.end())
        return;
    QuarloBugReportController::Instance().TryReportIssue(
        "Wrong Player Turn", "Detected incorrect player turn command", "");
}

std::vector<int64_t> Round::GetPermittedUserIDsLastDigits() {
    const std::string setting =
        QO::C().RemoteConfigProvider().GetString(TURN_REMINDER_FILTER_KEY, "");
    if (setting.empty())
        return {};
    // The false argument turns off parse exceptions. Malformed text then yields a value that is
    // not an object and takes the warning branch below.
    const engine::Json document = engine::Json::parse(setting, nullptr, false);
    if (!document.is_object()) {
        QuarloLogger::Warn(std::string(TURN_REMINDER_FILTER_KEY) +
                           " is not a JSON object; no user reports wrong turns");
        return {};
    }
    const auto member = document.find(USER_ID_DIGITS_KEY);
    // A missing or non-array member gives an empty list without a log line.
    if (member == document.end() || !member->is_array())
        return {};
    std::vector<int64_t> digits;
    for (const engine::Json& value : *member) {
        if (!IsWholeNumber(value)) {
            QuarloLogger::Warn(std::string(TURN_REMINDER_FILTER_KEY) + " " + USER_ID_DIGITS_KEY +
                               " holds " + value.dump() + "; no user reports wrong turns");
            // One bad entry drops the whole list, including digits already collected: [3, "7"]
            // gives an empty list, not [3].
            return {};
        }
        digits.push_back(value.get<int64_t>());
    }
    return digits;
}
