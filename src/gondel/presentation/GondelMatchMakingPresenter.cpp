/*
 * Drives the matchmaking screen from its start to the opponent reveal. Start subscribes the
 * handlers, then StartConnectionFlow brings in the table scene and MatchMakingInit starts the
 * timers and fills the client's lines. From there events lead: G1Returned stores the start record,
 * and EndMatchmakingFlow later reads it, so the record has to arrive before the step's done for a
 * reveal to happen. A cancel, a reconnect and a finished reveal each end in CancelReportTimers.
 * Long work runs as coroutines handed to engine::Forget, so the handlers themselves return at
 * once.
 */
#include "gondel/presentation/GondelMatchMakingPresenter.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/records/UserData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/presentation/screens/GondelMatchMakingModel.h"
#include "gondel/presentation/screens/GondelMatchMakingModelDTO.h"
#include "gondel/presentation/screens/GondelMatchMakingView.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/common/ActionUtilities.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"

namespace {

// Both events live together in world-scoped storage, not in the presenter, so other code can
// subscribe without holding an instance of it.
struct MatchMakingStatics {
    engine::Event<> startingMatchMaking;
    engine::Event<> onMatchMakingEnded;
};

// Creates the pair on first use and hands out the same one afterwards within a world. Ask for it
// each time instead of caching the reference, which belongs to that world.
MatchMakingStatics& Statics() {
    return engine::WorldScoped<MatchMakingStatics>::GetOrCreate();
}

// The remote threshold in seconds as a wait: negative counts as none, and
// beyond the largest 32-bit count of milliseconds (about 24.8 days) it
// saturates there, so an absent setting never fires in practice.
engine::Duration TimeoutWait(int64_t seconds) {
    // The limit is held as int64_t so that the comparison and the product below are done in 64
    // bits.
    constexpr int64_t kMaxMilliseconds = std::numeric_limits<int32_t>::max();
    if (seconds <= 0)
        return engine::Duration::zero();
    // The comparison comes before the multiplication because seconds * 1000 would overflow for the
    // int64_t maximum that StartAnalyticsTimer passes as its default. The limit divided by 1000 is
    // 2147483, so 30 gives 30000 ms, 2147482 gives 2147482000 ms, and 2147483 or more gives
    // 2147483647 ms.
    const int64_t milliseconds =
        seconds >= kMaxMilliseconds / 1000 ? kMaxMilliseconds : seconds * 1000;
    return std::chrono::milliseconds(milliseconds);
}

}  // namespace

const std::vector<std::string>& GondelMatchMakingPresenter::eventChannels() {
    static const std::vector<std::string> channels{GAME, "GameStats"};
    return channels;
}

engine::Event<>& GondelMatchMakingPresenter::StartingMatchMaking() {
    return Statics().startingMatchMaking;
}

engine::Event<>& GondelMatchMakingPresenter::OnMatchMakingEnded() {
    return Statics().onMatchMakingEnded;
}

GondelMatchMakingPresenter::GondelMatchMakingPresenter()
    : eventMatchMakingStart("Game:MatchMaking:Start", eventChannels()),
      eventMatchMakingConnected("Game:MatchMaking:Connected", eventChannels()),
      eventMatchMakingTimeout("Game:MatchMaking:Timeout", eventChannels()) {}

void GondelMatchMakingPresenter::InitModel() {
    Model = std::make_shared<GondelMatchMakingModel>();
}

// Does nothing until both sides exist; the view gets the model's DTO, not the model itself.
void GondelMatchMakingPresenter::UpdateViewOnModelChanged() {
    if (View && Model)
        View->InitializeView(Model->GetDTO());
}

// Null when no view is set and also when the view is of another type, so callers have to test the
// result.
GondelMatchMakingView* GondelMatchMakingPresenter::GondelView() const {
    return dynamic_cast<GondelMatchMakingView*>(View.Get());
}

void GondelMatchMakingPresenter::Start() {
    // The handlers go in before the base start and the connection flow, so that a message raised
    // in the course of either already finds them. The socket listener is the exception:
    // MatchMakingInit adds it.
    ReconnectCommand::OnCommandReceived().Add(this, &GondelMatchMakingPresenter::ReconnectArrived);
    if (GondelMatchMakingView* view = GondelView())
        view->CancelButtonClicked.Add(this, &GondelMatchMakingPresenter::CancelClicked);
    StartGameCommand::StartGameReceivedFromServer().Add(this,
                                                        &GondelMatchMakingPresenter::G1Returned);
    GondelMatchmakingStep::OnMatchmakingStepDone().Add(
        this, &GondelMatchMakingPresenter::EndMatchmakingFlow);
    GAMEMatchMakingPresenter::Start();
    StartConnectionFlow();
    MatchMakingInit();
}

