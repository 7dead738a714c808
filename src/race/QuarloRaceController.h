#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/ContentContainerFetch.h"
#include "platform/contract/FlowViewTask.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "race/comms/IRaceComms.h"
#include "race/model/RaceContentContainer.h"
#include "race/model/RaceMetaParams.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

class IContentContainerGameAdapter;
class ICommsGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IHapticsGameAdapter;
class IIMSGameAdapter;
class IPopupGameAdapter;
class ISoundsGameAdapter;
class RaceViewManager;

// The race feature's one controller: made by Initialize with the host
// game's adapters and the race server's host, reached through Instance().
// It holds the active race plans, fetches them and their progress, joins
// the player to a race and claims its rewards, answers whether the player
// has won or lost, opens the race popups through its view manager, runs the
// lobby flow of the race views, fetches the race's content container, plays
// the views' sounds and haptics, and keeps the last-seen states of the race
// views (what the player last saw of a race in a view context), in the
// device's stored settings (engine::Prefs) under
//   "RaceMeta_" + user id + "_" + race id + "_" + context
// and in a map for the run.
//
// One per world: the end of the world forgets it. The adapters are not
// owned and must outlive it. Main thread only.
class QuarloRaceController {
public:
    static constexpr const char* EMPTY_JSON_OBJECT = "{}";
    static constexpr const char* META_KEY = "RaceMeta_{0}_{1}_{2}";
    static constexpr float CONTENT_CONTAINER_TIMEOUT_SECONDS = 15.0f;

    ~QuarloRaceController();
    QuarloRaceController(const QuarloRaceController&) = delete;
    QuarloRaceController& operator=(const QuarloRaceController&) = delete;

    // The progress of every held plan was refreshed (GetPlanProgress).
    static engine::Event<>& OnModelSets();
    // Rewards were claimed (ClaimRewards).
    static engine::Event<>& OnRaceClaimed();
    // The race popup showed its lose screen (OnLoseScreenShow).
    static engine::Event<>& OnLoseScreenShown();

