/*
 * Keeps a world's race plans up to date and drives joining, claiming, popups and last-seen states
 * on top of them. Initialize builds the single instance that Instance then returns. GetRacePlan
 * fills the plan list, GetPlanProgress updates each plan's race in place, and the join, claim and
 * end-of-race paths work on those shared plans. Callers pass a RaceModel reference, which is
 * matched by address to its plan; the join, refresh and popup-opening coroutines hold that plan by
 * shared_ptr so the model outlives a replaced list. Events are raised after the data they report
 * has been updated.
 */
#include "race/QuarloRaceController.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "platform/common/ActionUtilities.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "race/RaceViewManager.h"
#include "race/comms/RaceRestImpl.h"

QuarloRaceController::QuarloRaceController() = default;
// A running end-of-race refresh shares this flag and reads it after each wait, so it stops before
// touching the destroyed controller.
QuarloRaceController::~QuarloRaceController() {
    *m_alive = false;
}

engine::Event<>& QuarloRaceController::OnModelSets() {
    // A local struct is a distinct type in each function, so the three accessors using one get
    // separate events. With a common tag they would all name the same world-scoped Event<>.
    struct Tag;
    return engine::WorldScoped<engine::Event<>, Tag>::GetOrCreate();
}

engine::Event<>& QuarloRaceController::OnRaceClaimed() {
    struct Tag;
    return engine::WorldScoped<engine::Event<>, Tag>::GetOrCreate();
}

engine::Event<>& QuarloRaceController::OnLoseScreenShown() {
    struct Tag;
    return engine::WorldScoped<engine::Event<>, Tag>::GetOrCreate();
}

QuarloRaceController* QuarloRaceController::Instance() {
    return engine::WorldScoped<QuarloRaceController>::Get();
}

void QuarloRaceController::Initialize(IGeneralGameAdapter* generalGameAdapter,
                                      IContentContainerGameAdapter* contentContainerGameAdapter,
                                      ISoundsGameAdapter* soundsGameAdapter,
                                      IGoodsGameAdapter* goodsGameAdapter,
                                      IHapticsGameAdapter* hapticsGameAdapter,
                                      IPopupGameAdapter* popupGameAdapter,
                                      ICommsGameAdapter* commsGameAdapter,
                                      std::optional<std::string> hostUrl,
                                      IIMSGameAdapter* imsGameAdapter) {
    if (Instance() != nullptr) {
        QuarloLogger::Warn("Quarlo race controller is already initialized.");
        return;
    }
    // The constructor is private, so std::make_unique cannot call it and the object is created
    // with new inside a member.
    std::unique_ptr<QuarloRaceController> controller(new QuarloRaceController());
    controller->m_generalGameAdapter = generalGameAdapter;
    controller->m_contentContainerGameAdapter = contentContainerGameAdapter;
    controller->m_soundsGameAdapter = soundsGameAdapter;
    controller->m_goodsGameAdapter = goodsGameAdapter;
    controller->m_hapticsGameAdapter = hapticsGameAdapter;
    controller->m_commsGameAdapter = commsGameAdapter;
    controller->m_imsGameAdapter = imsGameAdapter;
    // hostUrl is passed as a copy here and moved into the view manager afterwards; swapping the
    // two steps would hand the comms a moved-from value.
    controller->m_comms = std::make_unique<RaceRestImpl>(hostUrl, commsGameAdapter);
    controller->m_viewManager =
        std::make_unique<RaceViewManager>(popupGameAdapter, std::move(hostUrl));
    controller->m_plans = RacePlanList();
    // The controller is published last, so Instance never returns one whose comms or view manager
    // is still null.
    engine::WorldScoped<QuarloRaceController>::Set(std::move(controller));
}

// For user 42, race 7 and context "lobby" the key is "RaceMeta_42_7_lobby"; without a general
// adapter the user part is 0. The id is read on every call, so a change of user leads to other
// entries in both the map and the store.
std::string QuarloRaceController::GetRaceMetaKey(int32_t raceId, const std::string& context) const {
    const int64_t userId =
        m_generalGameAdapter != nullptr ? m_generalGameAdapter->GetUserData().ID : 0;
    return "RaceMeta_" + std::to_string(userId) + "_" + std::to_string(raceId) + "_" + context;
}

