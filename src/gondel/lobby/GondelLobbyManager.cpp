/*
 * Runs the lobby from the login answer to a usable screen, and plays the rewards after a match.
 * The start-up asks the server about an unfinished match and keeps the result in _hasActiveGame,
 * which later steps read to stay out of the way of a reconnect. Otherwise OnLobbyInitialized
 * chooses between the tutorial and the lobby, and the lobby's first entry animation sets off the
 * return flow armed during the start-up. Steps that must wait for popups hang on the popups
 * manager's last-closed event, through subscriptions kept as members. Long flows are coroutines
 * started without being awaited, and some block touches while they run.
 */
#include "gondel/lobby/GondelLobbyManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "device/Services.h"
#include "device/System.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "engine/input/Input.h"
#include "engine/net/OfflineMode.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/lobby/manager/FakeLeaderboardTabStatus.h"
#include "gondel/lobby/manager/GondelMissionsTabStatus.h"
#include "gondel/lobby/root/GondelBattlePassController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloCometController.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/UserEndGameData.h"
#include "lobby/tabs/QuarloBuyPageTabStatus.h"
#include "lobby/tabs/TabStatusManager.h"
#include "lobby/tabs/TabsPanelView.h"
#include "messaging/IMSEvent.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/QuarloIMSModel.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/LenientJson.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloUserController.h"
#include "race/QuarloRaceController.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

struct GondelLobbyStatics {
    engine::Ref<GondelLobbyManager> instance;
};

GondelLobbyStatics& Statics() {
    return engine::WorldScoped<GondelLobbyStatics>::GetOrCreate();
}

const std::vector<std::string>& FtueChannels() {
    static const std::vector<std::string> channels{"Development", "FTUE", "Bootstrapper"};
    return channels;
}

const std::vector<std::string>& CraftingFtueChannels() {
    static const std::vector<std::string> channels{"Development", "FTUE", "Crafting",
                                                   "Bootstrapper"};
    return channels;
}

void SendFirstSessionEvent(const char* name, const std::vector<std::string>& channels,
                           const std::vector<std::string>& dontSendMatches = {}) {
    QO::C().FirstSessionEventSendingManager().SendEvent(AnalyticsEvent(name, channels), false,
                                                        dontSendMatches);
}

// Owner of the subscriptions made by OnceOn. Their handlers hold them weakly, so an entry dropped
// from this list before its event is raised would never run its action.
struct OnceSubscriptions {
    std::vector<std::shared_ptr<engine::ScopedSubscription>> held;
};

// Runs action at the next raise of event, once. Held by itself, not by the
// manager: the events that matter here (the reconnect's scene change, an app
// reload) come after the Lobby and its manager are gone.
template <typename... Args>
void OnceOn(engine::Event<Args...>& event, std::function<void()> action) {
    // Shared so that the handler can find and end its own subscription. It captures a weak
    // pointer, because a strong one would let the handler keep its own subscription alive.
    auto subscription = std::make_shared<engine::ScopedSubscription>();
    *subscription = event.AddScoped([weak = std::weak_ptr<engine::ScopedSubscription>(subscription),
                                     action = std::move(action)](Args...) {
        const std::shared_ptr<engine::ScopedSubscription> self = weak.lock();
        // Copied to the stack first: the reset below may destroy this handler together with its
        // captured action, and run must still be callable afterwards. Resetting before running
        // also means that a raise of the same event from inside the action does not run it twice.
        const std::function<void()> run = action;
        if (self)
            self->Reset();
        run();
    });
    // Spent entries are swept here, at the next registration, and not by the handler, which leaves
    // the list alone while it runs.
    auto& held = engine::WorldScoped<OnceSubscriptions>::GetOrCreate().held;
    // Those already spent go.
    held.erase(std::remove_if(held.begin(), held.end(),
                              [](const auto& s) { return s == nullptr || s->Id().value == 0; }),
               held.end());
    held.push_back(std::move(subscription));
}

}  // namespace

GondelLobbyManager* GondelLobbyManager::Instance() {
    // Get does not create the holder, so asking before any lobby has started gives null instead of
    // an empty record. Callers have to check the result.
    GondelLobbyStatics* statics = engine::WorldScoped<GondelLobbyStatics>::Get();
    return statics != nullptr ? statics->instance.Get() : nullptr;
}

const std::vector<std::pair<int32_t, std::string>>& GondelLobbyManager::GameFeaturesMap() {
    // Numeric feature ids paired with the names used for them, for example 103 with "Freeze".
    // InitUnlockableFeatures hands the pairs to the parser of the login answer's feature list.
    static const std::vector<std::pair<int32_t, std::string>> features{
        {100, "Crown"},      {101, "Lucky"},         {102, "WildDiscardAll"}, {103, "Freeze"},
        {104, "SuperCube"},  {105, "Momentum"},      {106, "Phases"},         {107, "DrawTwo"},
        {108, "GoldenKing"}, {109, "GoldenDrawFour"}};
    return features;
}

