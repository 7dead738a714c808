/*
 * Starts a match in a fixed order, then steers it through lost connections and back to the lobby.
 * One coroutine connects the socket, builds the record, initialises the steps, subscribes, loads
 * the overlay and runs the steps. Later requests to rejoin come from several events and meet in
 * SendReconnect; the answer arrives separately and is applied in ReconnectBody. Two flags divide
 * that time: m_reconnectRequested covers the span from request to answer, _isReconnecting the span
 * in which the steps apply it. Every move to the lobby here clears the steps and the registered
 * tasks first.
 */
#include "cardgame/table/GameDirector.h"

#include <exception>
#include <string>
#include <utility>

#include "cardgame/cards/HintController.h"
#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/matchmaking/MatchmakingStep.h"
#include "cardgame/messages/BasicCommand.h"
#include "cardgame/messages/BidCommand.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/services/TimerService.h"
#include "cardgame/steps/GameStepsDirector.h"
#include "cardgame/table/AwardsDirector.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/table/Round.h"
#include "cardgame/table/ViewDirector.h"
#include "device/Services.h"
#include "device/System.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

void SetScreenSleep(device::ScreenSleep mode) {
    if (const auto& system = device::Services::Current().System)
        system->SetScreenSleep(mode);
}

// A funnel tracking event sent once and only with a transaction id, not
// awaited; a failure, thrown at once or later, is one Error line.
engine::Task<void> TrackMatchEvent(int32_t eventId, std::string eventName) {
    // The name is taken by value because the coroutine can outlast the call that started it; the
    // copy in its frame is still there when the catch needs it.
    try {
        co_await QO::C().RestTracking().TrackEvent(eventId, true, true, {}, {});
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Failed to send analytics event {0} ({1}), {2}", eventName,
                                  eventId, std::string(e.what()));
    }
}

// Null both when there is no provider and when the provider holds no service, so callers need a
// single test.
SocketCommunicationService* Socket() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->SocketCommunicationService.Get() : nullptr;
}

TaskService* Tasks() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->TaskService.Get() : nullptr;
}

}  // namespace

// Start returns without waiting for the setup, so code that runs in the meantime can still find
// GameDataProvider() null.
void GameDirector::Start() {
    engine::Forget(Run(&GameDirector::InitGameDirector, this), "GameDirector.InitGameDirector");
}

// The stages build on one another: the record takes the directors, InitSteps takes the record, and
// the steps start only after the overlay load has been awaited.
engine::Task<void> GameDirector::InitGameDirector() {
    SetScreenSleep(device::ScreenSleep::Never);
    SendSocketConnectionStartedAnalytic();
    SocketCommunicationService* socket = Socket();
    bool connected = false;
    // Without a socket service connected stays false, as after a failed attempt. Either way the
    // setup goes on, and only the second funnel event is missing: 101 is sent, 102 is not.
    if (socket != nullptr)
        connected = co_await socket->Connect();
    if (connected)
        SendSocketConnectedAnalytic();
    // The leading :: is needed, since inside this class the plain name GameDataProvider means the
    // getter.
    _gameDataProvider = std::make_unique<::GameDataProvider>(
        _playerDirector.Get(), _viewDirector.Get(), _awardsDirector.Get(), _hintController.Get());
    // The steps receive a plain pointer; the director keeps ownership, so the record must outlive
    // their use of it.
    if (GameStepsDirector* steps = _gameStepsDirector.Get())
        steps->InitSteps(_gameDataProvider.get());
    // Subscribed before the overlay load, so a connection lost during that load is already
    // handled: ShowReconnectPopup then finds no template and only logs a warning.
    RegisterEvents();
    _reconnectOverlayGO = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(std::string(RECONNECT_OVERLAY_KEY)),
        "LoadKeyedAssetReference_ReconnectOverlay", TaskType::LoadKeyedAsset, true);
    co_await TaskUtils::DoTask(StartGame(), "StartGame() in game director", TaskType::Core, true,
                               false);
    // Reached once StartGame has been awaited, so this line marks the end of the run of steps and
    // not the end of the setup.
    QuarloLogger::Info("GameDirector Start completed");
}