void GondelMatchMakingPresenter::Disabled() {
    RemoveHandlers();
}

void GondelMatchMakingPresenter::Destroyed() {
    RemoveHandlers();
    GAMEMatchMakingPresenter::Destroyed();
}

// Runs from both Disabled and Destroyed, and several handlers drop themselves after firing, so a
// Remove here may find nothing left to take away. Any handler added in Start or MatchMakingInit
// needs its counterpart here.
void GondelMatchMakingPresenter::RemoveHandlers() {
    ReconnectCommand::OnCommandReceived().Remove(this,
                                                 &GondelMatchMakingPresenter::ReconnectArrived);
    if (GondelMatchMakingView* view = GondelView())
        view->CancelButtonClicked.Remove(this, &GondelMatchMakingPresenter::CancelClicked);
    StartGameCommand::StartGameReceivedFromServer().Remove(this,
                                                           &GondelMatchMakingPresenter::G1Returned);
    GondelMatchmakingStep::OnMatchmakingStepDone().Remove(
        this, &GondelMatchMakingPresenter::EndMatchmakingFlow);
    // Uses the socket remembered in m_socket, so the removal goes to the object that was
    // subscribed to and not to whatever Instance() returns by now.
    if (QuarloSocketServerManager* socket = m_socket.Get())
        socket->OnClientConnectionChange().Remove(
            this, &GondelMatchMakingPresenter::SocketConnectionChange);
}

void GondelMatchMakingPresenter::CancelClicked() {
    GAMEMatchMakingPresenter::CancelClicked();
    CancelReportTimers();
}

void GondelMatchMakingPresenter::StartConnectionFlow() {
    // Raised ahead of the scene check, so listeners hear it whether the table scene is already
    // there or still has to load.
    ActionUtilities::SafeInvoke(StartingMatchMaking());
    if (engine::SceneManager::IsLoaded(GAME_SCENE)) {
        ActionUtilities::SafeInvoke(StartGameWhenSceneOpen());
        return;
    }
    engine::Forget(LoadTableScene(), "GondelMatchMakingPresenter.StartConnectionFlow");
}

// Not owned by the presenter: the load goes on whatever the screen does.
engine::Task<void> GondelMatchMakingPresenter::LoadTableScene() {
    // The body works with this local and static constants and touches no member of the presenter.
    // Keep it that way, since it may resume after the presenter is gone.
    QuarloSceneManager& scenes = QO::C().SceneManager();
    // The Lobby's unload is awaited before the table load begins, so the two scenes do not
    // overlap. The additive mode then leaves the matchmaking scene in place while the table comes
    // in.
    if (engine::SceneManager::IsLoaded(LOBBY_SCENE))
        co_await scenes.UnloadSceneAsync(LOBBY_SCENE);
    co_await scenes.LoadSceneAsync(GAME_SCENE, engine::LoadMode::Additive);
}

void GondelMatchMakingPresenter::MatchMakingInit() {
    StartReportTimers();
    if (QuarloSocketServerManager* socket = QuarloSocketServerManager::Instance()) {
        m_socket = engine::Ref<QuarloSocketServerManager>(socket);
        // Removing before adding keeps a single subscription when this method runs more than once;
        // otherwise one connection change would call the handler twice.
        socket->OnClientConnectionChange().Remove(
            this, &GondelMatchMakingPresenter::SocketConnectionChange);
        socket->OnClientConnectionChange().Add(this,
                                               &GondelMatchMakingPresenter::SocketConnectionChange);
    }
    const QuarloPlatformUserModel* user = QO::M().User();
    // Without a user or a model the client's lines stay as they are, but the timers and the socket
    // listener above are already running.
    if (user == nullptr || !Model)
        return;
    const UserStatsModel* stats = user->Stats();
    const auto [level, winRate] =
        ClientLines(user->NeverPlayed(), stats != nullptr ? stats->TotalGamesPlayed : 0,
                    stats != nullptr ? stats->TotalGamesWon : 0);
    Model->InitModel(GondelMatchMakingModelDTO(level, winRate));
}