// --- the last seen balance ----------------------------------------------------

void GondelLobbyManager::StoreCurrentBalanceInPrefs(const std::string& currencyType,
                                                    int64_t currentBalance) {
    // Kept as decimal text, so a 64-bit amount beyond the 32-bit range keeps all its digits.
    engine::Prefs::Store().SetString(GetUserLastSeenBalancePrefsKey(currencyType),
                                     std::to_string(currentBalance));
}

std::string GondelLobbyManager::GetUserLastSeenBalancePrefsKey(const std::string& currencyType) {
    // The key joins the prefix, the currency type and the user's id: type "C" for user 42 gives
    // "CurrencyC42", so two accounts on one device do not share a value. Without a user the id
    // part is 0.
    const QuarloPlatformUserModel* user = QO::M().User();
    return "Currency" + currencyType + std::to_string(user != nullptr ? user->ID() : 0);
}

// --- life of the component ----------------------------------------------------

void GondelLobbyManager::Start() {
    // The match keeps the screen on; the lobby gives it back to the device.
    if (const auto& system = device::Services::Current().System)
        system->SetScreenSleep(device::ScreenSleep::System);
    engine::Input::SetMultiTouchEnabled(false);
    ToggleRaycastBlocker(false);
    QuarloLobbyManager::Start();
    // The reload comes once the Lobby is gone: whatever still plays stops.
    OnceOn(QO::C().Get<QuarloReloadController>().OnReload, [] { Clear(); });
    OverrideMissionsTabStatus();
    OverrideLeaderboardTabStatus();
    // Published last, so that Instance() does not hand out this manager before the base start and
    // the tab overrides have run.
    Statics().instance = this;
}

void GondelLobbyManager::Enabled() {
    QuarloLobbyManager::Enabled();
    RegisterGameComets(true);
    // The handler captures this, so the subscription is a member that Disabled resets; a change of
    // the parameters after that no longer reaches the manager.
    m_queryParamsUpdate =
        QO::C().Get<QuarloExternalParamsManager>().QueryParamsUpdateEvent.AddScoped(
            [this] { ClaimDeepLinkBonus(); });
    if (QuarloAudioController* audio = QO::C().Audio()) {
        // Music still playing from before goes first, otherwise the lobby's track would be added
        // on top of it.
        audio->StopAllMusic();
        audio->PlayMusic(LOBBY_MUSIC, true);
    }
}

// Undoes what Enabled set up and also drops the armed return flow. That one is armed in
// ReconnectOrFetchStatistics and not in Enabled, so enabling the manager again does not bring it
// back.
void GondelLobbyManager::Disabled() {
    QuarloLobbyManager::Disabled();
    m_queryParamsUpdate.Reset();
    m_backToLobby.Reset();
    RegisterGameComets(false);
    StopLobbyBackgroundMusic();
}

void GondelLobbyManager::StopLobbyBackgroundMusic() {
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->StopMusicClip(LOBBY_MUSIC);
}

// Static, because the reload handler registered in Start calls it when the manager may no longer
// exist; it must not come to depend on members. Unlike StopLobbyBackgroundMusic it stops sounds as
// well as the music.
void GondelLobbyManager::Clear() {
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->StopAllAudio();
}

// --- the start-up ---------------------------------------------------------------

engine::Task<void> GondelLobbyManager::Initialize(const engine::Json& jsonData) {
    // Under maintenance nothing of the lobby starts.
    if (LenientJson::Member(&jsonData, LOGIN_MAINTENANCE_KEY) != nullptr) {
        // The key's presence decides and its value is not looked at. Returning before the base
        // call also means that OnLobbyInitialized never starts, so neither the tutorial nor the
        // entry animation is reached from here.
        QuarloLogger::Info("Lobby start-up skipped: the login answer reports maintenance.");
        co_return;
    }
    engine::Task<void> base = QuarloLobbyManager::Initialize(jsonData);
    co_await base;
    // Started only after the base start-up has ended, since it reads _hasActiveGame and builds
    // tutorial keys from _userID. It is not awaited, so Initialize completes without waiting for
    // the player's part of the flow.
    engine::Forget(Run(&GondelLobbyManager::OnLobbyInitialized, this),
                   "GondelLobbyManager.OnLobbyInitialized");
}

engine::Task<void> GondelLobbyManager::InitializeFeatures(const engine::Json& jsonData) {
    engine::Task<void> base = QuarloLobbyManager::InitializeFeatures(jsonData);
    co_await base;
    // Awaited, so that this step does not end before the question of an unfinished match is
    // settled.
    engine::Task<void> next = ReconnectOrFetchStatistics();
    co_await next;
}