    // The controller, or null before Initialize.
    static QuarloRaceController* Instance();
    // Makes the controller and its comms (a RaceRestImpl on hostUrl). A
    // second call only warns: the first controller and its adapters stay.
    static void Initialize(IGeneralGameAdapter* generalGameAdapter,
                           IContentContainerGameAdapter* contentContainerGameAdapter,
                           ISoundsGameAdapter* soundsGameAdapter,
                           IGoodsGameAdapter* goodsGameAdapter,
                           IHapticsGameAdapter* hapticsGameAdapter,
                           IPopupGameAdapter* popupGameAdapter, ICommsGameAdapter* commsGameAdapter,
                           std::optional<std::string> hostUrl, IIMSGameAdapter* imsGameAdapter);

    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }
    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }
    ICommsGameAdapter* CommsGameAdapter() const { return m_commsGameAdapter; }
    IIMSGameAdapter* IMSGameAdapter() const { return m_imsGameAdapter; }
    IRaceComms& Comms() const { return *m_comms; }
    RaceViewManager& ViewManager() const { return *m_viewManager; }

    // --- plans -------------------------------------------------------------

    // Replaces the plan list with the server's; a failed fetch leaves none.
    engine::Task<void> GetRacePlan();
    // Refreshes every held plan's race, all requests in flight together (a
    // failed one leaves its race as it was), then raises OnModelSets once
    // through the safe invoke. Without plans it ends at once, raising
    // nothing.
    engine::Task<void> GetPlanProgress();
    // The countdown of a race reached its end while the server still says
    // InProgress: refreshes every plan at once, then, while that race (same
    // id and end time) stays InProgress, again after 5 s, 15 s and then every
    // 60 s of real time. At most one such run is in flight, shared by every
    // caller, so the updates it causes never start another.
    void RefreshEndedRace(RaceModel& race);
    // Real seconds between two end-of-race refreshes of one race; the last
    // repeats.
    static constexpr int32_t END_REFRESH_WAITS_SECONDS[] = {5, 15, 60};

    // The number of held plans, 0 without a list.
    int32_t NumOfActivePlans() const;
    // The plan at that position, or null for an index out of range.
    std::shared_ptr<RacePlanModel> GetPlanByIndex(int32_t index) const;
    // The first plan whose race model is that very object, or null.
    std::shared_ptr<RacePlanModel> GetRacePlanModel(const RaceModel& raceModel) const;
    // The first plan with that id, or null.
    std::shared_ptr<RacePlanModel> GetRacePlanModelByKey(int32_t planId) const;

    // --- join and claim ----------------------------------------------------

    // Joins the player to the next race of the model's plan while it may
    // still be joined: the reset last-seen state is stored under the new
    // race id, the join popup closes, the model takes the answer and the race
    // popup opens by addMode. A failed join changes nothing (the comms
    // adapter has been told).
    engine::Task<void> AssignUserToRace(RaceModel& raceModel, QuarloPopupAddMode addMode);
    // Collects the prize: the goods go to the goods adapter, every plan is
    // refreshed and OnRaceClaimed is raised. None after a failure, which
    // raises and refreshes nothing.
    engine::Task<std::optional<QuarloGoodsList>> ClaimRewards();

    // --- rules ---------------------------------------------------------------
    // The player is the race's first participant; a race without
    // participants is neither won nor lost.

    // Won by reaching the threshold, or, once the race time has ended, by a
    // placement from 1 to the number of rewards.
    bool DidPlayerWin(const RaceModel& race) const;
    // Lost when at least as many competitors as there are rewards reached
    // the threshold, or, once the race time has ended, by a placement past
    // the rewards. Both rules may hold at once; the popup decides.
    bool DidPlayerLose(const RaceModel& race) const;
    // The device clock has reached the end time, or the server already
    // says the race is Completed or Ended (a device clock behind the server
    // must not turn a win into a loss).
    bool HasRaceTimeEnded(const RaceModel& race) const;
    // The plan's last entry time lies strictly after now.
    bool CanUserJoinNextRace(const RacePlanModel& plan) const;

    // --- lobby flow ----------------------------------------------------------

    // Appends the task (no duplicate check).
    void AddFlowViewTask(FlowViewTask task);
    // Removes the first equal entry, when there is one.
    void RemoveFlowViewTask(const FlowViewTask& task);
    // Runs the registered tasks one after another, in the order they stood
    // when the flow began. A task that ends cancelled (its view destroyed
    // with the lobby) counts as done; any other failure ends the flow with
    // that failure.
    engine::Task<void> PlayFeatureLobbyFlow();

    // --- popups --------------------------------------------------------------

    engine::Task<void> OpenFeaturePopup(RaceModel& model, QuarloPopupAddMode addMode);
    void CloseFeaturePopup(int32_t raceId);
    // The lobby button's template, or null when it cannot be had.
    engine::Task<std::shared_ptr<engine::Template>> GetLobbyButtonBundle(const RaceModel& model);
    void ShowAndHideLoadingOverlay(bool show);
    // The race popup showed its lose screen: the race becomes joinable
    // (PendingOrUnassigned) and OnLoseScreenShown is raised.
    void OnLoseScreenShow(RaceModel& raceModel);

    // --- content, sounds, haptics ------------------------------------------

    // The race's content container: the cached one, else the adapter's
    // within 15 s of real time (cached); null after an Error line, asked
    // again on the next call.
    engine::Task<std::shared_ptr<const RaceContentContainer>> GetRaceContentContainer();

    // A null clip logs a Warn line and plays nothing.
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, bool loop = false);
    void StopSound(std::shared_ptr<engine::AudioClip> clip);
    void PlayLightHaptic();
    void PlayMediumHaptic();

    // What the player last saw of the race in the context: the run's state,
    // else the stored one, else the defaults. A stored text that is not a
    // state is logged (Warn, with its key) and read as none. The result is
    // the caller's: changing it changes neither the map nor the store.
    RaceMetaParams GetLastViewedRaceState(int32_t raceId, const std::string& context = "");
    // Stores a new last-seen state, in the store and the map.
    void SaveLastVisibleRaceState(
        int32_t raceId, int32_t progress, int32_t placement, RaceStatus raceStatus,
        std::vector<RaceParticipantMetaParams> lastSawParticipantsMetaParams,
        const std::string& context = "");
    // The stored key of the signed-in user's state of the race in the
    // context (without context it ends with "_").
    std::string GetRaceMetaKey(int32_t raceId, const std::string& context = "") const;

private:
    QuarloRaceController();

    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    IContentContainerGameAdapter* m_contentContainerGameAdapter = nullptr;
    ISoundsGameAdapter* m_soundsGameAdapter = nullptr;
    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    IHapticsGameAdapter* m_hapticsGameAdapter = nullptr;
    ICommsGameAdapter* m_commsGameAdapter = nullptr;
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    std::unique_ptr<IRaceComms> m_comms;
    std::unique_ptr<RaceViewManager> m_viewManager;
    std::optional<RacePlanList> m_plans;
    std::shared_ptr<const RaceContentContainer> m_contentContainer;
    std::vector<FlowViewTask> m_flowViewTasks;
    std::map<std::string, RaceMetaParams> m_lastSeenStates;
    bool m_endRefreshInFlight = false;
    // Reads false once the controller is gone, for its own running refresh.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
