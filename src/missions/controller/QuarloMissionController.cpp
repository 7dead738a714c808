/*
 * Keeps the missions model in step with the server and remembers what the player last saw of it.
 * Missions from the login answer or from a request go into the model, and one timer per mission is
 * started from them; a timer that runs out clears the last seen record of its mission type and,
 * after a random wait, fetches again. Last seen records live in memory by mission type and in the
 * device store by user, mission and type. Token images come from a mission's own bundle first and
 * from the content container otherwise. Initialize must run before Instance can return a
 * controller.
 */
#include "missions/controller/QuarloMissionController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleAssetResolver.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "goods/GoodsClock.h"
#include "missions/comms/MissionRestImplV4.h"
#include "missions/comms/MissionsRestImpl.h"
#include "missions/comms/QuarloMissionsJsonParser.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/config/provider/IRemoteConfigProvider.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

namespace {

// The world's controller; a shared pointer so that flows in flight keep a
// replaced controller alive until they end.
struct ControllerSlot {
    std::shared_ptr<QuarloMissionController> controller;
};

using Slot = engine::WorldScoped<ControllerSlot>;

}  // namespace

QuarloMissionController* QuarloMissionController::Instance() {
    // Null until Initialize has filled the world's slot, so callers have to check the result.
    ControllerSlot* slot = Slot::Get();
    return slot ? slot->controller.get() : nullptr;
}

QuarloMissionController::QuarloMissionController() = default;

QuarloMissionController* QuarloMissionController::Initialize(
    IGeneralGameAdapter* generalGameAdapter, IPopupGameAdapter* popupGameAdapter,
    IIMSGameAdapter* imsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
    IContentContainerGameAdapter* contentContainerGameAdapter, ICommsGameAdapter* commsGameAdapter,
    IGoodsGameAdapter* goodsGameAdapter, IAdsGameAdapter* adsGameAdapter,
    const std::string& missionsHost, IHapticsGameAdapter* hapticsGameAdapter,
    IRemoteConfigProvider* remoteConfigProvider, bool useLegacyComms) {
    // Checked before anything is built or replaced, so this throw leaves the current controller in
    // place. The sounds adapter and the remote config provider may be null; the methods that use
    // them check for it.
    if (generalGameAdapter == nullptr)
        throw std::invalid_argument(
            "generalGameAdapter: GeneralGameAdapter cannot be null. It is needed for the CDN "
            "which is instrumental for this feature.");

    // A shared pointer must own the object from the start: the coroutines call shared_from_this,
    // and the subscription below takes a weak pointer.
    std::shared_ptr<QuarloMissionController> controller(new QuarloMissionController());
    controller->_remoteAssetManager =
        std::make_unique<QuarloRemoteAssetManager>(generalGameAdapter->GetCdnBasePath());
    controller->GeneralGameAdapter = generalGameAdapter;
    controller->PopupGameAdapter = popupGameAdapter;
    controller->ImsGameAdapter = imsGameAdapter;
    controller->SoundsGameAdapter = soundsGameAdapter;
    controller->ContentContainerGameAdapter = contentContainerGameAdapter;
    controller->CommsGameAdapter = commsGameAdapter;
    controller->GoodsGameAdapter = goodsGameAdapter;
    controller->AdsGameAdapter = adsGameAdapter;
    controller->HapticsGameAdapter = hapticsGameAdapter;
    controller->RemoteConfigProvider = remoteConfigProvider;
    // These types start with an empty record. A record for another type appears on its first save
    // or when one is read from the device store.
    for (MissionTypes type : {MissionTypes::Daily, MissionTypes::AdHocPlay, MissionTypes::Genie})
        controller->_missionMetaParamsDict[static_cast<int32_t>(type)] =
            std::make_shared<MissionMetaParams>();

    // Takes the old controller off the model's update event and cancels its timers before the new
    // one subscribes. The old object itself lives on for as long as one of its coroutines holds
    // it.
    ControllerSlot& slot = Slot::GetOrCreate();
    if (slot.controller)
        slot.controller->Detach();
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Resubscribe(
        std::weak_ptr<QuarloMissionController>(controller),
        &QuarloMissionController::SetsMissionsTimers);
    controller->BuildComms(missionsHost, generalGameAdapter->GetLoginToken(), useLegacyComms);
    // Published last, when adapters, records and comms are all in place, so Instance does not hand
    // out a half-built controller.
    slot.controller = controller;
    return controller.get();
}