engine::Task<void> GondelLobbyManager::ReconnectOrFetchStatistics() {
    // The tutorial keys need it whatever happens below.
    const QuarloPlatformUserModel* user = QO::M().User();
    _userID = std::to_string(user != nullptr ? user->GetID() : 0);
    // The first entry animation from here on plays the return flow.
    m_backToLobby =
        LobbyAnimationController::OnLobbyAnimEnter().AddScoped([this] { OnBackToLobby(); });
    // A failure here must not keep the lobby from showing: it counts as no
    // unfinished match.
    try {
        int32_t activeGameTableId = NO_ACTIVE_GAME;
        // After a match the server is not asked again: the id stays NO_ACTIVE_GAME and the
        // statistics branch below runs instead.
        if (State() != LobbyManagerState::ReturnToLobby) {
            engine::Task<int32_t> check = UserHasActiveGame();
            activeGameTableId = co_await check;
        }
        // Set before either branch starts, because OnLobbyInitialized and FireEndOfFlowImsEvent
        // hold back on it. With an unfinished match the statistics are not fetched, as the player
        // is about to leave the lobby.
        _hasActiveGame = activeGameTableId != NO_ACTIVE_GAME;
        if (_hasActiveGame) {
            SendUserToActiveGameFlow(activeGameTableId);
        } else if (QuarloUserController* users = QuarloUserController::Instance()) {
            engine::Task<bool> statistics = users->GetUserStats();
            (void)co_await statistics;
        }
    } catch (const engine::OperationCanceled&) {
        // Cancellation is passed on to the caller and not treated as a failed check. The clause
        // has to stand before the general one, which could otherwise take the exception and let
        // the start-up go on.
        throw;
    } catch (const std::exception& error) {
        SendFunnelEvent(FTUE_EXCEPTION_THROWN);
        QuarloLogger::ErrorFormat("Lobby unfinished-match check failed: {0}", error.what());
        // The flag may already be true when the exception comes from starting the reconnect; left
        // so, OnLobbyInitialized would return early and the lobby would not be shown.
        _hasActiveGame = false;
    }
}

engine::Task<int32_t> GondelLobbyManager::UserHasActiveGame() {
    // Nothing to ask without a server.
    if (engine::OfflineMode::NotOffered("unfinished match"))
        co_return NO_ACTIVE_GAME;
    QuarloUserController* users = QuarloUserController::Instance();
    std::optional<Response> response;
    if (users != nullptr) {
        engine::Task<std::optional<Response>> check = users->CheckForActiveGame();
        response = co_await check;
    }
    const engine::Json* answer = response ? response->JsonNode() : nullptr;
    // An unsuccessful response that still has a body is a real answer, and its error number is
    // read further down. Just a missing response, or a failure without a body, counts as a failed
    // fetch.
    if (!response || (!response->Success() && answer == nullptr)) {
        QuarloLogger::Error("Failed to fetch active game data, response is null.");
        co_return NO_ACTIVE_GAME;
    }
    if (response->Success()) {
        const int64_t tableId = LenientJson::Int64(answer, "tId");
        const int64_t gameId = LenientJson::Int64(answer, "gId");
        // Both ids must be present: table 7 with game 31 gives 7, while table 7 with game 0 gives
        // NO_ACTIVE_GAME. The game id serves as proof only; the reconnect needs just the table.
        co_return tableId != 0 && gameId != 0 ? static_cast<int32_t>(tableId) : NO_ACTIVE_GAME;
    }
    const int32_t errorNumber = LenientJson::Int32(answer, "eNr");
    // This error number is the server's ordinary way of saying that there is no unfinished match,
    // so it is not logged. Any other number is logged, and the result is the same.
    if (errorNumber != NO_ACTIVE_GAME_ERROR)
        QuarloLogger::ErrorFormat("Server returned error {0}: {1}", errorNumber,
                                  LenientJson::Text(answer, "eMe").value_or(""));
    co_return NO_ACTIVE_GAME;
}

