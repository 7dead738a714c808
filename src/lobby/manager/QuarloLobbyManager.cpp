/*
 * Runs the lobby's own start-up steps on top of LobbyManager and tracks its milestones. The steps
 * set up one feature each, and several branch on IsFirstEntry: after a login they create
 * controllers or fetch data that a return to the lobby uses again. A change of the active scene
 * sets the state to ReturnToLobby, and a reload sets it back to PostLogin. DoneLobbyInitialization
 * closes the start-up; OnLastPopupClosed then starts the missions flow and tries the interactable
 * milestone. Numbered tracking events pass through TrackOnce, which asks for one only when its
 * conditions hold.
 */
#include "lobby/manager/QuarloLobbyManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "battlepass/QuarloBattlePassController.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "engine/net/OfflineMode.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "lobby/EnergyRechargeController.h"
#include "lobby/missions/MissionTabTracker.h"
#include "messaging/QuarloIMSController.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/LenientJson.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/CurrencyBalanceView.h"
#include "race/QuarloRaceController.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

// Logged at debug level, since a missing module is no failure of the lobby: the callers leave
// their own step and the start-up goes on.
void Absent(const char* what, const char* step) {
    QuarloLogger::DebugFormat("Lobby {0}: no {1}; the step is skipped.", step, what);
}

// The missions goods adapters the lobby made: a missions controller keeps
// its adapter for the run, so none is freed before the world ends.
struct MissionsGoodsAdapters {
    // Held through pointers, so an adapter keeps its address when the vector grows. The missions
    // controller is given that address.
    std::vector<std::unique_ptr<QuarloPlatformMissionsGoodsGameAdapter>> made;

    static QuarloPlatformMissionsGoodsGameAdapter& Make() {
        auto& adapters = engine::WorldScoped<MissionsGoodsAdapters>::GetOrCreate().made;
        adapters.push_back(std::make_unique<QuarloPlatformMissionsGoodsGameAdapter>());
        return *adapters.back();
    }
};

}  // namespace

const std::vector<std::string>& QuarloLobbyManager::AnalyticsChannels() {
    static const std::vector<std::string> channels{"Development", "Bootstrapper"};
    return channels;
}

const std::vector<std::string>& QuarloLobbyManager::DontSendMatches() {
    static const std::vector<std::string> matches{"LD:190_FtueFail", "LD:200_FTUE_start"};
    return matches;
}

QuarloAdapter& QuarloLobbyManager::QOAdapter() {
    return QuarloAdapter::Instance();
}

bool QuarloLobbyManager::IsFirstEntry() {
    // ActiveSceneChanged ends the first entry, and ResetState brings it back after a reload.
    return State() == LobbyManagerState::PostLogin;
}

// --- life of the component ----------------------------------------------------

void QuarloLobbyManager::Start() {
    LobbyManager::Start();
    // Both handlers capture this, so their subscriptions are kept in members and end with the
    // manager.
    m_reload = QO::C().Get<QuarloReloadController>().OnReload.AddScoped([this] { ResetState(); });
    m_activeSceneChanged = engine::SceneManager::ActiveSceneChanged().AddScoped(
        [this](engine::Scene* from, engine::Scene* to) { ActiveSceneChanged(from, to); });
}

void QuarloLobbyManager::Enabled() {
    LobbyManager::Enabled();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlayMusic(LOBBY_MUSIC, true);
}

void QuarloLobbyManager::Disabled() {
    LobbyManager::Disabled();
    // Names the lobby's own clip, where a general stop would also reach music started by another
    // screen.
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->StopMusicClip(LOBBY_MUSIC);
}

void QuarloLobbyManager::ResetState() {
    SetState(LobbyManagerState::PostLogin);
}

void QuarloLobbyManager::ActiveSceneChanged(engine::Scene*, engine::Scene*) {
    SetState(LobbyManagerState::ReturnToLobby);
    // Only the first change after the start counts: leaving the lobby.
    m_activeSceneChanged.Reset();
}