std::pair<std::string, std::string> GondelMatchMakingPresenter::ClientLines(bool neverPlayed,
                                                                            int32_t played,
                                                                            int32_t won) {
    if (neverPlayed)
        return {"1", "0%"};
    // Widened before adding, so the largest int32_t win count does not overflow. No wins gives "1"
    // and 53 wins give "54".
    const std::string level = std::to_string(int64_t{won} + 1);
    // Also keeps a zero count out of the division below. With 2 won of 3 played that division
    // gives 200 / 3 = 66, so "66%".
    if (played <= 0)
        return {level, "??%"};
    // In integers: 53 of 100 is 53%, which a float product would floor to 52.
    return {level, std::to_string(int64_t{100} * won / played) + "%"};
}

void GondelMatchMakingPresenter::StartReportTimers() {
    StartBugReportTimer();
    engine::Forget(Run(&GondelMatchMakingPresenter::StartAnalyticsTimer, this),
                   "GondelMatchMakingPresenter.StartAnalyticsTimer");
}

void GondelMatchMakingPresenter::StartBugReportTimer() {
    // CancelReportTimer is later called with the same BUG_REPORT_ID, so the id used here and there
    // must stay equal.
    engine::Forget(QuarloBugReportController::Instance().CreateReportTimer(
                       BUG_REPORT_ID, BUG_REPORT_ID, BUG_REPORT_MESSAGE),
                   "GondelMatchMakingPresenter.StartBugReportTimer");
    // The start event goes out from here, so each call of this method sends one, and it precedes
    // the start of the timeout timer in StartReportTimers.
    QO::C().Analytics().SendEvent(&eventMatchMakingStart, false);
}

engine::Task<void> GondelMatchMakingPresenter::StartAnalyticsTimer() {
    // A wait from an earlier call is cancelled before its source is replaced. Otherwise the old
    // wait would run on with nothing left to cancel it, and a second timeout event could follow.
    if (_analyticsTokenSource)
        _analyticsTokenSource->Cancel();
    _analyticsTokenSource.emplace();
    // A local token ties this wait to its own source, even if a later call puts a new source into
    // the member while the wait is suspended.
    const engine::CancellationToken token = _analyticsTokenSource->Token();
    // The default for an absent setting is the int64_t maximum, which TimeoutWait caps. A
    // configured 0 or less gives a zero wait.
    const int64_t seconds = QO::C().RemoteConfigProvider().GetLong(
        ANALYTICS_REPORT_ID, std::numeric_limits<int64_t>::max());
    const bool elapsed = co_await engine::Delay(TimeoutWait(seconds), token);
    // The result is false when the token ended the wait, so a cancelled timer sends no timeout
    // event.
    if (elapsed)
        QO::C().Analytics().SendEvent(&eventMatchMakingTimeout, false);
}

// Stops both waits, so neither the bug report nor the timeout event follows once matchmaking is
// over. The cancelled source stays in the member until StartAnalyticsTimer replaces it.
void GondelMatchMakingPresenter::CancelReportTimers() {
    QuarloBugReportController::Instance().CancelReportTimer(BUG_REPORT_ID);
    if (_analyticsTokenSource)
        _analyticsTokenSource->Cancel();
}

// The first change uses up the listener whichever way it goes. If that change is a disconnect, no
// connected event is sent for a later connect unless MatchMakingInit subscribes again.
void GondelMatchMakingPresenter::SocketConnectionChange(bool didConnect) {
    if (QuarloSocketServerManager* socket = m_socket.Get())
        socket->OnClientConnectionChange().Remove(
            this, &GondelMatchMakingPresenter::SocketConnectionChange);
    if (didConnect)
        QO::C().Analytics().SendEvent(&eventMatchMakingConnected, false);
}

void GondelMatchMakingPresenter::G1Returned(std::shared_ptr<DTO> dto) {
    StartGameCommand::StartGameReceivedFromServer().Remove(this,
                                                           &GondelMatchMakingPresenter::G1Returned);
    // The cast gives null for a DTO of another type, and EndMatchmakingBody treats that like a
    // record that never came. On a match, the member shares ownership of the record.
    _gondelStartGameDto = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(dto);
}

void GondelMatchMakingPresenter::ReconnectArrived(std::shared_ptr<DTO> /*dto*/) {
    ReconnectCommand::OnCommandReceived().Remove(this,
                                                 &GondelMatchMakingPresenter::ReconnectArrived);
    // This path raises no OnMatchMakingEnded, so listeners to that event hear only of matches that
    // went through EndMatchmakingBody.
    UnloadMatchMakingScene();
    CancelReportTimers();
}