engine::Task<void> GameDirector::StartGame() {
    GameStepsDirector* steps = _gameStepsDirector.Get();
    if (steps == nullptr)
        co_return;
    // A cancelled run counts as a normal end and leaves one debug line; other exceptions pass on
    // to the awaiting caller.
    try {
        co_await TaskUtils::DoTask(steps->StartSteps(), " _gameStepsDirector.StartSteps",
                                   TaskType::Core, true);
    } catch (const engine::OperationCanceled&) {
        DebugLogUtils::Log("StartSteps Cancelled ", LoggingLevel::Debug);
    }
}

// The bad-command reconnect request, the invalid bid and the wrong-turn event share ForceReconnect
// and so pass the checks in TryReconnectBody. AlreadyInGame and SocketRequestReconnect lead to
// SendReconnect without them. A subscription added here needs its counterpart in ReleaseEvents,
// because the class-wide events outlive this component.
void GameDirector::RegisterEvents() {
    ReconnectCommand::OnCommandReceived().Add(this, &GameDirector::ReconnectReceived);
    BasicCommand::OnBadCommandLobbyRequest().Add(this, &GameDirector::BackToLobby);
    BasicCommand::OnBadCommandReconnectRequest().Add(this, &GameDirector::ForceReconnect);
    MatchmakingStep::ReconnectRequested().Add(this, &GameDirector::AlreadyInGame);
    GAMEMatchMakingPresenter::OnCancelMatchMaking().Add(this, &GameDirector::ClearGame);
    BidCommand::InValidMove().Add(this, &GameDirector::ForceReconnect);
    Round::OnWrongPlayerTurn().Add(this, &GameDirector::ForceReconnect);
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance()) {
        background->OnBackFromBackground.Add(this, &GameDirector::ReturnFromBackground);
        // Kept so that ReleaseEvents unsubscribes from this same object, even if Instance() gives
        // another one or null by then.
        m_background = engine::Ref<engine::Component>(background);
    }
    SocketCommunicationService::SocketRequestReconnect().Add(this, &GameDirector::SendReconnect);
    SocketCommunicationService::OnSocketLostConnection().Add(this,
                                                             &GameDirector::OnSocketLostConnection);
    SocketCommunicationService::OnHeadingBackToLobby().Resubscribe(this, &GameDirector::ClearGame);
    // A socket that gave up its reconnect series ends the match: cleared
    // before the service drops the match's waits, so no step that was not
    // reached starts on the way to the lobby.
    if (SocketCommunicationService* socket = Socket()) {
        socket->OnReconnectFailed().Resubscribe(this, &GameDirector::ClearGame);
        m_socket = engine::Ref<SocketCommunicationService>(socket);
    }
}

// If the object is destroyed before RegisterEvents ran, both kept references are empty and their
// branches are skipped.
void GameDirector::ReleaseEvents() {
    ReconnectCommand::OnCommandReceived().Remove(this, &GameDirector::ReconnectReceived);
    BasicCommand::OnBadCommandLobbyRequest().Remove(this, &GameDirector::BackToLobby);
    BasicCommand::OnBadCommandReconnectRequest().Remove(this, &GameDirector::ForceReconnect);
    MatchmakingStep::ReconnectRequested().Remove(this, &GameDirector::AlreadyInGame);
    GAMEMatchMakingPresenter::OnCancelMatchMaking().Remove(this, &GameDirector::ClearGame);
    BidCommand::InValidMove().Remove(this, &GameDirector::ForceReconnect);
    Round::OnWrongPlayerTurn().Remove(this, &GameDirector::ForceReconnect);
    // The reference is stored as a plain Component, hence the cast back; a null reference stays
    // null through it.
    if (auto* background = dynamic_cast<QuarloBackgroundController*>(m_background.Get()))
        background->OnBackFromBackground.Remove(this, &GameDirector::ReturnFromBackground);
    m_background = engine::Ref<engine::Component>();
    SocketCommunicationService::SocketRequestReconnect().Remove(this, &GameDirector::SendReconnect);
    SocketCommunicationService::OnSocketLostConnection().Remove(
        this, &GameDirector::OnSocketLostConnection);
    SocketCommunicationService::OnHeadingBackToLobby().Remove(this, &GameDirector::ClearGame);
    if (SocketCommunicationService* socket = m_socket.Get())
        socket->OnReconnectFailed().Remove(this, &GameDirector::ClearGame);
    m_socket = engine::Ref<SocketCommunicationService>();
}