// --- the start-up ---------------------------------------------------------------

engine::Task<void> QuarloLobbyManager::Initialize(const engine::Json& jsonData) {
    // Sent before the steps run, so the start is on record even when a later step does not finish.
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(INITIALIZED_START_EVENT, AnalyticsChannels()), false);
    InitializeUnlockableFeatures(jsonData);
    // The base's body is a frame of its own: owned by this manager too, so
    // that a Lobby left while the base waits (for its tabs) never resumes it.
    engine::Task<void> base = Run([this, &jsonData] { return LobbyManager::Initialize(jsonData); });
    // Awaited here because the base reads jsonData through a reference; the caller's JSON has to
    // stay alive until that task is done.
    co_await base;
}

void QuarloLobbyManager::InitializeUnlockableFeatures(const engine::Json& jsonData) {
    // The features and the levels that open them come with the server's
    // login answer.
    if (engine::OfflineMode::NotOffered("unlockable features"))
        return;
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    const engine::Json* list = LenientJson::Member(&jsonData, "jFs");
    // A missing member and one of the wrong type are treated alike. Init still runs, without a
    // value, so the controller is told that nothing is configured.
    if (list == nullptr || !list->is_array()) {
        QuarloLogger::Debug("Unlockable Features data not configured in the login response");
        features.Init(std::nullopt);
        return;
    }
    UnlockableFeaturesController::FeatureIdsToNames gameFeatures;
    // The keys and the names are parallel arrays that may differ in length. Five keys and three
    // names give three pairs, and the last two keys are ignored; reading up to the longer length
    // would run past the end of the other array.
    const size_t count =
        std::min(_gameFeaturesMap.keyData.size(), _gameFeaturesMap.valueData.size());
    for (size_t i = 0; i < count; ++i)
        gameFeatures.emplace_back(_gameFeaturesMap.keyData[i], _gameFeaturesMap.valueData[i]);
    features.Init(features.ParseUnlockableFeatureModels(*list, gameFeatures));
}

engine::Task<void> QuarloLobbyManager::InitializeEnergySystem(const engine::Json& jsonData) {
    if (engine::OfflineMode::NotOffered("energy"))
        co_return;
    // A return to the lobby skips this and keeps what the first entry set up. The section may be
    // absent from the login answer, in which case a null pointer is handed on.
    if (IsFirstEntry())
        EnergyRechargeController::Initialize(
            LenientJson::Member(&jsonData, "eny"),
            QO::C().Env().GetServerHost(EnergyRechargeController::ENERGY_SERVER_NAME),
            EnergyRechargeController::ENERGY_FULL_NOTIFICATION_ID, nullptr);
    co_return;
}

engine::Task<void> QuarloLobbyManager::InitializeBattlePass(const engine::Json&) {
    if (engine::OfflineMode::NotOffered("battle pass"))
        co_return;
    if (!IsFirstEntry())
        co_return;
    // A reload brings the first-entry state back while a controller may still exist. It is then
    // kept, and only InitBattlePass runs again.
    if (QuarloBattlePassController::Instance() == nullptr) {
        QuarloAdapter& adapter = QOAdapter();
        QuarloEnvController& env = QO::C().Env();
        QuarloBattlePassController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter,
                                               &adapter, &adapter, &QO::C().Haptics(), false,
                                               env.GetServerHost(BATTLE_PASS_SERVER_NAME),
                                               env.GetServerHost(LOGIN_SERVER_NAME));
    }
    // Looked up again because Initialize returns nothing that would tell whether an instance came
    // of it.
    QuarloBattlePassController* battlePass = QuarloBattlePassController::Instance();
    if (battlePass == nullptr) {
        Absent("battle-pass controller", "battle pass");
        co_return;
    }
    // Loaded in the background: the lobby does not wait for the pass.
    engine::Forget(battlePass->InitBattlePass(), "QuarloLobbyManager.InitBattlePass");
}