void QuarloMissionController::Detach() {
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Remove(
        this, &QuarloMissionController::SetsMissionsTimers);
    // The cancelled waits end without a fetch, see StartMissionTimer.
    if (_missionsTimerCancellationTokenSource)
        _missionsTimerCancellationTokenSource->Cancel();
}

void QuarloMissionController::BuildComms(const std::string& host,
                                         std::optional<std::string> loginToken,
                                         bool useLegacyComms) {
    if (useLegacyComms)
        _comms = std::make_unique<MissionsRestImpl>(host, std::move(loginToken));
    else
        _comms = std::make_unique<MissionRestImplV4>(host, std::move(loginToken));
    QuarloLogger::Info("MissionsRestImpl created with base URL: " + host);
}

int64_t QuarloMissionController::UserId() const {
    // The id goes out with the missions request and also opens the device store key, so the
    // records of two players on one device stay apart.
    return GeneralGameAdapter ? GeneralGameAdapter->GetUserData().ID : 0;
}

// --- set-up and data -------------------------------------------------------

void QuarloMissionController::LoginCompleted(std::optional<engine::Json> missionResponse) {
    engine::Forget(GetData(std::move(missionResponse)), "QuarloMissionController::GetData");
}

// Without a login answer the missions are requested; with one they are parsed from it and no
// request is made. Either way the model gets the missions first, then the defective mark is
// lifted, and only then are custom images loaded, because LoadMissionsAssets reads the missions
// back from the model.
engine::Task<void> QuarloMissionController::GetData(std::optional<engine::Json> missionResponse) {
    auto self = shared_from_this();
    QuarloMissionsModel& model = QuarloMissionsModel::Instance();
    bool fetched = false;
    if (!missionResponse) {
        std::optional<QuarloMissionModels> answer = co_await _comms->GetMissions(UserId());
        if (!answer) {
            CurrentMissionDefective();
        } else {
            model.SetQuarloMissions(std::move(answer));
            CurMissionNotValid = false;
            co_await LoadMissionsAssets();
            fetched = true;
        }
    }
    // An empty object or array in the login answer counts as no missions: it ends in the defective
    // state without a request.
    const bool noSection = !missionResponse || missionResponse->dump() == EMPTY_JSON_OBJECT ||
                           missionResponse->dump() == EMPTY_JSON_ARRAY;
    if (noSection) {
        if (!fetched)
            CurrentMissionDefective();
    } else {
        std::string failure;
        // The parser throws when a needed key is missing. That ends here as a log line and the
        // defective mark instead of leaving the coroutine, and an exception from the asset loading
        // takes the same path.
        try {
            model.SetQuarloMissions(
                QuarloMissionsJsonParser::ParseMissionsModelData(&*missionResponse));
            CurMissionNotValid = false;
            co_await LoadMissionsAssets();
        } catch (const std::exception& e) {
            failure = e.what();
            if (failure.empty())
                failure = "unknown failure";
        }
        if (!failure.empty()) {
            QuarloLogger::Error("Cannot parse mission data: " + failure);
            CurrentMissionDefective();
        }
    }
    // If the model's update event has already started timers, this call replaces them, since each
    // start cancels the previous set.
    if (!CurMissionNotValid)
        SetsMissionsTimers();
}