RaceMetaParams QuarloRaceController::GetLastViewedRaceState(int32_t raceId,
                                                            const std::string& context) {
    const std::string key = GetRaceMetaKey(raceId, context);
    std::optional<RaceMetaParams> found;
    // An entry that is present but empty counts as a miss, and the device store is asked instead.
    if (const auto it = m_lastSeenStates.find(key);
        it != m_lastSeenStates.end() && !it->second.IsEmpty())
        found = it->second;
    if (!found) {
        const std::string text = engine::Prefs::Store().GetString(key, EMPTY_JSON_OBJECT);
        // Blank text and an exact "{}" both mean nothing stored, so they are skipped without a
        // warning.
        if (text.find_first_not_of(" \t\r\n") != std::string::npos && text != EMPTY_JSON_OBJECT) {
            found = RaceMetaParams::FromJson(text);
            if (found)
                QuarloLogger::DebugFormat(
                    "Race meta params fetched from the device store for race index {0} in "
                    "context \"{1}\"",
                    raceId, context);
            else
                // A damaged store reads as nothing stored.
                QuarloLogger::WarnFormat(
                    "Stored race last-seen state {0} is not readable; using the default state",
                    key);
        }
    }
    // Defaults are returned without being put in the map, so the next call looks in the store
    // again.
    if (!found)
        return RaceMetaParams();
    m_lastSeenStates[key] = *found;
    return *found;
}

void QuarloRaceController::SaveLastVisibleRaceState(
    int32_t raceId, int32_t progress, int32_t placement, RaceStatus raceStatus,
    std::vector<RaceParticipantMetaParams> lastSawParticipantsMetaParams,
    const std::string& context) {
    // Starts from the previous state, so any field not passed to this method keeps its value
    // instead of falling back to a default.
    RaceMetaParams state = GetLastViewedRaceState(raceId, context);
    state.PlayerLastVisibleProgress = progress;
    state.PlayerLastVisiblePlacement = placement;
    state.LastRaceStatus = raceStatus;
    state.LastSawParticipantsMetaParams = std::move(lastSawParticipantsMetaParams);
    const std::string key = GetRaceMetaKey(raceId, context);
    engine::Prefs::Store().SetString(key, state.ToJson());
    // The map is written after the store because the state is moved from here; ToJson needs it
    // intact.
    m_lastSeenStates[key] = std::move(state);
}

// --- plans -------------------------------------------------------------------

engine::Task<void> QuarloRaceController::GetRacePlan() {
    // The old list stays in use until the answer arrives. Plans from it that a coroutine or view
    // still holds by shared_ptr stay alive after the replacement.
    m_plans = co_await m_comms->GetRacePlans();
}

engine::Task<void> QuarloRaceController::GetPlanProgress() {
    if (!m_plans || m_plans->empty())
        co_return;
    std::vector<engine::Task<void>> refreshes;
    refreshes.reserve(m_plans->size());
    for (const auto& [planId, plan] : *m_plans) {
        (void)planId;
        // The lambda takes its data as parameters, not captures: parameters are kept in the
        // coroutine's own frame, while captures would die with the temporary lambda. Each request
        // also holds its plan, so replacing m_plans during the wait does not invalidate it.
        refreshes.push_back(
            [](IRaceComms& comms, std::shared_ptr<RacePlanModel> held) -> engine::Task<void> {
                held->UpdateProgress(co_await comms.GetPlanProgress(*held, false));
            }(*m_comms, plan));
    }
    co_await engine::WhenAll(refreshes);
    // Raised after all requests have finished, so listeners see every plan's refresh and not a
    // half-updated list.
    ActionUtilities::SafeInvoke(OnModelSets());
}

