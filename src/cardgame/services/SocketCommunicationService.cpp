/*
 * Connects the match to its socket, the platform's or the offline mock's, chosen by the provider's
 * MockConfiguration. Register fills the command table once per world and follows the socket and
 * three command events; these keep _lastGameId, the id of the game to return to, with -1 for none.
 * A returning connection uses that id to ask for a reconnect, and a failed reconnect ends the
 * match and goes to the lobby. Sending goes through ManagerOrWarn, so without a manager it is
 * skipped with a Warn line.
 */
#include "cardgame/services/SocketCommunicationService.h"

#include <utility>

#include "cardgame/messages/ActivateBoosterCommand.h"
#include "cardgame/messages/BattlePassAwardCommand.h"
#include "cardgame/messages/BoosterBarStatusCommand.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/messages/InGameBoosterStatusCommand.h"
#include "cardgame/messages/InGameInventoryCommand.h"
#include "cardgame/messages/MomentumStatusCommand.h"
#include "cardgame/messages/PauseGameTimerCommand.h"
#include "cardgame/messages/PlayBoosterCommand.h"
#include "cardgame/messages/PlayBoosterInGameCommand.h"
#include "cardgame/messages/PlayerStatusCommand.h"
#include "cardgame/messages/PreEndGameCommand.h"
#include "cardgame/messages/PreGameBoostersCommand.h"
#include "cardgame/messages/QuitGameCommand.h"
#include "cardgame/messages/QuitPenaltyCommand.h"
#include "cardgame/messages/ResumeGameTimerCommand.h"
#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/messages/ReviveStatusCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/TurnReminderCommand.h"
#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/mock/QuarloSocketServerManagerMock.h"
#include "cardgame/records/FindGameCommandDTO.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "engine/core/WorldScoped.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/Forget.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "platform/socket/SimpleParam.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// The last two events share the type engine::Event<>; each tag gives its event a world-scoped
// instance of its own.
struct ReconnectTag;
struct LostConnectionTag;
struct HeadingBackTag;

// True once the command table is filled. It belongs to the process and not to a service, because
// the table outlives the scene: a second table scene brings a new service but finds the commands
// already there.
bool& SetupFlag() {
    static bool didSetup = false;
    // Forgotten with the command table at the end of a world.
    engine::ResetWithWorld<SocketCommunicationService>([] { didSetup = false; });
    return didSetup;
}

// Whether the current table runs on the offline mock.
bool UsesMockSocket() {
    const ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr && provider->MockConfiguration &&
           provider->MockConfiguration->UseMockSocket;
}

// The codes whose requests or answers carry the login token: kept out of the
// socket's log.
constexpr const char* kTokenCodes[] = {"L1", "G8"};

}  // namespace

engine::Event<int32_t>& SocketCommunicationService::SocketRequestReconnect() {
    return engine::WorldScoped<engine::Event<int32_t>, ReconnectTag>::GetOrCreate();
}

engine::Event<>& SocketCommunicationService::OnSocketLostConnection() {
    return engine::WorldScoped<engine::Event<>, LostConnectionTag>::GetOrCreate();
}

engine::Event<>& SocketCommunicationService::OnHeadingBackToLobby() {
    return engine::WorldScoped<engine::Event<>, HeadingBackTag>::GetOrCreate();
}

bool SocketCommunicationService::DidSetupEvent() {
    return SetupFlag();
}

const std::vector<std::string>& SocketCommunicationService::AnalyticsChannels() {
    static const std::vector<std::string> channels{"Game", "GameStats"};
    return channels;
}

SocketCommunicationService::SocketCommunicationService()
    : eventGameDisconnect("Game:Disconnect", AnalyticsChannels()),
      eventGameFound("Game:Start", AnalyticsChannels()) {}

// Chosen afresh at each call from the current provider's configuration. The answer can therefore
// differ between Register and UnRegister, which is why m_followed remembers the manager that was
// subscribed to.
IQuarloSocketServerManager* SocketCommunicationService::SocketServerManager() {
    if (UsesMockSocket())
        return &QuarloSocketServerManagerMock::Instance();
    return QuarloSocketServerManager::Instance();
}

// Reports a missing manager for its callers; operation names the skipped call in the line. A null
// result has been logged already, so callers just leave.
IQuarloSocketServerManager* SocketCommunicationService::ManagerOrWarn(const char* operation) {
    IQuarloSocketServerManager* manager = SocketServerManager();
    if (manager == nullptr)
        DebugLogUtils::Log(std::string("No socket server manager: ") + operation + " skipped",
                           LoggingLevel::Warn);
    return manager;
}