engine::Task<void> QuarloLobbyManager::InitializeCrafting(const engine::Json&) {
    if (engine::OfflineMode::NotOffered("crafting"))
        co_return;
    // The fetch belongs to the first entry; on a return the village is opened with what the
    // controller already holds.
    if (IsFirstEntry()) {
        QuarloCraftingController* crafting = QuarloCraftingController::Instance();
        if (crafting == nullptr) {
            Absent("crafting controller", "crafting");
            co_return;
        }
        // Awaited, so the village is not opened before the fetch has ended.
        co_await crafting->FetchServerData(true);
    }
    co_await LoadCrafting();
}

engine::Task<void> QuarloLobbyManager::LoadCrafting() {
    QuarloCraftingController* crafting = QuarloCraftingController::Instance();
    if (crafting == nullptr) {
        Absent("crafting controller", "village");
        co_return;
    }
    // The village is placed in the active scene.
    engine::SceneManager::SetActiveScene(LOBBY_SCENE);
    // Taken before the first wait, while the manager is certain to exist. The token is a local of
    // this coroutine, so watching it later needs no access to the manager.
    const engine::CancellationToken leaving = engine::DestroyToken(*this);
    bool cancelled = false;
    try {
        engine::Task<engine::GameObject*> opening = crafting->OpenFeature(false, {});
        (void)co_await engine::WithCancellation(std::move(opening), leaving,
                                                engine::OnCancel::Throw);
        co_await engine::NextFrame();
    } catch (const engine::OperationCanceled&) {
        // Leaving the lobby during the load is an ordinary way out, so it ends in a debug line and
        // not in an error. Exceptions of other types pass on to the caller.
        cancelled = true;
    }
    // Nothing of the manager is touched here: it may be gone.
    if (cancelled)
        QuarloLogger::Debug(
            "Cancelled loading crafting, presumably because we moved out of the lobby scene in "
            "the meantime.");
}

engine::Task<void> QuarloLobbyManager::InitializeLeaderboard(const engine::Json&) {
    // Nothing to set up here; the step completes at once for whoever awaits it.
    co_return;
}

engine::Task<void> QuarloLobbyManager::InitializeMissions(const engine::Json& jsonData) {
    // Offline there are no missions: the model (which the missions tab's
    // badge follows) stays empty and no controller asks for any.
    if (engine::OfflineMode::NotOffered("missions")) {
        // The returned reference is dropped: the call is there so that the model exists for the
        // badge.
        QuarloMissionsModel::Instance();
        co_return;
    }
    // After a reload the state is PostLogin again, but an existing controller makes this block a
    // no-op, LoginCompleted included.
    if (IsFirstEntry() && QuarloMissionController::Instance() == nullptr) {
        // Goes into the model before the controller is created and given the login data, so
        // neither of them can work with an earlier limit.
        QuarloMissionsModel::Instance().SetTimerOverMaxRandomDelayInSeconds(
            MISSIONS_TIMER_OVER_MAX_RANDOM_DELAY_SECONDS);
        CreateMissionsHost();
        QuarloMissionController* missions = QuarloMissionController::Instance();
        if (missions == nullptr) {
            Absent("missions controller", "missions");
            co_return;
        }
        const engine::Json* section = LenientJson::Member(&jsonData, "msns");
        // The section is copied, so the controller does not depend on the life of jsonData.
        // Without a section the call is still made, with no value, so the controller learns that
        // the login is over.
        missions->LoginCompleted(section != nullptr ? std::optional<engine::Json>(*section)
                                                    : std::nullopt);
    }
    // On every entry: the missions tab of this lobby tells the controller
    // when the player is on it.
    if (QuarloMissionController* missions = QuarloMissionController::Instance()) {
        // Held weakly, so the tracker's events do not keep the controller alive. Resubscribe is
        // used since this code runs on each entry with the same controller, where plain adding
        // would pile up one handler per visit.
        const std::weak_ptr<QuarloMissionController> controller = missions->weak_from_this();
        MissionTabTracker::OnEnterMissionScreen().Resubscribe(
            controller, &QuarloMissionController::OnEnterMissionTab);
        MissionTabTracker::OnExitMissionScreen().Resubscribe(
            controller, &QuarloMissionController::OnExitMissionTab);
    }
    co_return;
}