void GameDirector::Destroyed() {
    // The wait goes first, so that its timeout cannot ask for the lobby on behalf of a director
    // being destroyed.
    StopAwaitingReconnectAnswer();
    ReleaseEvents();
    SetScreenSleep(device::ScreenSleep::System);
    // This only deactivates the overlay; the instance itself is destroyed just below.
    DestroyReconnectPopup();
    if (engine::GameObject* overlay = _reconnectOverlay.Get())
        engine::Destroy(overlay);
    _reconnectOverlay = engine::Ref<engine::GameObject>();
}

// The steps are cleared before the tasks are cancelled: ending a wait can let the run of steps
// move on, and by then no step may be left to start. The scene, the overlay and the reconnect
// flags are not touched here.
void GameDirector::ClearGame() {
    if (GameStepsDirector* steps = _gameStepsDirector.Get())
        steps->ClearSteps();
    if (TaskService* tasks = Tasks())
        tasks->CancelAllTasks();
}

void GameDirector::BackToLobby(bool removeAllPopups) {
    // Stopped before anything else, so that a timeout cannot request the lobby a second time while
    // the scene change is under way.
    StopAwaitingReconnectAnswer();
    ClearGame();
    if (removeAllPopups)
        if (IPopupGameAdapter* popups = IPopupGameAdapter::Host())
            popups->RemoveAllPopups();
    SceneService::RequestMoveToSceneAsync("Lobby");
}

void GameDirector::TryReconnect() {
    engine::Forget(Run(&GameDirector::TryReconnectBody, this), "GameDirector.TryReconnect");
}

engine::Task<void> GameDirector::TryReconnectBody() {
    // Before the rounds and after them there is no running match to rejoin.
    GameStepsDirector* steps = _gameStepsDirector.Get();
    // GameData supplies the id that the request needs. The cast also accepts classes derived from
    // Round, so a game's own round counts as a running match.
    if (!_gameDataProvider || !_gameDataProvider->GameData() || steps == nullptr ||
        dynamic_cast<Round*>(steps->GetCurrentStep()) == nullptr)
        co_return;
    // Copied before the await below, since the record can be replaced while the socket connects.
    const int32_t gameId = _gameDataProvider->GameData()->GameId;
    SocketCommunicationService* socket = Socket();
    if (socket != nullptr && socket->IsConnected()) {
        // A socket that came back on its own has asked for the game already.
        if (!m_reconnectRequested)
            SendReconnect(gameId);
        co_return;
    }
    // A missing service leaves this false and takes the same way to the lobby as a failed connect,
    // so socket is known to be non-null after that check.
    bool connected = false;
    if (socket != nullptr)
        connected =
            co_await TaskUtils::DoTask(socket->Connect(), "reconnect socket", TaskType::Core, true);
    if (!connected) {
        QuarloLogger::Error("Could not connect to socket in order to reconnect");
        BackToLobby(true);
        co_return;
    }
    // The connection that came back raised the service's own reconnect
    // request when it knows the game: that one asked for it already.
    if (m_reconnectRequested || socket->RequestsReconnectWhenBack())
        co_return;
    SendReconnect(gameId);
}

// The request is still conditional: TryReconnectBody drops it unless a Round is the current step,
// and sends nothing while an earlier request is unanswered.
void GameDirector::ForceReconnect() {
    TryReconnect();
}