void SocketCommunicationService::AddIgnoreCommand(const std::string& commandCode) {
    if (IQuarloSocketServerManager* manager = ManagerOrWarn("AddIgnoreCommand"))
        manager->AddIgnoreCommand(commandCode);
}

void SocketCommunicationService::Send(const MMessage& message) {
    if (IQuarloSocketServerManager* manager = ManagerOrWarn("Send"))
        manager->Send(message);
}

engine::Task<bool> SocketCommunicationService::Connect() {
    IQuarloSocketServerManager* manager = ManagerOrWarn("Connect");
    if (manager == nullptr)
        co_return false;
    co_return co_await manager->Connect();
}

engine::Task<bool> SocketCommunicationService::Disconnect() {
    IQuarloSocketServerManager* manager = ManagerOrWarn("Disconnect");
    if (manager == nullptr)
        co_return false;
    // Removed before the close, so that a wanted disconnect is not handled as a lost connection,
    // with its analytics event and OnSocketLostConnection. Register subscribes it again; Connect
    // does not.
    manager->OnClientConnectionChange().Remove(
        this, &SocketCommunicationService::SocketConnectionStatusChanged);
    co_return co_await manager->Disconnect();
}

bool SocketCommunicationService::IsConnected() const {
    // The mock never connects the platform socket: an offline match asks the
    // mock, or it would never count as connected.
    if (UsesMockSocket())
        return QuarloSocketServerManagerMock::Instance().IsConnected();
    // The platform socket's own state, also while another socket is in use.
    const QuarloSocketServerManager* platform = QuarloSocketServerManager::Existing();
    // Existing() is used instead of Instance() so that asking for the state makes no socket; none
    // counts as not connected.
    return platform != nullptr && platform->IsConnected();
}

void SocketCommunicationService::RegisterCommand(const std::string& code,
                                                 std::shared_ptr<Command> command) {
    QuarloSocketServerCommandManager::Instance().RegisterCommand(code, std::move(command));
}

void SocketCommunicationService::MarkSetup() {
    SetupFlag() = true;
}

void SocketCommunicationService::RegisterCommands() {
    // A second service in the same world leaves here, so the commands keep the objects registered
    // first.
    if (DidSetupEvent())
        return;
    RegisterCommand("L1", std::make_shared<FindGameCommand>());
    RegisterCommand("G5", std::make_shared<EndGameCommand>());
    RegisterCommand("G6", std::make_shared<PlayerStatusCommand>());
    RegisterCommand("G7", std::make_shared<QuitGameCommand>());
    RegisterCommand("GB", std::make_shared<QuitPenaltyCommand>());
    RegisterCommand("GC", std::make_shared<TurnReminderCommand>());
    RegisterCommand("GE", std::make_shared<ResumeGameTimerCommand>());
    RegisterCommand("GD", std::make_shared<PauseGameTimerCommand>());
    RegisterCommand("GJ", std::make_shared<InGameInventoryCommand>());
    RegisterCommand("H4", std::make_shared<BattlePassAwardCommand>());
    RegisterCommand("B1", std::make_shared<BoosterBarStatusCommand>());
    RegisterCommand("B3", std::make_shared<PlayBoosterCommand>());
    RegisterCommand("B5", std::make_shared<PlayBoosterInGameCommand>());
    RegisterCommand("B4", std::make_shared<InGameBoosterStatusCommand>());
    RegisterCommand("B2", std::make_shared<ActivateBoosterCommand>());
    RegisterCommand("GG", std::make_shared<ReviveCommand>());
    RegisterCommand("GF", std::make_shared<PreEndGameCommand>());
    RegisterCommand("BA", std::make_shared<PreGameBoostersCommand>());
    RegisterCommand("GK", std::make_shared<MomentumStatusCommand>());
    RegisterCommand("GI", std::make_shared<ReviveStatusCommand>());
    // The login token travels in these requests: keep them out of the log.
    // Not on the offline mock's list: it sends nothing anywhere, and it
    // would drop the find-game request that starts its match.
    if (!UsesMockSocket())
        for (const char* code : kTokenCodes)
            AddIgnoreCommand(code);
    // Marked at the end: if an exception cuts the steps above short, the flag stays false and the
    // next Register goes through them all again.
    MarkSetup();
}