void GondelLobbyManager::SendUserToActiveGameFlow(int32_t activeGameTableId) {
    // The lambda captures nothing and takes the id as a parameter. A coroutine copies its
    // parameters into its own frame, but captures stay in the lambda object, which is gone once
    // this statement ends while the coroutine may still be suspended. It does not use the manager
    // either, which may be destroyed meanwhile.
    engine::Forget(
        [](int32_t tableId) -> engine::Task<void> {
            if (GlobalUIView* globalUI = GlobalUIView::Instance())
                globalUI->ToggleStartupScreen(false, true);
            if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
                engine::Task<MessagePopupView*> shown = popups->ShowMessagePopup(
                    RECONNECT_MESSAGE, std::string(RECONNECT_TITLE), std::nullopt,
                    QuarloPopupAddMode::ShowImmediatelyAndKeepOther, {}, {}, false, false, false,
                    false, "");
                (void)co_await shown;
            }
            // Registered before the reconnect is requested, so that a scene change following at
            // once is not missed and the message does not stay open over the match.
            OnceOn(engine::SceneManager::ActiveSceneChanged(), [] {
                if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
                    popups->ClosePopup(nullptr);
            });
            GondelManager* root = GondelManager::Instance();
            ::GondelTableController* tables =
                root != nullptr ? root->GondelTableController() : nullptr;
            if (tables == nullptr) {
                QuarloLogger::Error(
                    "Cannot reconnect to the unfinished match: no table controller.");
                co_return;
            }
            tables->ReconnectToTable(std::to_string(tableId));
        }(activeGameTableId),
        "GondelLobbyManager.SendUserToActiveGameFlow");
}

engine::Task<void> GondelLobbyManager::InitializeOptionalFeatures(const engine::Json& jsonData) {
    engine::Task<void> base = QuarloLobbyManager::InitializeOptionalFeatures(jsonData);
    co_await base;
    InitUnlockableFeatures(jsonData);
}

void GondelLobbyManager::InitUnlockableFeatures(const engine::Json& jsonData) {
    // Returns before the controller is touched, so offline it may not exist at all. That is why
    // later steps ask for Existing() and accept null.
    if (engine::OfflineMode::NotOffered("unlockable features"))
        return;
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    const engine::Json* list = LenientJson::Member(&jsonData, "jFs");
    // A missing list and one of the wrong type are treated alike: the controller is still
    // initialised, with no models, and the start-up goes on.
    if (list == nullptr || !list->is_array()) {
        QuarloLogger::Info("Unlockable Features data not configured in the login response");
        features.Init(std::nullopt);
        return;
    }
    features.Init(features.ParseUnlockableFeatureModels(*list, GameFeaturesMap()));
}

engine::Task<void> GondelLobbyManager::InitializeBattlePass(const engine::Json&) {
    if (engine::OfflineMode::NotOffered("battle pass"))
        co_return;
    if (State() == LobbyManagerState::ReturnToLobby)
        co_return;
    engine::Task<void> pass = GondelBattlePassController::Instance().Initialize();
    co_await pass;
}

void GondelLobbyManager::CreateMissionsHost() {
    CreateMissionsController(true);
}

void GondelLobbyManager::PlayMissionBannersFlowTask() {
    // Back from a match the return flow plays the missions with the rewards.
    if (State() == LobbyManagerState::ReturnToLobby)
        return;
    QuarloLobbyManager::PlayMissionBannersFlowTask();
}

void GondelLobbyManager::FireEndOfFlowImsEvent() {
    if (_hasActiveGame || _sentEndOfFlowIMSEvent)
        return;
    // Set before the base call, so that a second call arriving while the event is being sent is
    // already turned away.
    _sentEndOfFlowIMSEvent = true;
    QuarloLobbyManager::FireEndOfFlowImsEvent();
}

// --- after the start-up ---------------------------------------------------------

engine::Task<void> GondelLobbyManager::OnLobbyInitialized() {
    // The player is on the way back to a table, so no bonus is claimed, no tutorial is offered and
    // the entry animation is not started from here.
    if (_hasActiveGame)
        co_return;
    // By now the start-up has moved the state on from PostLogin, so this is
    // kept for a flow that runs earlier.
    const QuarloConfig* config = QO::Config();
    if (State() == LobbyManagerState::PostLogin &&
        !(config != nullptr && config->IMS().DontSendImsTriggerOnLogin())) {
        // The features' progress would play behind open popups, so it waits for the last one to
        // close. Without a popups manager there is nothing to wait for and it starts at once.
        QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        if (popups != nullptr && IsShowingPopups())
            m_metaAfterPopups =
                popups->OnLastPopupClosedFinish.AddScoped([this] { MetaFeaturesShowProgress(); });
        else
            MetaFeaturesShowProgress();
    }
    // Covers a link that was already there when the app started; parameters that arrive later come
    // through the handler set in Enabled.
    ClaimDeepLinkBonus();
    // True means that the tutorial scene is being loaded, so the lobby is not reported as
    // interactable.
    if (TryStartFtue())
        co_return;
    if (IsShowingPopups()) {
        if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
            m_interactableAfterPopups = popups->OnLastPopupClosedFinish.AddScoped([this] {
                m_interactableAfterPopups.Reset();
                SendTrackingLobbyIsInteractable();
            });
    } else {
        SendTrackingLobbyIsInteractable();
    }
}