void QuarloLobbyManager::CreateMissionsHost() {
    CreateMissionsController(false);
}

void QuarloLobbyManager::CreateMissionsController(bool useLegacyComms) {
    QuarloAdapter& adapter = QOAdapter();
    const std::optional<std::string> host = QO::C().Env().GetServerHost(MISSIONS_SERVER_NAME);
    // Make adds a new goods adapter on each call and keeps the earlier ones, since a controller
    // made before may still point at one. A missing host is passed as empty text and does not stop
    // the creation.
    QuarloMissionController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter, &adapter,
                                        &MissionsGoodsAdapters::Make(), &adapter, host.value_or(""),
                                        &adapter, &QO::C().RemoteConfigProvider(), useLegacyComms);
}

engine::Task<void> QuarloLobbyManager::InitializeRace(const engine::Json&) {
    if (engine::OfflineMode::NotOffered("race"))
        co_return;
    // Unlike the battle pass and the missions, there is no test for an existing controller: every
    // first entry calls Initialize, also the one after a reload.
    if (IsFirstEntry()) {
        QuarloAdapter& adapter = QOAdapter();
        QuarloRaceController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter, &adapter,
                                         &adapter, QO::C().Env().GetServerHost(RACE_SERVER_NAME),
                                         &adapter);
    }
    QuarloRaceController* race = QuarloRaceController::Instance();
    if (race == nullptr) {
        Absent("race controller", "race");
        co_return;
    }
    // The plan is fetched on a first entry only, the player's progress on every entry. Both are
    // awaited, so the progress request starts after the plan request has ended.
    if (IsFirstEntry())
        co_await race->GetRacePlan();
    co_await race->GetPlanProgress();
}

// --- the end of the start-up ------------------------------------------------------

void QuarloLobbyManager::UpdateBalances() {
    // Energy keeps its own recharge flow.
    for (CurrencyBalanceView* view : engine::FindObjectsOfType<CurrencyBalanceView>())
        if (view->CurrencyType != "EG" && view->GameObject().ActiveInHierarchy())
            view->UpdateBalance();
}

void QuarloLobbyManager::DoneLobbyInitialization() {
    if (GlobalUIView* globalUI = GlobalUIView::Instance()) {
        globalUI->ToggleStartupScreen(false, true);
        engine::Forget(globalUI->HideSceneTransitionTemplate(),
                       "QuarloLobbyManager.HideSceneTransitionTemplate");
    }
    // This milestone has dependencies but no blockers, hence the empty list.
    TrackOnce(START_SCENE_LOADED_EVENT, _startSceneLoadedDependencyEvents, {});
    LobbyManager::DoneLobbyInitialization();
    // With no popup open there is no closing to wait for, so the handler is called directly. With
    // one open, the subscription below does it when the last popup has closed.
    if (!IsShowingPopups())
        OnLastPopupClosed();
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        m_lastPopupClosed =
            popups->OnLastPopupClosedFinish.AddScoped([this] { OnLastPopupClosed(); });
    // Comes last, so listeners find the base finished and the popup handling wired.
    ActionUtilities::SafeInvoke(OnInitializationDone);
}

void QuarloLobbyManager::OnLastPopupClosed() {
    // Until the first in-app-message popup was tracked, every emptying of
    // the queue tries the lobby's interactable milestone again.
    if (QO::C().RestTracking().IsEventAlreadyTriggered(FIRST_IMS_POPUP_EVENT))
        m_lastPopupClosed.Reset();
    // Both calls also run on the pass that has just dropped the subscription, so that last pass
    // still plays the flow and tries the milestone.
    PlayMissionBannersFlowTask();
    SendTrackingLobbyIsInteractable();
}

