/*
 * Runs matchmaking as two coroutines joined by a gate, the Release flag. StartBody closes the
 * gate, builds the screen and hands the presenter a callback; SendFindGameBody, reached through
 * that callback or called directly, sends the request and waits for the gate. The server's answer
 * and the player's cancel come in through class-wide events subscribed in InitStep, so InitStep
 * has to run before StartStep. Cancel and reconnect both end in ClearKeyedAsset, which removes the
 * screen and opens the gate. After a wait, the code checks that the objects it needs still exist.
 */
#include "cardgame/matchmaking/MatchmakingStep.h"

#include <exception>
#include <string>

#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/matchmaking/IMatchMakingPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/records/FindGameCommandDTO.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "lobby/model/LobbyModels.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/SimpleParam.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

constexpr int32_t MATCH_L1_MESSAGE_ARRIVED = 103;

struct BoostersHookTag {};

// Event 103 once the answer is in; a failure, thrown at once or later, is
// logged and goes no further.
engine::Task<void> TrackGameFound() {
    try {
        co_await QO::C().RestTracking().TrackEvent(MATCH_L1_MESSAGE_ARRIVED, true, true);
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Failed to send analytics event {0} ({1}), {2}",
                                  "MATCH_L1_MESSAGE_ARRIVED", MATCH_L1_MESSAGE_ARRIVED,
                                  std::string(e.what()));
    }
}

}  // namespace

engine::Event<IllegalStatusData>& MatchmakingStep::ReconnectRequested() {
    return engine::WorldScoped<engine::Event<IllegalStatusData>, MatchmakingStep>::GetOrCreate();
}

MatchmakingStep::PreGameBoostersHook& MatchmakingStep::SelectedPreGameBoosters() {
    return engine::WorldScoped<PreGameBoostersHook, BoostersHookTag>::GetOrCreate();
}

void MatchmakingStep::InitStep(IGameDataProvider* context) {
    // A repeated InitStep would otherwise add the handlers a second time, and one answer would be
    // tracked and handled twice.
    UnsubscribeEvents();
    _dataProvider = context;
    FindGameCommand::OnCommandArrived().Add(this, &MatchmakingStep::OnGameFound);
    GAMEMatchMakingPresenter::OnCancelMatchMaking().Add(this,
                                                        &MatchmakingStep::OnCancelMatchMaking);
    GameStep::InitStep(context);
}

engine::Task<void> MatchmakingStep::StartStep(IGameDataProvider* context) {
    return Run(&MatchmakingStep::StartBody, this, context);
}

engine::Task<void> MatchmakingStep::StartBody(IGameDataProvider* /*context*/) {
    // An earlier cancel or reconnect leaves the gate open. Without closing it here, the wait in
    // SendFindGameBody would end at once on the next run.
    SetRelease(false);
    engine::GameObject* screen = co_await TaskUtils::DoTask(
        InstantiateMatchmakingMVP(), "InstantiateMatchmakingMVP", TaskType::General);
    _matchmakingMVPGO = engine::Ref<engine::GameObject>(screen);
    if (screen == nullptr) {
        QuarloLogger::Error("_matchmakingMVP returned as null");
        co_return;
    }
    GetDataFromMMGameItem();
    // The cast gives null both for no presenter and for one that implements only the interface;
    // the callback is then not connected, and SendFindGameCommand has to be called directly. The
    // lambda holds a Ref, not a bare this, because the presenter may call it after the step is
    // gone; it then gets a completed task.
    if (auto* presenter = dynamic_cast<GAMEMatchMakingPresenter*>(_matchMakingPresenter))
        presenter->OnAwaitCancellationPhaseEnded = [step = engine::Ref<MatchmakingStep>(this)] {
            return step ? step->SendFindGameCommand() : engine::CompletedTask();
        };
    // Passed on as std::any, so a presenter that reads it must cast to exactly this pair type: a
    // shared pointer to the table model and a plain pointer to the user model.
    const auto data = GetPlayerAndTableData();
    co_await TaskUtils::DoTask(engine::NextFrame(), "next frame", TaskType::Delay);
    // The screen may have gone during the frame (a cancel clears it).
    if (_matchMakingPresenter == nullptr || !m_presenterComponent)
        co_return;
    co_await TaskUtils::DoTask(_matchMakingPresenter->MatchMakingInit(data),
                               "_matchMakingPresenter.MatchMakingInit", TaskType::General);
}

// Null means that the template did not load. StartBody then logs, stops and leaves the gate
// closed.
engine::Task<engine::GameObject*> MatchmakingStep::InstantiateMatchmakingMVP() {
    std::shared_ptr<engine::Template> screen = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_matchmakingState),
        "LoadKeyedAssetReference _matchmakingState asset load", TaskType::LoadKeyedAsset);
    if (!screen) {
        QuarloLogger::Error("matchMaking keyed asset game object returned as null");
        co_return nullptr;
    }
    engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Default);
    co_return screen->Instantiate(canvas);
}

engine::Task<void> MatchmakingStep::SendFindGameCommand() {
    return Run(&MatchmakingStep::SendFindGameBody, this);
}