void GondelLobbyManager::ClaimDeepLinkBonus() {
    engine::Forget(QO::C().Bonus().ClaimDeepLinkBonus(true, DEEP_LINK_BONUS_POPUP, true),
                   "GondelLobbyManager.ClaimDeepLinkBonus");
}

void GondelLobbyManager::SendFunnelEvent(const char* name) {
    SendFirstSessionEvent(name, AnalyticsChannels(), DontSendMatches());
}

bool GondelLobbyManager::TryStartFtue() {
    const int32_t ab = engine::Prefs::Store().GetInt(GetUserIdBaseString(FTUE_AB_TEST_PARAM), 0);
    const int32_t force =
        engine::Prefs::Store().GetInt(GetUserIdBaseString(FTUE_FORCE_TEST_PARAM), 0);
    const std::shared_ptr<CraftingFtueModel>& craftingFtue = QuarloCraftingModel::Instance().Ftue;
    const QuarloPlatformUserModel* user = QO::M().User();
    // A force value of 1 opens the tutorial path whatever the rest says. Otherwise the user must
    // be known and never have played, must not be in group C, and must not have completed the
    // crafting tutorial; missing crafting data counts as not completed.
    const bool open = force == 1 || ((craftingFtue == nullptr || !craftingFtue->IsCompleted) &&
                                     user != nullptr && user->NeverPlayed() && ab != FTUE_ABTEST_C);
    if (!open) {
        SendFunnelEvent(FTUE_NOT_SHOWING);
        ShowLobby();
        return false;
    }
    // Group A goes straight to the tutorial and group B is asked first. Whatever is left sees the
    // lobby, for example a user of group B who was already offered the tutorial, or one of group C
    // let in by the force value.
    if (ab == FTUE_ABTEST_A)
        return ShowFtueIfValid();
    if (ab == FTUE_ABTEST_B && IsCurrFtueValid()) {
        ShowFtueQuestion();
        // Nothing is loading yet, so the answer is false; the popup's callbacks decide later
        // between the tutorial and the lobby.
        return false;
    }
    SendFunnelEvent(FTUE_TEST_B);
    ShowLobby();
    return false;
}

void GondelLobbyManager::ShowFtueQuestion() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        // Without the popup no callback would ever run, and the player would get neither the
        // tutorial nor the lobby, so the lobby is shown directly.
        QuarloLogger::Warn("No popups manager for the tutorial question; the lobby is shown.");
        ShowLobby();
        return;
    }
    // The callbacks can run long after this method has returned, so they hold a reference and
    // check it instead of capturing this. The funnel event needs no manager and is sent even if it
    // is gone.
    const engine::Ref<GondelLobbyManager> self(this);
    popups->ShowQuestionPopup(
        FTUE_QUESTION,
        [self] {
            if (GondelLobbyManager* manager = self.Get())
                manager->ShowFtueIfValid();
        },
        [self] {
            SendFunnelEvent(FTUE_CLOSED_QUESTION);
            if (GondelLobbyManager* manager = self.Get())
                manager->ShowLobby();
        },
        QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true, std::string(FTUE_ACCEPT),
        std::string(FTUE_DECLINE), std::nullopt, true, true, false, true);
}

bool GondelLobbyManager::ShowFtueIfValid() {
    if (!IsCurrFtueValid()) {
        SendFunnelEvent(FTUE_PLAYED_ALREADY);
        ShowLobby();
        return false;
    }
    // Stored before the tutorial is played, so that it is offered once.
    engine::Prefs::Store().SetInt(GetUserIdBaseString(FTUE_SCENE_PREFIX), 1);
    // One constant serves twice: alone it is the name of the scene, and behind the user's id it is
    // the key of the stored mark.
    engine::Forget(QO::C().SceneManager().LoadSceneAsync(FTUE_SCENE_PREFIX),
                   "GondelLobbyManager.LoadFtue");
    SendFirstSessionEvent(FTUE_START, FtueChannels());
    return true;
}

void GondelLobbyManager::ShowLobby() {
    // The entry animation waits until the last popup has closed, so that it is not played out of
    // sight. The crafting part below does not wait for it.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        popups != nullptr && IsShowingPopups())
        m_entryAfterPopups =
            popups->OnLastPopupClosedFinish.AddScoped([this] { PlayLobbyEntryAnimation(); });
    else
        PlayLobbyEntryAnimation();
    // With the crafting data already here the decision is made now; otherwise it is put off until
    // the next plan update, if there is a controller to report one.
    if (QuarloCraftingModel::Instance().Ftue != nullptr) {
        ShowCraftingFtue();
    } else if (QuarloCraftingController* crafting = QuarloCraftingController::Instance()) {
        m_planUpdated = crafting->OnPlanUpdated.AddScoped([this] { ShowCraftingFtue(); });
    }
}