void SocketCommunicationService::Register() {
    RegisterCommands();
    IQuarloSocketServerManager* manager = ManagerOrWarn("Register");
    m_followed = manager;
    if (manager != nullptr) {
        manager->OnClientConnectionChange().Resubscribe(
            this, &SocketCommunicationService::SocketConnectionStatusChanged);
        manager->OnReconnectFailed().Resubscribe(this,
                                                 &SocketCommunicationService::ReconnectFailed);
    }
    // These events come from the commands and not from the manager, so they are followed even when
    // there is no manager.
    FindGameCommand::OnCommandArrived().Resubscribe(
        this, &SocketCommunicationService::FindGameCommandArrived);
    StartGameCommand::StartGameReceivedFromServer().Resubscribe(
        this, &SocketCommunicationService::StartGameCommandArrived);
    EndGameCommand::EndGameReceivedFromServer().Resubscribe(
        this, &SocketCommunicationService::EndGameReceivedFromServer);
}

// Gives the manager that Register subscribed to, if it still exists. m_followed may point to a
// socket that is gone, so it is compared by address and not dereferenced here: once the platform
// socket has been destroyed Existing() is null, no comparison matches and the result is null.
IQuarloSocketServerManager* SocketCommunicationService::FollowedManager() const {
    if (m_followed == nullptr)
        return nullptr;
    if (m_followed == QuarloSocketServerManager::Existing())
        return m_followed;
    // The mock lives as long as the world.
    if (UsesMockSocket() && m_followed == &QuarloSocketServerManagerMock::Instance())
        return m_followed;
    return nullptr;
}

void SocketCommunicationService::UnRegister() {
    // Leaving the socket never makes a new one (the app may be shutting down).
    IQuarloSocketServerManager* manager = FollowedManager();
    if (manager != nullptr)
        manager->OnClientConnectionChange().Remove(
            this, &SocketCommunicationService::SocketConnectionStatusChanged);
    FindGameCommand::OnCommandArrived().Remove(this,
                                               &SocketCommunicationService::FindGameCommandArrived);
    StartGameCommand::StartGameReceivedFromServer().Remove(
        this, &SocketCommunicationService::StartGameCommandArrived);
    EndGameCommand::EndGameReceivedFromServer().Remove(
        this, &SocketCommunicationService::EndGameReceivedFromServer);
    if (manager != nullptr)
        manager->OnReconnectFailed().Remove(this, &SocketCommunicationService::ReconnectFailed);
    // A second UnRegister then finds no manager and just repeats the removals from the command
    // events.
    m_followed = nullptr;
}

void SocketCommunicationService::Destroyed() {
    // Destroyed cannot await, so the disconnect runs detached. After its own await Disconnect
    // reads no member, so it needs nothing from the service by then.
    if (IsConnected())
        engine::Forget(Disconnect(), "SocketCommunicationService::Disconnect");
    // The socket outlives the scene: it must not call a destroyed service.
    // A socket already gone (the app shutting down) is not made again.
    if (IQuarloSocketServerManager* manager = QuarloSocketServerManager::Existing()) {
        manager->OnClientConnectionChange().Remove(
            this, &SocketCommunicationService::SocketConnectionStatusChanged);
        manager->OnReconnectFailed().Remove(this, &SocketCommunicationService::ReconnectFailed);
    }
}

// Fills one static message and returns a reference to it, so the result holds until the next call.
// After a call for G8 with three parameters, a call with a null list and G7 leaves that first
// reference reading G7 with no parameters: send or copy the message before asking for another.
MMessage& SocketCommunicationService::GetMMEssageFromParameters(const ParamList* parameters,
                                                                const std::string& code) {
    static MMessage results;
    results.Params.clear();
    results.Code = code;
    if (parameters != nullptr)
        for (const ParamRef& parameter : *parameters)
            results.Params.push_back(parameter);
    return results;
}

void SocketCommunicationService::SendReconnectCommand(const std::string& gameId) {
    const QuarloPlatformUserModel* user = QO::M().User();
    // Without a user the id goes as 0, and without a token its place is kept by an empty text, so
    // the message has three parameters in the same order in either case.
    const int64_t userId = user != nullptr ? user->GetID() : 0;
    const std::optional<std::string>& token = QuarloRestClient::LoginToken();
    ParamList parameters{std::make_shared<SimpleParam>(gameId),
                         std::make_shared<SimpleParam>(userId),
                         std::make_shared<SimpleParam>(token.value_or(""))};
    Send(GetMMEssageFromParameters(&parameters, "G8"));
}