void QuarloRaceController::RefreshEndedRace(RaceModel& race) {
    if (m_endRefreshInFlight)
        return;
    std::shared_ptr<RacePlanModel> plan = GetRacePlanModel(race);
    if (!plan)
        return;
    // Set before the run starts, because the model updates it causes can lead callers straight
    // back here, and they must find the run already marked.
    m_endRefreshInFlight = true;
    engine::Forget(
        [](QuarloRaceController* self, std::shared_ptr<bool> alive,
           std::shared_ptr<RacePlanModel> held) -> engine::Task<void> {
            // A reference into the held plan, so each refresh shows through it. The id and end
            // time are copied because they are compared with the updated model later.
            const RaceModel& model = held->RaceModel();
            const int32_t raceId = model.RaceEventId;
            const int64_t endTime = model.RaceEndTime;
            std::size_t done = 0;
            for (;;) {
                auto refresh = self->GetPlanProgress();
                co_await refresh;
                // The controller may be destroyed during the wait, so self must not be used until
                // this check has passed. The flag itself is owned by the coroutine and stays
                // readable.
                if (!*alive)
                    co_return;
                // A changed id or end time means the plan has moved on to another race; a status
                // other than InProgress means the server has closed this one. Either way there is
                // nothing left to poll for.
                if (model.RaceEventId != raceId || model.RaceEndTime != endTime ||
                    model.RaceStatus != RaceStatus::InProgress || !self->HasRaceTimeEnded(model))
                    break;
                constexpr std::size_t waits = std::size(END_REFRESH_WAITS_SECONDS);
                // The index stops at the last entry: done values of 0, 1, 2 and 3 give waits of 5,
                // 15, 60 and 60 seconds.
                const int32_t wait = END_REFRESH_WAITS_SECONDS[std::min(done, waits - 1)];
                ++done;
                co_await engine::Delay(engine::Seconds(wait), {}, engine::TimeSource::Realtime);
                if (!*alive)
                    co_return;
            }
            self->m_endRefreshInFlight = false;
        }(this, m_alive, std::move(plan)),
        "QuarloRaceController.RefreshEndedRace");
}

int32_t QuarloRaceController::NumOfActivePlans() const {
    return m_plans ? static_cast<int32_t>(m_plans->size()) : 0;
}

std::shared_ptr<RacePlanModel> QuarloRaceController::GetPlanByIndex(int32_t index) const {
    // Without a list the count is 0, so every index is rejected before m_plans is dereferenced.
    if (index < 0 || index >= NumOfActivePlans())
        return nullptr;
    return (*m_plans)[static_cast<std::size_t>(index)].second;
}

std::shared_ptr<RacePlanModel> QuarloRaceController::GetRacePlanModel(
    const RaceModel& raceModel) const {
    if (m_plans)
        for (const auto& entry : *m_plans)
            if (entry.second && &entry.second->RaceModel() == &raceModel)
                return entry.second;
    return nullptr;
}

std::shared_ptr<RacePlanModel> QuarloRaceController::GetRacePlanModelByKey(int32_t planId) const {
    if (m_plans)
        for (const auto& entry : *m_plans)
            if (entry.second && entry.second->PlanId() == planId)
                return entry.second;
    return nullptr;
}

// --- join and claim ------------------------------------------------------------

engine::Task<void> QuarloRaceController::AssignUserToRace(RaceModel& raceModel,
                                                          QuarloPopupAddMode addMode) {
    // This shared_ptr also keeps raceModel valid across the wait, since the reference points into
    // the plan.
    const std::shared_ptr<RacePlanModel> plan = GetRacePlanModel(raceModel);
    if (!plan || !CanUserJoinNextRace(*plan))
        co_return;
    ShowAndHideLoadingOverlay(true);
    std::optional<RaceProgressModel> answer = co_await m_comms->AssignUserToRace(*plan);
    // Hidden before the answer is checked, so a failed join does not leave the overlay on screen.
    // ClaimRewards follows the same order.
    ShowAndHideLoadingOverlay(false);
    if (!answer)
        co_return;
    // The race popup of the new race starts from nothing seen.
    SaveLastVisibleRaceState(answer->RaceEventId(), -1, -1, RaceStatus::PendingOrUnassigned, {});
    // Must come before UpdateProgress: raceModel still carries the id under which the open popup
    // is known, and the update can replace it with the new race's id.
    CloseFeaturePopup(raceModel.RaceEventId);
    plan->UpdateProgress(answer);
    // Not awaited, so the join finishes without waiting for the popup to open.
    engine::Forget(OpenFeaturePopup(raceModel, addMode), "QuarloRaceController race popup");
}