void QuarloLobbyManager::PlayMissionBannersFlowTask() {
    QuarloMissionController* missions = QuarloMissionController::Instance();
    if (missions == nullptr) {
        Absent("missions controller", "missions flow");
        return;
    }
    // Started with an empty goods list, as no goods were added at this point. Not awaited, so the
    // milestone after it does not wait for the banners to end.
    engine::Forget(missions->PlayFeatureLobbyFlow(QuarloGoodsList()),
                   "QuarloLobbyManager.PlayMissionBannersFlowTask");
}

void QuarloLobbyManager::SendTrackingLobbyIsInteractable() {
    TrackOnce(LOBBY_IS_INTERACTABLE_EVENT, _lobbyIsInteractableDependencyEvents,
              _lobbyIsInteractableBlockerEvents);
}

// The first failed check decides, and its reason is logged. Take event 30 with dependencies 10 and
// 20: if 10 has fired and 20 has not, the answer is false with a line naming 20, and the blockers
// are not looked at.
bool QuarloLobbyManager::TrackingWouldSend(int32_t eventId,
                                           const std::vector<int32_t>& dependencies,
                                           const std::vector<int32_t>& blockers) {
    const QuarloRestTrackingController& tracking = QO::C().RestTracking();
    // Returns false itself, so each check can log and refuse in one statement.
    const auto held = [eventId](const std::string& rule) {
        QuarloLogger::DebugFormat("Tracking event {0} not asked for: {1}.", eventId, rule);
        return false;
    };
    if (tracking.IsEventAlreadyTriggered(eventId))
        return held("it was sent already");
    // Every dependency must have fired, while a single fired blocker is enough to refuse. An empty
    // list passes its check.
    for (int32_t dependency : dependencies)
        if (!tracking.IsEventAlreadyTriggered(dependency))
            return held("event " + std::to_string(dependency) + " has not fired");
    for (int32_t blocker : blockers)
        if (tracking.IsEventAlreadyTriggered(blocker))
            return held("event " + std::to_string(blocker) + " has fired");
    // A refusal here changes nothing in the tracking state, so a later call for the same event can
    // succeed once a transaction id has arrived.
    if (tracking.ParentTransactionId() == QuarloRestTrackingController::NO_TRANSACTION_ID)
        return held("no transaction id yet");
    return true;
}

void QuarloLobbyManager::TrackOnce(int32_t eventId, const std::vector<int32_t>& dependencies,
                                   const std::vector<int32_t>& blockers) {
    if (!TrackingWouldSend(eventId, dependencies, blockers))
        return;
    // The same lists go along although they were checked above; the check before this call is what
    // keeps a refused event from being asked for at all.
    engine::Forget(QO::C().RestTracking().TrackEvent(eventId, true, true, dependencies, blockers),
                   "QuarloLobbyManager.TrackEvent");
}

void QuarloLobbyManager::FireEndOfFlowImsEvent() {
    // Coming back from another scene is no login, so nothing is sent then.
    if (!IsFirstEntry())
        return;
    const QuarloConfig* config = QO::Config();
    // A missing configuration does not hold the trigger back; only the setting itself does.
    if (config != nullptr && config->IMS().DontSendImsTriggerOnLogin())
        return;
    // Sent before the controller is looked up, so the event is on record even when no controller
    // is there to act on the trigger.
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(IMS_LOGIN_EVENT_TRIGGERED, AnalyticsChannels()), false);
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr) {
        Absent("in-app-message controller", "login event");
        return;
    }
    engine::Forget(ims->TriggerEvent(LOGIN_IMS_EVENT, false),
                   "QuarloLobbyManager.FireEndOfFlowImsEvent");
}

bool QuarloLobbyManager::IsShowingPopups() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    // Without a popup manager the answer is false, so DoneLobbyInitialization goes straight on to
    // OnLastPopupClosed and does not wait for an event that cannot come.
    return popups != nullptr && popups->ShownPopups() > 0;
}

void QuarloLobbyManager::ClosePopups() {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->ClosePopup(nullptr);
}