bool SocketCommunicationService::RequestsReconnectWhenBack() const {
    // With _lastGameId 57 and a listener this is true; with -1, or with nobody subscribed to
    // SocketRequestReconnect, a returning connection would ask for nothing.
    return _lastGameId != -1 && !SocketRequestReconnect().Empty();
}

void SocketCommunicationService::SocketConnectionStatusChanged(bool connectionStatus) {
    try {
        DebugLogUtils::Log(std::string("connection to socket status changed, now ") +
                               (connectionStatus ? "True" : "False"),
                           LoggingLevel::Debug);
        if (connectionStatus) {
            // A first connection, before any game is known, has -1 here and asks for nothing; with
            // 57 the event carries 57 to the listeners.
            if (_lastGameId != -1) {
                DebugLogUtils::Log("Trying to reconnect from lost connection with game id " +
                                       std::to_string(_lastGameId),
                                   LoggingLevel::Debug);
                ActionUtilities::SafeInvoke(SocketRequestReconnect(), _lastGameId);
            }
            return;
        }
        // Reached when the connection is lost. _lastGameId stays as it is, so the next connection
        // can ask for the same game.
        QO::C().Analytics().SendEvent(LostConnectionCoreGameAnalyticsEvent().GetAnalyticsEvent(),
                                      false);
        ActionUtilities::SafeInvoke(OnSocketLostConnection());
    } catch (const std::exception& error) {
        // The socket manager must not see the failure.
        DebugLogUtils::Log("Connection change failed: {0}", LoggingLevel::Error, &error);
    }
    // The match's listeners hear of the change after the service's own
    // handling, one by one.
    ActionUtilities::SafeInvoke(m_onClientConnectionChange, connectionStatus);
}

void SocketCommunicationService::FindGameCommandArrived(std::shared_ptr<DTO> dto) {
    // The cast gives null for a null record as well as for one of another type; both leave the
    // known game as it was.
    const auto* found = dynamic_cast<const FindGameCommandDTO*>(dto.get());
    if (found == nullptr)
        return;
    const int32_t gameId = found->IllegalStatusData.GameId;
    // An answer with id 0 names no game and is stored as -1, or the next connection would ask to
    // reconnect to game 0; 57 is stored as 57.
    _lastGameId = gameId == 0 ? -1 : gameId;
    QO::C().Analytics().SendEvent(eventGameFound, false);
}

void SocketCommunicationService::StartGameCommandArrived(std::shared_ptr<DTO> dto) {
    const auto* started = dynamic_cast<const StartGameCommandDTO*>(dto.get());
    // A record that is missing or of another type forgets the game here, unlike in
    // FindGameCommandArrived, and the start is tracked all the same.
    _lastGameId = started != nullptr ? started->GameId : -1;
    QO::C().Pellix().TrackGameStart(AnalyticsEvent("start game", "Game"));
}

void SocketCommunicationService::EndGameReceivedFromServer(std::shared_ptr<DTO> /*dto*/) {
    // From here a lost and regained connection asks for no reconnect to the finished game.
    _lastGameId = -1;
}

void SocketCommunicationService::ReconnectFailed() {
    QO::C().Analytics().SendEvent(eventGameDisconnect, false);
    DebugLogUtils::Log("Couldn't reconnect, going back to lobby", LoggingLevel::Warn);
    if (IPopupGameAdapter* popups = IPopupGameAdapter::Host())
        popups->RemoveAllPopups();
    // The match ends here: its director clears it before its waits are
    // dropped, or the dropped step wait would start the next step.
    ActionUtilities::SafeInvoke(m_onReconnectFailed);
    // Without a provider or a task service the cancelling is skipped and the move to the lobby
    // still follows.
    if (ServiceProvider* provider = ServiceProvider::Instance();
        provider != nullptr && provider->TaskService)
        provider->TaskService->CancelAllTasks();
    SceneService::RequestMoveToSceneAsync("Lobby");
}

// Shares the popup removal and the lobby move with ReconnectFailed, but raises
// OnHeadingBackToLobby in place of m_onReconnectFailed and leaves the table's tasks alone.
void SocketCommunicationService::BackToLobbyRequested() {
    if (IPopupGameAdapter* popups = IPopupGameAdapter::Host())
        popups->RemoveAllPopups();
    ActionUtilities::SafeInvoke(OnHeadingBackToLobby());
    // Stopped after the event, so a sound that a listener starts while handling it is silenced
    // too. Audio() may be null.
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->StopAllAudio();
    // The game root marks the return through a lost matchmaking connection
    // from OnHeadingBackToLobby.
    SceneService::RequestMoveToSceneAsync("Lobby");
}