void GondelLobbyManager::PlayLobbyEntryAnimation() {
    // Ends the wait, so that a popup closed later in the lobby does not play the entry animation
    // again.
    m_entryAfterPopups.Reset();
    if (LobbyAnimationController* animation = LobbyAnimationController::Instance())
        animation->OnEntry();
}

void GondelLobbyManager::ShowCraftingFtue() {
    // The first plan update settles the matter: if the conditions below fail then, later updates
    // do not bring the tutorial up.
    m_planUpdated.Reset();
    const QuarloCraftingModel& crafting = QuarloCraftingModel::Instance();
    if (crafting.Ftue == nullptr || crafting.Ftue->IsCompleted || crafting.CraftingLevel != 1)
        return;
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        engine::Forget(popups->CreatePopup(FTUE_POPUP_KEY,
                                           QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers,
                                           false, false, false, false, false),
                       "GondelLobbyManager.ShowCraftingFtue");
    SendFirstSessionEvent(CRAFTING_FTUE_START, CraftingFtueChannels());
}

// --- the unlocked features' progress ----------------------------------------------

void GondelLobbyManager::MetaFeaturesShowProgress() {
    m_metaAfterPopups.Reset();
    engine::Forget(Run(&GondelLobbyManager::MetaFeaturesShowProgressTask, this),
                   "GondelLobbyManager.MetaFeaturesShowProgressTask");
}

engine::Task<void> GondelLobbyManager::MetaFeaturesShowProgressTask() {
    ToggleRaycastBlocker(true);
    // The flows are gathered and awaited together, so touches stay blocked until the last of them
    // has ended. The race joins in only when its controller exists.
    std::vector<engine::Task<void>> flows;
    flows.push_back(UnlockableFeaturesController::Instance().PlayFeatureViewFlow());
    if (QuarloRaceController* race = QuarloRaceController::Instance())
        flows.push_back(race->PlayFeatureLobbyFlow());
    co_await engine::WhenAll(flows);
    ToggleRaycastBlocker(false);
}

// --- tab statuses and stored keys -------------------------------------------------

void GondelLobbyManager::OverrideMissionsTabStatus() {
    TabStatusManager::OverrideTabStatus(std::make_shared<GondelMissionsTabStatus>());
}

void GondelLobbyManager::OverrideLeaderboardTabStatus() {
    TabStatusManager::OverrideTabStatus(std::make_shared<FakeLeaderboardTabStatus>());
}

void GondelLobbyManager::OverrideBuyPageTabStatus() {
    TabStatusManager::OverrideTabStatus(std::make_shared<QuarloBuyPageTabStatus>());
}

void GondelLobbyManager::OverrideTabStatuses() {
    OverrideMissionsTabStatus();
    OverrideLeaderboardTabStatus();
    OverrideBuyPageTabStatus();
}

// Returns the stored mark, not a name: 0 when nothing was stored for this user, 1 once
// ShowFtueIfValid has started the tutorial.
int32_t GondelLobbyManager::GetCurrFtueSceneName() const {
    return engine::Prefs::Store().GetInt(GetUserIdBaseString(FTUE_SCENE_PREFIX), 0);
}

bool GondelLobbyManager::IsCurrFtueValid() const {
    return GetCurrFtueSceneName() == 0;
}

std::string GondelLobbyManager::GetUserIdBaseString(const std::string& addOn) const {
    // The id comes first: user 42 gets "42" followed by the key's name. ReconnectOrFetchStatistics
    // has to run before this is used, as it is what fills _userID; without a signed-in user it is
    // "0".
    return _userID + addOn;
}

// --- the return to the lobby ------------------------------------------------------

void GondelLobbyManager::RegisterGameComets(bool enable) {
    if (_cometTemplates.empty())
        return;
    QuarloCometController& comets = QO::C().Comet();
    if (!enable) {
        // A newer lobby's comets stay.
        comets.RemoveCometTemplateOverrides(this);
        return;
    }
    // Passing this marks each override as belonging to this manager, and it is by that mark that
    // the disabling call above removes them.
    for (const auto& [code, comet] : _cometTemplates)
        comets.SetCometTemplateOverride(code, comet, this);
}

void GondelLobbyManager::OnBackToLobby() {
    // Once per manager.
    m_backToLobby.Reset();
    engine::Forget(Run(&GondelLobbyManager::BackToLobbyTask, this),
                   "GondelLobbyManager.BackToLobbyTask");
}