void GondelMatchMakingPresenter::UnloadMatchMakingScene() {
    engine::Forget(QO::C().SceneManager().UnloadSceneAsync(MATCH_MAKING_SCENE),
                   "GondelMatchMakingPresenter.UnloadMatchMaking");
}

// The pointer leads into the record's own user list, so it is valid only while the record lives
// and the list is unchanged. With no signed-in user there is nobody to exclude, and the first
// player is returned.
const UserData* GondelMatchMakingPresenter::GetOpponent(const GondelStartGameCommandDTO& dto) {
    const QuarloPlatformUserModel* user = QO::M().User();
    for (const UserData& player : dto.UsersData.Users)
        if (user == nullptr || player.UserId != user->GetID())
            return &player;
    return nullptr;
}

std::optional<std::string> GondelMatchMakingPresenter::GetOpponentNickname(
    const GondelStartGameCommandDTO& dto) {
    const UserData* opponent = GetOpponent(dto);
    if (opponent == nullptr)
        return std::nullopt;
    // Copied into the result, so the name does not depend on the record's lifetime.
    return opponent->NickName;
}

std::string GondelMatchMakingPresenter::GetOpponentAvatarId(const GondelStartGameCommandDTO& dto) {
    const UserData* opponent = GetOpponent(dto);
    if (opponent == nullptr) {
        QuarloLogger::Debug("No user found in getcopponentavatarid");
        return "Avatar";
    }
    // A gEr of "a" with id 7 gives "Avatar_a_7".
    return "Avatar_" + opponent->FlatAvatarData.gEr + "_" +
           std::to_string(opponent->FlatAvatarData.id);
}

std::shared_ptr<GondelMatchMakingModelDTO> GondelMatchMakingPresenter::GetOpponentStats(
    const GondelStartGameCommandDTO& dto) {
    const UserData* opponent = GetOpponent(dto);
    if (opponent == nullptr) {
        QuarloLogger::Debug("No user found in GetOpponentStats");
        return nullptr;
    }
    return std::make_shared<GondelMatchMakingModelDTO>(
        std::to_string(opponent->UserLevel), std::to_string(opponent->WinPercentage) + "%");
}

// A void wrapper, because the event's handler returns nothing while the reveal has to wait for its
// animation.
void GondelMatchMakingPresenter::EndMatchmakingFlow() {
    engine::Forget(Run(&GondelMatchMakingPresenter::EndMatchmakingBody, this),
                   "GondelMatchMakingPresenter.EndMatchmakingFlow");
}

engine::Task<void> GondelMatchMakingPresenter::EndMatchmakingBody() {
    // The local shared pointer keeps the record alive through the await below, even if the member
    // is given another record meanwhile.
    const std::shared_ptr<GondelStartGameCommandDTO> record = _gondelStartGameDto;
    // Returns before the handler is removed, so a done that comes ahead of the start record leaves
    // the listener in place for a later one.
    if (!record) {
        QuarloLogger::Debug("gondelStartGame is null, cant continue");
        co_return;
    }
    // Dropped before the first await, so a second done during the animation cannot start a second
    // reveal.
    GondelMatchmakingStep::OnMatchmakingStepDone().Remove(
        this, &GondelMatchMakingPresenter::EndMatchmakingFlow);
    try {
        GondelMatchMakingView* view = GondelView();
        const std::shared_ptr<GondelMatchMakingModelDTO> opponentStats = GetOpponentStats(*record);
        std::string avatar = GetOpponentAvatarId(*record);
        // The match must not stay on this screen for a record without an
        // opponent: blank lines and the default avatar, and on.
        if (!opponentStats) {
            QuarloLogger::Error("The start-game record holds no opponent");
            avatar.clear();
        }
        // Without a view the reveal is skipped, but the flow still raises its end event and
        // unloads the scene.
        if (view != nullptr) {
            view->SetOpponentStats(opponentStats.get());
            co_await view->ShowPlayersFound(record->StartFirstRoundTime, avatar,
                                            GetOpponentNickname(*record).value_or(""));
        }
    } catch (const engine::OperationCanceled& e) {
        // The match dropped its waits (a cancel or a reconnect).
        QuarloLogger::Info(std::string("The opponent reveal was cancelled: ") + e.what());
        co_return;
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("The opponent reveal ended early: {0}", std::string(e.what()));
        co_return;
    }
    // Reached only when nothing was thrown, as both catch blocks return first. Listeners are told
    // before the unload is requested.
    ActionUtilities::SafeInvoke(OnMatchMakingEnded());
    UnloadMatchMakingScene();
    CancelReportTimers();
}