// Lets one delayed fetch run at a time. Say two missions end together and draw waits of 3 and 8
// seconds: if the 3 second call comes first, there is one request after 3 seconds, and the second
// call returns when that fetch is over, its own delay unused.
engine::Task<void> QuarloMissionController::GetNewMissionData(float delaySeconds) {
    auto self = shared_from_this();
    if (_fetchingNewMissionData) {
        // Join the running fetch: no second request, no second wait.
        engine::TaskCompletionSource<void> released;
        // The handler needs its own id to unsubscribe, but Add returns the id only after the
        // lambda has been built. The shared pointer lets the id be filled in afterwards.
        auto id = std::make_shared<engine::SubscriptionId>();
        *id = _onNewMissionDataFetch.Add([this, id, released] {
            // Each handler serves one fetch only. It unsubscribes before the release, since the
            // resumed waiter may go straight on to start or join another fetch.
            _onNewMissionDataFetch.Remove(*id);
            released.TrySetResult();
        });
        co_await released.Task();
        co_return;
    }
    _fetchingNewMissionData = true;
    // The exception is held back until the flag is cleared and the waiters are released. If it
    // left at once, the flag would stay set and each later caller would wait for a fetch that no
    // longer runs.
    std::exception_ptr failure;
    try {
        co_await engine::Delay(engine::Seconds(delaySeconds), {}, engine::TimeSource::Realtime);
        co_await GetData(std::nullopt);
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag goes first: a released caller may start the next fetch at once.
    _fetchingNewMissionData = false;
    _onNewMissionDataFetch.Invoke();
    // Only the caller that ran the fetch sees the failure; those that joined it just return and
    // have to look at the model or CurMissionNotValid.
    if (failure)
        std::rethrow_exception(failure);
}

// Runs on the model's update event and after GetData has read valid missions. The old source is
// cancelled and replaced first, so a mission does not end up with two live timers of this
// controller.
void QuarloMissionController::SetsMissionsTimers() {
    if (_missionsTimerCancellationTokenSource)
        _missionsTimerCancellationTokenSource->Cancel();
    _missionsTimerCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    const auto& missions = QuarloMissionsModel::Instance().QuarloMissions();
    if (!missions)
        return;
    // All timers of one round share this token, so a single Cancel ends the whole set.
    const engine::CancellationToken token = _missionsTimerCancellationTokenSource->Token();
    for (const auto& mission : *missions)
        if (mission)
            engine::Forget(StartMissionTimer(mission, token),
                           "QuarloMissionController::StartMissionTimer");
}

engine::Task<void> QuarloMissionController::StartMissionTimer(
    std::shared_ptr<QuarloMissionModel> missionModel, engine::CancellationToken token) {
    auto self = shared_from_this();
    // Real time, so that time in the background counts and a time scale of 0
    // stops no mission; an end already passed is an end now.
    const auto remaining = missionModel->MissionEndTime() - GoodsClock::Now();
    // An end 90 seconds ahead gives a wait of 90 seconds; an end 30 seconds ago gives -30, which
    // is raised to 0.
    const engine::Duration wait =
        std::max(engine::Duration::zero(), std::chrono::duration_cast<engine::Duration>(remaining));
    const bool ended = co_await engine::Delay(wait, token, engine::TimeSource::Realtime);
    // The token is asked again because a restart may cancel it after the wait has run out but
    // before this coroutine goes on.
    if (!ended || token.IsCancellationRequested()) {
        QuarloLogger::Info("Mission Timer task has canceled");
        co_return;
    }
    // The insert fails for an id already handled, and the timer then ends quietly. Without this,
    // an expired mission that the server still sends would get a wait of 0 after every fetch and
    // start the next fetch at once, in an endless loop.
    if (!_endedMissionIds.insert(missionModel->MissionId()).second)
        co_return;
    // Started on its own and without the token: the fetch it makes restarts the timers and thereby
    // cancels that token, which must not stop the fetch itself.
    engine::Forget(MissionTimerOver(missionModel->MissionType()),
                   "QuarloMissionController::MissionTimerOver");
}

// Forgets what was seen of the ended mission, fetches the new missions and returns true only when
// the data is valid and holds a mission of this type with at least one challenge.
engine::Task<bool> QuarloMissionController::MissionTimerOver(int32_t missionType) {
    auto self = shared_from_this();
    QuarloMissionsModel& model = QuarloMissionsModel::Instance();
    const auto record = _missionMetaParamsDict.find(missionType);
    if (record != _missionMetaParamsDict.end() && record->second) {
        record->second->Clear();
        // The mission is looked up before the fetch because the key contains its id. Afterwards
        // the model may hold a successor with another id, and the old entry would stay in the
        // store.
        if (auto mission = model.GetMissionByType(missionType))
            engine::Prefs::Store().DeleteKey(MetaKey(mission->MissionId(), missionType));
    }
    // With a maximum of 60 the wait lies somewhere between 0 and 60 seconds, so players whose
    // missions end at the same moment do not all send their request at once.
    const float wait = engine::Random::Range(0.0f, model.TimerOverMaxRandomDelayInSeconds());
    co_await GetNewMissionData(wait);
    // Looked up anew, since the fetch may have replaced the model's missions.
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(missionType);
    co_return mission != nullptr && !CurMissionNotValid && mission->GetNumChallenges() > 0;
}

engine::Task<void> QuarloMissionController::PullMissionProgress(std::vector<int64_t> missionIds) {
    auto self = shared_from_this();
    if (missionIds.empty())
        co_return;
    auto updates = co_await _comms->GetMissionsProgress(std::move(missionIds));
    // A failed pull leaves the model as it was and does not mark the missions defective; the
    // player goes on seeing the earlier progress.
    if (!updates) {
        QuarloLogger::Error("Failed to pull updated mission data.");
        co_return;
    }
    QuarloMissionsModel::Instance().UpdateMissionProgress(*updates);
}

// Tells whether the active challenge has moved on from what the player last saw. This is not a
// pure query: when nothing has been seen yet, it may fill the record, in memory only, without
// writing the store or raising OnMissionMetaParamsUpdate.
bool QuarloMissionController::IsPendingUpdate(int32_t missionType) {
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(missionType);
    if (!mission)
        return false;
    const auto found = _missionMetaParamsDict.find(missionType);
    if (found == _missionMetaParamsDict.end() || !found->second)
        return false;
    MissionMetaParams& record = *found->second;
    const int32_t progress = record.LastVisibleProgress;
    const int32_t order = record.LastVisibleOrder;
    const auto active = mission->GetActiveChallenge();
    // Nothing seen so far: the first completed challenge found becomes the last seen one, so the
    // view has a state to start its progress from.
    if (progress == MissionMetaParams::NONE && order == MissionMetaParams::NONE && active) {
        const auto& challenges = mission->Challenges();
        // An active order of 3 looks at indexes 0 to 2. The size check is needed because dropped
        // challenges leave gaps, so an order can be greater than the list is long.
        for (int32_t i = 0; i < active->Order() && i < static_cast<int32_t>(challenges.size());
             ++i) {
            const auto& challenge = challenges[static_cast<size_t>(i)];
            if (challenge->Status() == ChallengeStatus::Completed) {
                record.LastVisibleOrder = challenge->Order();
                record.LastVisibleProgress = challenge->ChallengeProgress();
                record.UpdateChallengeStatuses(challenges);
                return true;
            }
        }
    }
    // One unset value is enough to say no here, while filling the record above needs both unset.
    if (progress == MissionMetaParams::NONE || order == MissionMetaParams::NONE)
        return false;
    // Last seen order 2 with progress 5: true if challenge 2 is now at 7 or challenge 3 is active,
    // false if challenge 2 is still at 5 or no challenge is active.
    return active && (order != active->Order() || progress != active->ChallengeProgress());
}

void QuarloMissionController::CurrentMissionDefective() {
    // Set before the event, so that listeners already read the defective state. The model's list
    // is not touched here.
    CurMissionNotValid = true;
    QuarloMissionsModel::Instance().FireMissionModelUpdatedEvent();
}

// --- last-seen state ---------------------------------------------------------

std::string QuarloMissionController::MetaKey(const std::string& missionId,
                                             int32_t missionType) const {
    // User 42, mission "m7" and type 1 give "42_m7_1". Saving, reading and deleting all build the
    // key here; a change to the format would orphan the records already stored.
    return std::to_string(UserId()) + "_" + missionId + "_" + std::to_string(missionType);
}

// Searches memory, then the device store, and falls back to a fresh empty record, so the result is
// never null. A record from memory is the shared one, and changes made to it are seen by the other
// methods; the fresh fallback is not kept.
std::shared_ptr<MissionMetaParams> QuarloMissionController::GetLastViewedChallenge(
    int32_t missionType, const std::string& missionId) {
    std::shared_ptr<MissionMetaParams> record;
    if (const auto found = _missionMetaParamsDict.find(missionType);
        found != _missionMetaParamsDict.end())
        record = found->second;
    // Without a mission id no store key can be built, so a blank id gets whatever memory holds.
    if (!engine::IsBlank(missionId)) {
        // An empty record does not end the search, so that a state saved in an earlier session is
        // still found.
        if (record && !record->IsEmpty())
            return record;
        const std::string key = MetaKey(missionId, missionType);
        const std::string stored = engine::Prefs::Store().GetString(key, EMPTY_JSON_OBJECT);
        if (!stored.empty() && stored != EMPTY_JSON_OBJECT) {
            if (auto parsed = MissionMetaParams::FromJson(stored)) {
                record = std::make_shared<MissionMetaParams>(std::move(*parsed));
                // Kept in memory, so that later calls, the pending check and the next save work on
                // this same record.
                _missionMetaParamsDict[missionType] = record;
                QuarloLogger::Debug("Last seen record of mission type " +
                                    std::to_string(missionType) + " read from the device store");
            } else {
                // Only this controller writes the key; a damaged value is
                // replaced by the next save.
                QuarloLogger::Warn("The stored last seen record under " + key +
                                   " is not valid JSON; it counts as none");
            }
        }
    }
    if (record)
        return record;
    QuarloLogger::Debug("Could not find cached value for last seen mission type: " +
                        std::to_string(missionType));
    return std::make_shared<MissionMetaParams>();
}

void QuarloMissionController::SaveLastVisibleMissionState(int32_t order, int32_t progress,
                                                          int32_t missionType) {
    // The subscript adds a null entry for a type not seen before, which is filled right below.
    auto& record = _missionMetaParamsDict[missionType];
    if (!record)
        record = std::make_shared<MissionMetaParams>();
    record->LastVisibleProgress = progress;
    record->LastVisibleOrder = order;
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(missionType);
    // The new order and progress are already in memory at this point. Without a mission there is
    // no id for the store key, so they last only as long as this controller, and listeners are not
    // told.
    if (!mission) {
        QuarloLogger::Warn("Uh oh - looks like we couldn't find a mission model of type " +
                           std::to_string(missionType) +
                           " even though we're trying to save cache data for it. This is "
                           "probably because it just died or something.\nWe'll save the cache "
                           "data, it will just not have challenges.");
        return;
    }
    record->UpdateChallengeStatuses(mission->Challenges());
    engine::Prefs::Store().SetString(MetaKey(mission->MissionId(), missionType), record->ToJson());
    // Raised last, so listeners find the challenge statuses and the stored text already up to
    // date.
    OnMissionMetaParamsUpdate.Invoke();
}

void QuarloMissionController::SaveLastVisibleMissionState(const QuarloMissionModel& missionToSave) {
    // Holds its own copy of the mission object, so the caller's may go away. This map is kept in
    // memory only and is independent of the MissionMetaParams records.
    _lastVisibleQuarloMissions[missionToSave.MissionType()] =
        std::make_shared<const QuarloMissionModel>(missionToSave);
}

std::shared_ptr<const QuarloMissionModel> QuarloMissionController::GetLastVisibleMissionState(
    int32_t missionType) const {
    const auto found = _lastVisibleQuarloMissions.find(missionType);
    return found == _lastVisibleQuarloMissions.end() ? nullptr : found->second;
}

// Adds the steps of all challenges before the last seen one to the progress seen in it, giving one
// number for the whole mission. The result is -1 when there is no mission of the type or nothing
// has been seen.
int32_t QuarloMissionController::GetLastAccumulatedChallengeProgress(int32_t missionType,
                                                                     const std::string& missionId) {
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(missionType);
    if (!mission)
        return -1;
    const auto record = GetLastViewedChallenge(missionType, missionId);
    if (record->LastVisibleOrder == MissionMetaParams::NONE &&
        record->LastVisibleProgress == MissionMetaParams::NONE)
        return -1;
    // With step counts 10, 20 and 30, last seen order 3 and progress 4, the loop adds indexes 0
    // and 1: 4 + 10 + 20 = 34. Orders count from 1 here, so the last seen challenge sits at index
    // order - 1 and the one before it at order - 2. For order 1 the loop adds nothing.
    int64_t sum = record->LastVisibleProgress;
    const auto& challenges = mission->Challenges();
    for (int32_t i = 0;
         i <= record->LastVisibleOrder - 2 && i < static_cast<int32_t>(challenges.size()); ++i)
        sum += challenges[static_cast<size_t>(i)]->ChallengeStepsCount();
    // Summed in 64 bits and clamped, so a huge total stops at the 32-bit limit instead of wrapping
    // round.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// --- lobby, tab and audio ------------------------------------------------------

void QuarloMissionController::AddFlowViewTask(ViewFlow viewTask) {
    _viewsFlowTasks.push_back(std::move(viewTask));
}

void QuarloMissionController::RemoveFlowViewTask(const ViewFlow& viewTask) {
    // Takes out the first equal entry only; a flow added twice needs two removals, and an unknown
    // one is ignored.
    const auto found = std::find(_viewsFlowTasks.begin(), _viewsFlowTasks.end(), viewTask);
    if (found != _viewsFlowTasks.end())
        _viewsFlowTasks.erase(found);
}

void QuarloMissionController::AddOnLobbyFlowStartedAction(LobbyFlowStartedAction action) {
    // The first action wins: later ones are dropped, and playing the lobby flow does not clear it.
    if (!_onBackToLobbyStartAction)
        _onBackToLobbyStartAction = std::move(action);
}

// Starts all registered flows with the same rewards and returns when the last has ended. A failing
// flow neither stops the others nor reaches the caller; it is only logged.
engine::Task<void> QuarloMissionController::PlayFeatureLobbyFlow(QuarloGoodsList rewardsToDisplay) {
    auto self = shared_from_this();
    std::vector<engine::Task<void>> started;
    std::vector<std::exception_ptr> failures;
    // The loop walks the live list, so a flow must not add or remove flows before it first
    // suspends.
    for (const ViewFlow& flow : _viewsFlowTasks) {
        if (!flow || !*flow)
            continue;
        // A flow can throw before it has returned a task; caught here, the remaining flows still
        // get started.
        try {
            started.push_back((*flow)(rewardsToDisplay));
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    // Runs only when at least one flow is registered, and is not awaited: the lobby sequence can
    // finish before it does.
    if (!_viewsFlowTasks.empty() && _onBackToLobbyStartAction)
        engine::Forget(_onBackToLobbyStartAction(), "QuarloMissionController lobby flow start");
    // Every flow runs already; awaiting them one by one awaits them together.
    for (auto& task : started) {
        try {
            co_await task;
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    for (const auto& failure : failures) {
        std::string text;
        // An exception_ptr gives no access to its text, so it is rethrown here just to be read.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
            text = "unknown exception";
        }
        QuarloLogger::ErrorFormat(
            "Exception was raised when trying to perform missions back to lobby sequence. "
            "exception: {0}",
            text);
    }
    // Flows are played once; a view that wants to take part in the next return to the lobby has to
    // register again.
    _viewsFlowTasks.clear();
}

void QuarloMissionController::OnEnterMissionTab() {
    if (OnDailyTabEnter)
        OnDailyTabEnter();
}

void QuarloMissionController::OnExitMissionTab() {
    if (OnDailyTabExit)
        OnDailyTabExit();
}

void QuarloMissionController::PlayAudioClip(std::shared_ptr<engine::AudioClip> audioClip,
                                            bool loop) {
    // An unauthored clip or an absent sounds adapter means silence, so views need not check
    // either.
    if (audioClip && SoundsGameAdapter)
        SoundsGameAdapter->PlayAudioClip(std::move(audioClip), loop);
}

void QuarloMissionController::StopAudioClip(std::shared_ptr<engine::AudioClip> audioClip) {
    if (audioClip && SoundsGameAdapter)
        SoundsGameAdapter->StopAudioClip(std::move(audioClip));
}

// --- assets --------------------------------------------------------------------

engine::Task<bool> QuarloMissionController::GetContentContainers() {
    auto self = shared_from_this();
    // The container is kept after the first success. A failed fetch leaves the member null, so the
    // next call tries again.
    if (MissionsContentContainer)
        co_return true;
    // The member bears the name of its type and hides it inside this class, hence the leading ::
    // on the type.
    MissionsContentContainer = co_await FetchContentContainer<::MissionsContentContainer>(
        ContentContainerGameAdapter, CONTENT_CONTAINER_TIMEOUT_SECONDS);
    if (!MissionsContentContainer) {
        QuarloLogger::Error(
            "Unable to get MissionsContentContainer. Make sure your IContentContainerGameAdapter "
            "implementation can provide it.");
        co_return false;
    }
    co_return true;
}

engine::Task<void> QuarloMissionController::LoadMissionsAssets() {
    auto self = shared_from_this();
    // With the switch off, or without a config provider, nothing is loaded ahead; GetTokenSprite
    // then loads a mission's bundle when an image is first asked for.
    if (RemoteConfigProvider == nullptr ||
        !RemoteConfigProvider->GetBool(LOAD_CUSTOM_TOKEN_ASSETS_ON_INIT_KEY, false))
        co_return;
    const auto& missions = QuarloMissionsModel::Instance().QuarloMissions();
    if (!missions)
        co_return;
    const QuarloMissionModels list = *missions;  // a fetch may replace the model's list
    // Bundles are loaded one after another, so the caller waits for the sum of their loading
    // times.
    for (const auto& mission : list)
        co_await TrySetCustomMissionTokenAssets(mission);
}

// Gives the mission the images of its own bundle. The checks below log and return without telling
// the caller, who sees only that the mission has no images of its own.
engine::Task<void> QuarloMissionController::TrySetCustomMissionTokenAssets(
    std::shared_ptr<QuarloMissionModel> missionModel) {
    auto self = shared_from_this();
    if (!missionModel || engine::IsBlank(missionModel->MissionAssets()))
        co_return;
    const FetchResponse response =
        co_await _remoteAssetManager->LoadAssetBundle(missionModel->MissionAssets());
    if (response.ErrorMessage() && !response.ErrorMessage()->empty()) {
        QuarloLogger::Error("Failed to load custom asset for mission ID " +
                            missionModel->MissionId() +
                            " from remote. Error message: " + *response.ErrorMessage());
        co_return;
    }
    const std::shared_ptr<engine::Bundle> bundle = response.AssetBundle();
    if (!bundle) {
        QuarloLogger::WarnFormat("Asset bundle for mission: id: {0} type: {1} is null.",
                                 missionModel->MissionId(), missionModel->MissionType());
        co_return;
    }
    // A token map travels as a data asset of its registered type.
    const auto assets = bundle->LoadAll<engine::DataAsset>();
    // Exactly one data asset is accepted; with several there would be no rule for which one holds
    // the token map.
    if (assets.size() != 1) {
        QuarloLogger::WarnFormat(
            "Asset Bundle for mission: id: {0} type: {1} has no assets or has more than 1 "
            "assets.",
            missionModel->MissionId(), missionModel->MissionType());
        co_return;
    }
    std::shared_ptr<MissionTokenSpritesByChallenge> tokens;
    // The declared type is compared before parsing, so another kind of data asset ends in the
    // warning below. An asset without a type reads as an empty text and ends there too.
    if (assets.front()->Json().value("type", std::string()) ==
        MissionTokenSpritesByChallenge::TypeName) {
        // The map names its images as assets of this bundle, so the scope has to be open while it
        // is parsed.
        engine::BundleAssetResolver::Scope scope(bundle);
        tokens = assets.front()->ParseAs<MissionTokenSpritesByChallenge>();
    }
    if (!tokens) {
        QuarloLogger::WarnFormat("Bundle for mission: id: {0} type: {1} has no {2}",
                                 missionModel->MissionId(), missionModel->MissionType(),
                                 MissionTokenSpritesByChallenge::TypeName);
        co_return;
    }
    for (const auto& [kind, image] : tokens->TokenAssets)
        missionModel->SetChallengeAsset(kind, image);
    bundle->Unload(true);
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloMissionController::GetTokenSprite(
    int32_t missionTypes, ChallengeTypes challengeType) {
    auto self = shared_from_this();
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(missionTypes);
    std::shared_ptr<const engine::Sprite> image;
    if (!mission) {
        QuarloLogger::Warn("Can't get mission model for mission type " +
                           std::to_string(missionTypes));
    } else if (!engine::IsBlank(mission->MissionAssets())) {
        // Loads only while the mission has no images of its own, so after a success later calls do
        // not fetch the bundle again.
        if (!mission->HasChallengeAssets())
            co_await TrySetCustomMissionTokenAssets(mission);
        image = mission->GetChallengeAsset(challengeType);
    }
    // Also reached when the custom map lacks just this kind, so default and custom images can
    // appear side by side. The result is null when the container has no image either.
    if (!image)
        image = co_await GetDefaultChallengeAsset(challengeType);
    co_return image;
}

engine::Task<std::shared_ptr<const engine::Sprite>>
QuarloMissionController::GetDefaultChallengeAsset(ChallengeTypes challengeType) {
    auto self = shared_from_this();
    // Asks the adapter itself instead of reading the member, so default images do not depend on an
    // earlier GetContentContainers call. Without a container the result is null, with no log line
    // from here.
    const auto container = co_await FetchContentContainer<::MissionsContentContainer>(
        ContentContainerGameAdapter, CONTENT_CONTAINER_TIMEOUT_SECONDS);
    co_return container ? container->GetChallengeDefaultAsset(challengeType) : nullptr;
}