engine::Task<void> GondelLobbyManager::BackToLobbyTask() {
    // Leaves the handler of the entry event first, so that the rest runs on a later frame and not
    // in the middle of the event's raise.
    co_await engine::NextFrame();
    // A copy: the missions flow and the clearing below change the list.
    const QuarloGoodsList* awarded = UserEndGameData::AwardedGoodsList();
    const QuarloGoodsList goods = awarded != nullptr ? *awarded : QuarloGoodsList();
    const bool hasAwards = DidReceiveEndgameAwards(awarded);
    // Both questions are asked before any flow runs, because the flows may change the answers. The
    // same two values then decide on the blocker here and on the event at the end.
    const bool featureUnlocks = IsFeatureGoingToBeUnlocked();
    const bool backToLobbyEvent = CheckEvent(BACK_TO_LOBBY_IMS_EVENT);
    // Touches are blocked only when an unlock or a message is due at the end, since the player
    // could otherwise leave before it appears. On a plain return the lobby stays usable while the
    // comets play.
    if (featureUnlocks || backToLobbyEvent)
        ToggleRaycastBlocker(true);
    try {
        if (hasAwards) {
            engine::Task<void> comets = RunGoodsComet(goods);
            co_await comets;
            engine::Task<void> meta = RunMetaComets();
            co_await meta;
        } else {
            // With no goods there are no comets to play, so the balances are brought up to date
            // directly.
            UpdateBalances();
        }
        if (QuarloMissionController* missions = QuarloMissionController::Instance()) {
            // A guard of its own, because a cancelled missions flow must not cost the player the
            // unlocks and the message that follow. Other exceptions still reach the outer handler.
            try {
                engine::Task<void> flow = missions->PlayFeatureLobbyFlow(goods);
                co_await flow;
            } catch (const engine::OperationCanceled&) {
                QuarloLogger::Debug("The missions' lobby flow was cancelled; the return goes on.");
            }
        }
        // Comes after the comets and the missions, which both work on these goods, and keeps the
        // next return from playing the same rewards again.
        UserEndGameData::ClearAwardedGoods();
        engine::Task<void> unlocks = RunUnlockableFeaturesFlow();
        co_await unlocks;
        if (backToLobbyEvent) {
            QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
            // Unlocks open popups of their own, so the message is held back until the last of them
            // closes. Without an unlock, or without a popups manager, it is triggered right away.
            if (featureUnlocks && popups != nullptr) {
                m_unlockPopupsClosed.Reset();
                m_unlockPopupsClosed =
                    popups->OnLastPopupClosedFinish.AddScoped([this] { OnUnlockPopupClosed(); });
            } else {
                TriggerIMSEvent(BACK_TO_LOBBY_IMS_EVENT);
            }
        }
    } catch (...) {
        // Covers cancellation too: without this the blocker would stay on and the lobby would not
        // react to touches. The exception is then passed on.
        ToggleRaycastBlocker(false);
        throw;
    }
    ToggleRaycastBlocker(false);
}

// Takes the list by value, so the coroutine keeps its own copy across the waits. For a screen with
// two goods the order is first comet, first good's delay, second comet, second good's delay, then
// the screen's delay. A screen with nothing to show still waits its own delay.
engine::Task<void> GondelLobbyManager::RunGoodsComet(QuarloGoodsList goodsList) {
    co_await engine::Delay(
        std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(_delayUntilStartComets)));
    const int32_t screens = _gondelCometGoodsConfigMap.GetNumOfScreens();
    for (int32_t screen = 0; screen < screens; ++screen) {
        const std::optional<QuarloGoodsList> shown =
            _gondelCometGoodsConfigMap.GetGoodsToShowInScreen(screen, goodsList);
        if (shown && !shown->Goods.empty()) {
            const std::vector<engine::Vector2>* offsets =
                _gondelCometGoodsConfigMap.GetCometInstantiateOffSet(
                    screen, static_cast<int32_t>(shown->Goods.size()));
            for (std::size_t j = 0; j < shown->Goods.size(); ++j) {
                const QuarloGood& good = *shown->Goods[j];
                // There may be fewer offsets than goods: with three goods and two offsets, the
                // third comet gets the default offset instead of reading past the end of the list.
                const engine::Vector2 offset =
                    offsets != nullptr && j < offsets->size() ? (*offsets)[j] : engine::Vector2{};
                const float delay =
                    _gondelCometGoodsConfigMap.GetGoodCometDelay(std::string(good.TypeCode()));
                // The comet is started and not awaited, so the delay below sets the gap between
                // two starts and a new comet may set off while the last one is still flying.
                ExecuteGoodsComets(good, offset);
                co_await engine::Delay(
                    std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(delay)));
            }
        }
        co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(
            _gondelCometGoodsConfigMap.GetScreenCometDelay(screen))));
    }
}