// The id comes from the event's own data, so this works during matchmaking, when no Round is
// current and GameData may still be null.
void GameDirector::AlreadyInGame(IllegalStatusData illegalStatusData) {
    SendReconnect(illegalStatusData.GameId);
}

void GameDirector::SendReconnect(int32_t gameId) {
    // Set before the other work, so that a TryReconnectBody resuming from its connect sees the
    // request as made and does not send a second one.
    m_reconnectRequested = true;
    if (GameStepsDirector* steps = _gameStepsDirector.Get())
        steps->SetReconnecting();
    // Only animations and delays are cut short. The run of steps is registered as Core and goes
    // on, because the steps are needed to apply the answer.
    if (TaskService* tasks = Tasks())
        tasks->CancelAllTasksOfType({TaskType::Animation, TaskType::Delay});
    ShowReconnectPopup();
    // Without a service nothing is sent, yet the wait below still starts, so the match ends in the
    // lobby instead of staying behind the overlay.
    if (SocketCommunicationService* socket = Socket())
        socket->SendReconnectCommand(std::to_string(gameId));
    QO::C().Analytics().SendEvent(ReconnectCoreGameAnalyticsEvent().GetAnalyticsEvent(), false);
    // Replaces the previous wait, so that each request gets the full time. With a request at 0 s
    // and another at 20 s, the timeout falls at 50 s and not at 30 s.
    StopAwaitingReconnectAnswer();
    engine::Forget(Run(&GameDirector::AwaitReconnectAnswer, this, m_reconnectAnswerWait.Token()),
                   "GameDirector.AwaitReconnectAnswer");
}

engine::Task<void> GameDirector::AwaitReconnectAnswer(engine::CancellationToken token) {
    engine::Task<bool> waited =
        engine::Delay(RECONNECT_ANSWER_TIMEOUT, token, engine::TimeSource::Realtime);
    // The flags are read after the wait because they can change during it: an answer or a lost
    // socket clears the request, and a pass being applied must not be interrupted.
    if (!co_await waited || !m_reconnectRequested || _isReconnecting)
        co_return;
    // The server has no match to give back (or no longer answers): the
    // overlay would otherwise stay over a table that never moves again.
    QuarloLogger::ErrorFormat("Reconnect answer did not come within {0} s: going back to lobby",
                              static_cast<int>(engine::ToSeconds(RECONNECT_ANSWER_TIMEOUT)));
    m_reconnectRequested = false;
    DestroyReconnectPopup();
    BackToLobby(true);
}

// A cancelled source stays cancelled, so a new one takes its place; otherwise the next wait would
// receive a token that has already ended.
void GameDirector::StopAwaitingReconnectAnswer() {
    m_reconnectAnswerWait.Cancel();
    m_reconnectAnswerWait = engine::CancellationTokenSource();
}

// The record is moved into the coroutine, which shares its ownership across the awaits after this
// handler has returned.
void GameDirector::ReconnectReceived(std::shared_ptr<DTO> dto) {
    engine::Forget(Run(&GameDirector::ReconnectBody, this, std::move(dto)),
                   "GameDirector.ReconnectReceived");
}