engine::Task<std::optional<QuarloGoodsList>> QuarloRaceController::ClaimRewards() {
    ShowAndHideLoadingOverlay(true);
    std::optional<QuarloGoodsList> goods = co_await m_comms->ClaimRewards();
    ShowAndHideLoadingOverlay(false);
    if (!goods)
        co_return std::nullopt;
    if (m_goodsGameAdapter != nullptr)
        m_goodsGameAdapter->OnGoodsClaimed(*goods, nullptr, nullptr, true);
    // The refresh comes before the event, so OnRaceClaimed listeners read the race state that
    // follows the claim. OnModelSets is therefore raised first when there are plans.
    co_await GetPlanProgress();
    ActionUtilities::SafeInvoke(OnRaceClaimed());
    co_return goods;
}

// --- rules -----------------------------------------------------------------------

namespace {

int32_t RewardCount(const RaceModel& race) {
    return static_cast<int32_t>(race.RacePlacementRewards.size());
}

}  // namespace

bool QuarloRaceController::DidPlayerWin(const RaceModel& race) const {
    const RaceParticipantModel* player = race.GetPlayerParticipantModel();
    if (player == nullptr)
        return false;
    // Reaching the threshold wins at once, whether or not the race time has ended.
    if (player->DidWinRace(race.RaceVictoryThreshold))
        return true;
    // A placement of 0 or less is no placement (a missing position), not a
    // rewarded one.
    return HasRaceTimeEnded(race) && player->Placement >= 1 &&
           player->Placement <= RewardCount(race);
}

bool QuarloRaceController::DidPlayerLose(const RaceModel& race) const {
    const RaceParticipantModel* player = race.GetPlayerParticipantModel();
    if (player == nullptr)
        return false;
    int32_t competitorsAtThreshold = 0;
    // Starts at 1 because entry 0 is the player. With three rewards, a third competitor at the
    // threshold makes the race lost even while time remains.
    for (std::size_t i = 1; i < race.RaceParticipants.size(); ++i)
        if (race.RaceParticipants[i].DidWinRace(race.RaceVictoryThreshold))
            ++competitorsAtThreshold;
    if (competitorsAtThreshold >= RewardCount(race))
        return true;
    // With three rewards, an ended race is lost from placement 4 on; a missing placement of 0 or
    // less does not count as lost here.
    return HasRaceTimeEnded(race) && player->Placement > RewardCount(race);
}

bool QuarloRaceController::HasRaceTimeEnded(const RaceModel& race) const {
    // The end second itself counts as ended: with an end time of 1000, a clock of 1000 already
    // returns true.
    return engine::Clock::UnixSeconds() >= race.RaceEndTime ||
           race.RaceStatus == RaceStatus::Completed || race.RaceStatus == RaceStatus::Ended;
}

bool QuarloRaceController::CanUserJoinNextRace(const RacePlanModel& plan) const {
    return plan.PlanLastEntryTime() > engine::Clock::UnixSeconds();
}

// --- lobby flow ----------------------------------------------------------------

void QuarloRaceController::AddFlowViewTask(FlowViewTask task) {
    m_flowViewTasks.push_back(std::move(task));
}

void QuarloRaceController::RemoveFlowViewTask(const FlowViewTask& task) {
    // Returns right after erasing, since the iterator is no longer valid then. A task added twice
    // therefore stays registered once.
    for (auto it = m_flowViewTasks.begin(); it != m_flowViewTasks.end(); ++it)
        if (*it == task) {
            m_flowViewTasks.erase(it);
            return;
        }
}