void GondelLobbyManager::ExecuteGoodsComets(const QuarloGood& good, engine::Vector2 offset) {
    if (engine::RectTransform* start = _cometStartPos.Get())
        engine::Forget(QO::C().Comet().RunComet(*start, good, true, offset, false, -1),
                       "GondelLobbyManager.RunComet");
    else
        QuarloLogger::Warn("The lobby has no comet start position; no comet for good type = " +
                           std::string(good.TypeCode()));
    // Reached without a start position as well, so the sound is played even when the comet could
    // not be.
    const std::string code(good.TypeCode());
    const std::optional<std::string> sound = _gondelCometGoodsConfigMap.GetGoodCometSoundKey(code);
    if (!sound || GeneralUtilities::IsEmptyOrWhiteSpace(*sound))
        return;
    QuarloAudioController* audio = QuarloAudioController::Instance();
    if (audio == nullptr)
        return;
    audio->PlaySound(*sound);
    // Coins get the balance sound on top of their own. A coin good without a sound key has already
    // returned above and gets neither.
    if (code == "C")
        audio->PlaySound(BALANCE_UPDATE_SOUND_KEY);
}

engine::Task<void> GondelLobbyManager::RunMetaComets() {
    std::vector<engine::Task<void>> flows;
    if (QuarloRaceController* race = QuarloRaceController::Instance())
        flows.push_back(race->PlayFeatureLobbyFlow());
    co_await engine::WhenAll(flows);
}

void GondelLobbyManager::UpdateBalances() {
    engine::Forget(Run(
                       [](GondelLobbyManager* self) -> engine::Task<void> {
                           engine::Task<void> built = self->AwaitTabsBuild();
                           co_await built;
                           // The base class is named on purpose: a plain call would come back to
                           // this override, which would start another wait and call itself again
                           // without end.
                           self->QuarloLobbyManager::UpdateBalances();
                       },
                       this),
                   "GondelLobbyManager.UpdateBalances");
}

engine::Task<void> GondelLobbyManager::AwaitTabsBuild() {
    TabsPanelView* tabs = TabsPanelView::Instance();
    // An already built panel must return here, because its event has passed and the wait below
    // would not end. A lobby without a panel has nothing to wait for.
    if (tabs == nullptr || tabs->ViewWasBuilt())
        co_return;
    const engine::TaskCompletionSource<void> built;
    // Held for the wait: the panel's build event fires once.
    const engine::ScopedSubscription once =
        tabs->OnTabsBuildComplete().AddScoped([built] { built.TrySetResult(); });
    engine::Task<void> wait = built.Task();
    co_await wait;
}

bool GondelLobbyManager::DidReceiveEndgameAwards(const QuarloGoodsList* goodsList) {
    return goodsList != nullptr && !goodsList->Goods.empty();
}

bool GondelLobbyManager::IsFeatureGoingToBeUnlocked() const {
    UnlockableFeaturesController* features = UnlockableFeaturesController::Existing();
    if (features == nullptr)
        return false;
    // The last feature the player was shown decides: if that was "Freeze" and it is no longer
    // locked, its unlock is still to be played. No record, or a blank name, counts as nothing to
    // unlock.
    const std::optional<UnlockableFeatureModel> last =
        features->GetLastViewedUnlockableFeature().LastSeenFeatureModel;
    if (!last || GeneralUtilities::IsEmptyOrWhiteSpace(last->FeatureName))
        return false;
    return !features->IsFeatureLocked(last->FeatureName);
}

bool GondelLobbyManager::CheckEvent(const std::string& eventName) {
    const std::shared_ptr<IMSEvent> event = QO::M().IMS().GetEvent(eventName);
    // An event without decisions has nothing to show, so it counts as absent and the return flow
    // does not block touches for it.
    return event != nullptr && !event->Decisions().empty();
}

engine::Task<void> GondelLobbyManager::RunUnlockableFeaturesFlow() {
    // No controller yet (offline): no view registered a flow.
    UnlockableFeaturesController* features = UnlockableFeaturesController::Existing();
    if (features == nullptr)
        co_return;
    engine::Task<void> flow = features->PlayFeatureViewFlow();
    co_await flow;
}

void GondelLobbyManager::OnUnlockPopupClosed() {
    // Without the reset, each later closing of the last popup would trigger the event again.
    m_unlockPopupsClosed.Reset();
    TriggerIMSEvent(BACK_TO_LOBBY_IMS_EVENT);
}

void GondelLobbyManager::TriggerIMSEvent(const std::string& eventToTrigger) {
    // Without a controller the event is dropped without a log line; no caller learns whether it
    // was sent.
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        engine::Forget(ims->TriggerEvent(eventToTrigger, false),
                       "GondelLobbyManager.TriggerIMSEvent");
}