engine::Task<void> MatchmakingStep::SendFindGameBody() {
    const auto [table, user] = GetPlayerAndTableData();
    // Without them there is nothing to ask the server for; waiting would
    // only hold the player on the screen.
    if (!table || user == nullptr) {
        // Only one cause is named: when both are missing, the line mentions the selected table.
        QuarloLogger::Error(std::string("Find game not sent: no ") +
                            (!table ? "selected table" : "signed-in user"));
        ReturnToLobby();
        co_return;
    }
    // The composite is sent even when it is empty, so the request keeps four parameters. With ids
    // 7 and 9 it is [user, token, table, [7, 9]]; with no hook set the last one is [].
    auto boosters = std::make_shared<CompositeParam>();
    if (const PreGameBoostersHook& hook = SelectedPreGameBoosters())
        for (int32_t id : hook())
            boosters->AddValueParam(id);
    ParamList parameters{std::make_shared<SimpleParam>(user->GetID()),
                         std::make_shared<SimpleParam>(QuarloRestClient::LoginToken().value_or("")),
                         std::make_shared<SimpleParam>(table->TableId), boosters};
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider != nullptr && provider->SocketCommunicationService)
        provider->SocketCommunicationService->Send(
            SocketCommunicationService::GetMMEssageFromParameters(&parameters, "L1"));
    else
        QuarloLogger::Warn("Find game not sent: no socket service");

    engine::CancellationTokenSource timeout;
    timeout.CancelAfter(engine::Seconds(SECONDS_BEFORE_GOING_TO_LOBBY), engine::TimeSource::Scaled);
    // The step goes with its scene (a way back to the Lobby before the gate
    // opened): the wait then ends and reads nothing of it.
    const engine::Ref<MatchmakingStep> step(this);
    engine::Task<bool> gate =
        engine::WaitUntil([step] { return !step || step->IsConditionMet(); }, timeout.Token());
    co_await TaskUtils::DoTask(std::move(gate), "AwaitGate(IsConditionMet) matchmaking",
                               TaskType::Core);
    // The token, not the result of the wait, tells why it ended. A gate opened after 8 s, by a
    // found game or by a cancel, gives false and nothing more happens; a gate still closed after
    // 20 s gives true and leads to ReturnToLobby. The step is tested again because the wait also
    // ends when the step is gone.
    const bool timedOut = timeout.IsCancellationRequested();
    timeout.Dispose();
    if (timedOut && step)
        ReturnToLobby();
}

void MatchmakingStep::OnGameFound(std::shared_ptr<DTO> dto) {
    // The cast yields null for a null record as well as for one of another type, so both stop
    // here, before the analytics event is sent.
    auto found = std::dynamic_pointer_cast<FindGameCommandDTO>(dto);
    if (!found) {
        QuarloLogger::Error("Game found dto is corrupted");
        return;
    }
    // Not awaited, so the command queue below is not held up by the tracking request. It runs for
    // status 5 too, since the status is examined afterwards.
    engine::Forget(TrackGameFound(), "MatchmakingStep.TrackGameFound");
    // Every status but 5 lets the Game queue run. With 5 the queue is left as it was, and a
    // subscriber has to act on the event. Neither path opens the gate: finding a game is not yet
    // the end of this step.
    if (found->Status != 5) {
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                         "OnGameFound");
        return;
    }
    ActionUtilities::SafeInvoke(ReconnectRequested(), found->IllegalStatusData);
}

void MatchmakingStep::OnCancelMatchMaking() {
    QO::C().Analytics().SendEvent(CancelMatchMakingCoreGameAnalyticsEvent().GetAnalyticsEvent(),
                                  false);
    // An "L1" answer that arrives after the cancel finds no handler here, so it can neither
    // release the Game queue nor raise a reconnect for a match the player has left.
    UnsubscribeEvents();
    ClearKeyedAsset();
}

engine::Task<void> MatchmakingStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> /*dto*/) {
    // ClearKeyedAsset opens the gate as well, but it is virtual; opening it here does not depend
    // on an override doing so. Unlike a cancel, a reconnect keeps the event subscriptions.
    SetRelease(true);
    ClearKeyedAsset();
    co_return;
}

void MatchmakingStep::ClearKeyedAsset() {
    if (engine::GameObject* screen = _matchmakingMVPGO.Get())
        engine::Destroy(screen);
    // Emptying the reference makes a second call harmless: it finds no screen and only opens the
    // gate again.
    _matchmakingMVPGO = engine::Ref<engine::GameObject>();
    SetRelease(true);
}

std::pair<std::shared_ptr<LobbyTableModel>, QuarloPlatformUserModel*>
MatchmakingStep::GetPlayerAndTableData() {
    CoreManager* root = CoreManager::Instance();
    if (root == nullptr)
        return {nullptr, nullptr};
    // Each half falls back to null on its own, so a selected table without a user controller gives
    // (table, null). Callers must test both.
    return {root->CoreTableController ? root->CoreTableController->SelectedTableModel : nullptr,
            root->CoreUserController ? root->CoreUserController->QuarloUser : nullptr};
}

void MatchmakingStep::GetDataFromMMGameItem() {
    engine::GameObject* screen = _matchmakingMVPGO.Get();
    _matchMakingPresenter =
        screen != nullptr ? screen->GetComponentInChildren<IMatchMakingPresenter>() : nullptr;
    // A plain interface pointer cannot show that its object was destroyed. This Ref to the same
    // component can, and StartBody tests it after waiting a frame.
    m_presenterComponent =
        engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(_matchMakingPresenter));
}

void MatchmakingStep::ReturnToLobby() {}

// The pairs must match those added in InitStep. This also runs before the first subscription and
// again after a cancel, so removing a handler that is not there is a normal case.
void MatchmakingStep::UnsubscribeEvents() {
    FindGameCommand::OnCommandArrived().Remove(this, &MatchmakingStep::OnGameFound);
    GAMEMatchMakingPresenter::OnCancelMatchMaking().Remove(this,
                                                           &MatchmakingStep::OnCancelMatchMaking);
}

void MatchmakingStep::Destroyed() {
    // The events are world-scoped and can outlive this step, so its handlers must be removed
    // before it goes.
    UnsubscribeEvents();
    GameStep::Destroyed();
}