engine::Task<void> GameDirector::ReconnectBody(std::shared_ptr<DTO> dto) {
    // Settled before the answer is examined, so that one dropped because a pass is running still
    // counts as arrived and cannot time out.
    m_reconnectRequested = false;
    StopAwaitingReconnectAnswer();
    if (_isReconnecting) {
        DebugLogUtils::Log("Reconnect answer dropped: a reconnect is being applied",
                           LoggingLevel::Debug);
        co_return;
    }
    // The cast gives null for an empty pointer as well as for a record of another type, so one
    // test covers both.
    auto reconnect = std::dynamic_pointer_cast<ReconnectCommandDTO>(dto);
    if (!reconnect) {
        QuarloLogger::Error("Reconnect dto received currpted");
        co_return;
    }
    // Any non-zero status leaves for the lobby before _isReconnecting is set and before a step
    // sees the answer.
    if (reconnect->Status != 0) {
        ClearGame();
        DestroyReconnectPopup();
        SceneService::RequestMoveToSceneAsync("Lobby");
        co_return;
    }
    _isReconnecting = true;
    // Timers and queued commands date from before the answer, so they are dropped before the steps
    // take over the new state.
    if (ServiceProvider* provider = ServiceProvider::Instance();
        provider != nullptr && provider->TimerService)
        provider->TimerService->DestroyAllTimers();
    QuarloSocketServerCommandManager::Instance().ClearCommandsQueues();
    // The pass always ends: a step that fails it must not leave the flag
    // set, or every later answer and background return would be ignored
    // with the overlay up.
    bool failed = false;
    try {
        if (GameStepsDirector* steps = _gameStepsDirector.Get())
            co_await steps->Reconnect(reconnect);
    } catch (const std::exception& error) {
        DebugLogUtils::Log("Reconnect failed, going back to lobby: {0}", LoggingLevel::Error,
                           &error);
        // Only noted here, so that success and failure share the cleanup below and the lobby is
        // requested after the overlay is hidden and the flag reset.
        failed = true;
    }
    DestroyReconnectPopup();
    _isReconnecting = false;
    if (failed)
        BackToLobby(true);
}

void GameDirector::ReturnFromBackground(bool timeout, engine::Duration /*offlineTime*/) {
    // A pass being applied takes precedence over both cases below, the timeout included.
    if (_isReconnecting)
        return;
    if (!timeout) {
        TryReconnect();
        return;
    }
    DebugLogUtils::Log("Game timed out", LoggingLevel::Debug);
    ClearGame();
}

void GameDirector::OnSocketLostConnection() {
    // An answer to a request made on the lost connection is no longer expected. Clearing the flag
    // lets the next connection send a new request, and stopping the wait keeps the time offline
    // from counting against it.
    m_reconnectRequested = false;
    StopAwaitingReconnectAnswer();
    // After "G5" nothing rejoins the game and nothing would hide the
    // overlay again: it would lie over the end-game screen and take its
    // presses.
    if (_gameDataProvider && _gameDataProvider->EndGameData())
        return;
    ShowReconnectPopup();
}

void GameDirector::ShowReconnectPopup() {
    DebugLogUtils::Log("Reconnecting... showing overlay", LoggingLevel::Debug);
    // One instance serves the whole match: the first call creates it, and later calls only switch
    // it on again.
    if (engine::GameObject* overlay = _reconnectOverlay.Get()) {
        overlay->SetActive(true);
        return;
    }
    if (!_reconnectOverlayGO) {
        // The reconnect goes on without it; "G8" is sent all the same.
        QuarloLogger::Warn("Reconnect overlay not shown: its template did not load");
        return;
    }
    _reconnectOverlay = engine::Ref<engine::GameObject>(_reconnectOverlayGO->Instantiate(
        CameraService::CurrentCanvasTransform(RenderModeType::Front)));
}

// Hides the overlay but keeps the instance for the next loss of connection; does nothing if it was
// never created.
void GameDirector::DestroyReconnectPopup() {
    engine::GameObject* overlay = _reconnectOverlay.Get();
    if (overlay == nullptr)
        return;
    DebugLogUtils::Log("Reconnecting... hiding overlay", LoggingLevel::Debug);
    overlay->SetActive(false);
}

// Not awaited, so a slow tracking call does not hold up the connect that follows.
void GameDirector::SendSocketConnectionStartedAnalytic() {
    engine::Forget(
        TrackMatchEvent(MATCH_STARTING_SOCKET_CONNECTION, "MATCH_STARTING_SOCKET_CONNECTION"),
        "GameDirector.SendSocketConnectionStartedAnalytic");
}

// Sent only for the first connect in InitGameDirector; a later reconnect does not repeat it.
void GameDirector::SendSocketConnectedAnalytic() {
    engine::Forget(TrackMatchEvent(MATCH_SOCKET_CONNECTION_ESTABLISHESD,
                                   "MATCH_SOCKET_CONNECTION_ESTABLISHESD"),
                   "GameDirector.SendSocketConnectedAnalytic");
}