engine::Task<void> QuarloRaceController::PlayFeatureLobbyFlow() {
    // Buttons made or destroyed while the flow runs change the list, not
    // this walk.
    const std::vector<FlowViewTask> tasks = m_flowViewTasks;
    for (const FlowViewTask& task : tasks) {
        if (task.IsEmpty())
            continue;
        // The try block surrounds a single task, so a cancelled one does not keep the following
        // tasks from running.
        try {
            co_await task();
        } catch (const engine::OperationCanceled&) {
            // Its view went with the lobby: nothing more to wait for.
        }
    }
}

// --- popups --------------------------------------------------------------------

engine::Task<void> QuarloRaceController::OpenFeaturePopup(RaceModel& model,
                                                          QuarloPopupAddMode addMode) {
    // The plan keeps its race model alive while the bundle downloads, even
    // when a new plan list replaces it meanwhile.
    const std::shared_ptr<RacePlanModel> keep = GetRacePlanModel(model);
    co_await m_viewManager->OpenPopup(model, addMode);
}

void QuarloRaceController::CloseFeaturePopup(int32_t raceId) {
    m_viewManager->ClosePopup(raceId);
}

engine::Task<std::shared_ptr<engine::Template>> QuarloRaceController::GetLobbyButtonBundle(
    const RaceModel& model) {
    co_return co_await m_viewManager->GetLobbyButtonObject(model);
}

void QuarloRaceController::ShowAndHideLoadingOverlay(bool show) {
    m_viewManager->ShowAndHideLoadingOverlay(show);
}

void QuarloRaceController::OnLoseScreenShow(RaceModel& raceModel) {
    // The status is changed before the event, so listeners already find the race joinable. A model
    // without a plan skips this step, but the event is still raised.
    if (const std::shared_ptr<RacePlanModel> plan = GetRacePlanModel(raceModel))
        plan->RaceModel().SetRaceReadyForReassignment();
    OnLoseScreenShown().Invoke();
}

// --- content, sounds, haptics -----------------------------------------------

engine::Task<std::shared_ptr<const RaceContentContainer>>
QuarloRaceController::GetRaceContentContainer() {
    // Only a container that was really obtained ends the call here; after a failure the member is
    // null and the next call fetches again.
    if (m_contentContainer)
        co_return m_contentContainer;
    m_contentContainer = co_await FetchContentContainer<RaceContentContainer>(
        m_contentContainerGameAdapter, CONTENT_CONTAINER_TIMEOUT_SECONDS);
    if (!m_contentContainer)
        QuarloLogger::Error(
            "Unable to get RaceContentContainer. Make sure your IContentContainerGameAdapter "
            "implementation can provide it.");
    co_return m_contentContainer;
}

void QuarloRaceController::PlaySound(std::shared_ptr<engine::AudioClip> clip, bool loop) {
    if (!clip) {
        QuarloLogger::Warn("Race play sound has failed - audio clip is null");
        return;
    }
    // The adapter is optional: without one the request is dropped silently, unlike a null clip,
    // which is logged. StopSound and the haptic methods treat a missing adapter the same way.
    if (m_soundsGameAdapter != nullptr)
        m_soundsGameAdapter->PlayAudioClip(std::move(clip), loop);
}

void QuarloRaceController::StopSound(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) {
        QuarloLogger::Warn("Race stop sound has failed - audio clip is null");
        return;
    }
    if (m_soundsGameAdapter != nullptr)
        m_soundsGameAdapter->StopAudioClip(std::move(clip));
}

void QuarloRaceController::PlayLightHaptic() {
    if (m_hapticsGameAdapter != nullptr)
        m_hapticsGameAdapter->PlayLight();
}

void QuarloRaceController::PlayMediumHaptic() {
    if (m_hapticsGameAdapter != nullptr)
        m_hapticsGameAdapter->PlayMedium();
}
