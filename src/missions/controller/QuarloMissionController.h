#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAny.h"
#include "goods/QuarloGoodsList.h"
#include "missions/comms/IMissionsComm.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/ContentContainerFetch.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/rest/status/ResponseStatus.h"

class IAdsGameAdapter;
class ICommsGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IHapticsGameAdapter;
class IIMSGameAdapter;
class IPopupGameAdapter;
class IQuarloPopupRef;
class IRemoteConfigProvider;
class ISoundsGameAdapter;
class QuarloRemoteAssetManager;

// The missions module's controller: made by the host (the lobby, once after
// login) through Initialize with its adapters and the missions host, it
// fills the missions model from the login answer or the server, keeps one
// timer per mission that fetches the missions again when a mission ends,
// pulls the progress of single missions, remembers per mission type what the
// player last saw (on the device), runs the views' back-to-lobby flows, and
// hands the views the missions content container and the token images.
// Views reach it only through Instance().
//
// One per world: Initialize replaces the instance; the replaced controller
// leaves the model's update event and cancels its timers, so that two
// controllers never both refetch. Its flows in flight keep it alive until
// they end. The adapters are the host's and must outlive the controller.
// Main thread only.
class QuarloMissionController : public std::enable_shared_from_this<QuarloMissionController> {
public:
    static constexpr const char* EMPTY_JSON_OBJECT = "{}";
    static constexpr const char* EMPTY_JSON_ARRAY = "[]";
    static constexpr const char* META_KEY = "{0}_{1}_{2}";
    static constexpr const char* LOAD_CUSTOM_TOKEN_ASSETS_ON_INIT_KEY =
        "LoadCustomMissionTokensOnInit";
    static constexpr float CONTENT_CONTAINER_TIMEOUT_SECONDS = 15.0f;

    // A view's back-to-lobby animation, run with the rewards to display.
    // Registered and removed by the same pointer.
    using ViewFlow =
        std::shared_ptr<const std::function<engine::Task<void>(const QuarloGoodsList&)>>;
    using LobbyFlowStartedAction = std::function<engine::Task<void>()>;

    virtual ~QuarloMissionController() = default;
    QuarloMissionController(const QuarloMissionController&) = delete;
    QuarloMissionController& operator=(const QuarloMissionController&) = delete;

    // The controller of the current world, or null before Initialize.
    static QuarloMissionController* Instance();

    // Builds a controller and makes it Instance (every call a new one).
    // Throws std::invalid_argument, and makes no controller, when
    // generalGameAdapter is null: the content host comes from it.
    static QuarloMissionController* Initialize(
        IGeneralGameAdapter* generalGameAdapter, IPopupGameAdapter* popupGameAdapter,
        IIMSGameAdapter* imsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
        IContentContainerGameAdapter* contentContainerGameAdapter,
        ICommsGameAdapter* commsGameAdapter, IGoodsGameAdapter* goodsGameAdapter,
        IAdsGameAdapter* adsGameAdapter, const std::string& missionsHost,
        IHapticsGameAdapter* hapticsGameAdapter, IRemoteConfigProvider* remoteConfigProvider,
        bool useLegacyComms);

    // --- set-up and data ---------------------------------------------------

    // Creates the comms for host (MissionsRestImpl when useLegacyComms, else
    // MissionRestImplV4) and logs "MissionsRestImpl created with base URL: ".
    virtual void BuildComms(const std::string& host, std::optional<std::string> loginToken,
                            bool useLegacyComms);
    // Starts GetData with the login answer's "msns" section, not awaited.
    void LoginCompleted(std::optional<engine::Json> missionResponse);
    // Fills the model from the section, or from the server without one. A
    // section "{}" or "[]", a failed fetch or a failed parse (logged "Cannot
    // parse mission data: ") mark the missions not valid; the timers start
    // only while they are valid.
    engine::Task<void> GetData(std::optional<engine::Json> missionResponse);
    // Asks the server for the progress of these missions and merges it;
    // "Failed to pull updated mission data." when none came. No ids, no
    // request.
    engine::Task<void> PullMissionProgress(std::vector<int64_t> missionIds);
    // A mission of the type ended: clears the type's last-seen record (in
    // memory and on the device), fetches the missions again after a random
    // wait in [0, TimerOverMaxRandomDelayInSeconds] (callers arriving during
    // a fetch share it), and answers whether a valid mission of the type
    // with challenges exists afterwards.
    engine::Task<bool> MissionTimerOver(int32_t missionType);
    // Whether the type's mission changed since the player last saw it; false
    // without a mission of the type or an in-memory record of it.
    bool IsPendingUpdate(int32_t missionType);
    // Marks the missions not valid and raises the model's update event.
    void CurrentMissionDefective();
    // Restarts one timer per mission (the previous ones are cancelled).
    void SetsMissionsTimers();

    bool CurMissionNotValid = false;

    // --- last-seen state -----------------------------------------------------

    // The type's record, never null; the returned record is the kept one
    // (changes stay). Without one in memory, read from the device under the
    // mission's key when missionId is not blank; a stored text that is no
    // JSON object counts as none (a Warn line naming the key).
    std::shared_ptr<MissionMetaParams> GetLastViewedChallenge(int32_t missionType,
                                                              const std::string& missionId);
    // Records the order and progress the player now sees of the type's
    // mission; with a mission of the type also its challenge statuses, stored
    // on the device, then OnMissionMetaParamsUpdate. Without one: memory only
    // and a warning.
    void SaveLastVisibleMissionState(int32_t order, int32_t progress, int32_t missionType);
    // Keeps a snapshot of the mission under its type (replacing one).
    void SaveLastVisibleMissionState(const QuarloMissionModel& missionToSave);
    // The type's snapshot, or null.
    std::shared_ptr<const QuarloMissionModel> GetLastVisibleMissionState(int32_t missionType) const;
    // The step counts of the challenges before the last seen order plus the
    // last seen progress; -1 with no record or no mission of the type.
    int32_t GetLastAccumulatedChallengeProgress(int32_t missionType, const std::string& missionId);
    // The device key of a mission's record: user id, mission id, type.
    std::string MetaKey(const std::string& missionId, int32_t missionType) const;

    engine::Event<> OnMissionMetaParamsUpdate;

    // --- lobby, tab and audio --------------------------------------------

    void AddFlowViewTask(ViewFlow viewTask);
    // Removes the first registration of the same flow.
    void RemoveFlowViewTask(const ViewFlow& viewTask);
    // Keeps the first action given.
    void AddOnLobbyFlowStartedAction(LobbyFlowStartedAction action);
    // Starts every registered flow with the rewards, then (when one was
    // registered) the start action, awaits every flow (a failure is logged)
    // and empties the list.
    engine::Task<void> PlayFeatureLobbyFlow(QuarloGoodsList rewardsToDisplay);
    std::function<void()> OnDailyTabEnter;
    std::function<void()> OnDailyTabExit;
    void OnEnterMissionTab();
    void OnExitMissionTab();
    // Through the sounds adapter; a null clip does nothing.
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> audioClip, bool loop);
    void StopAudioClip(std::shared_ptr<engine::AudioClip> audioClip);

    // --- assets --------------------------------------------------------------

    // True once the content container is held, fetching it (15 s) when not;
    // false with an Error line when it cannot be had.
    engine::Task<bool> GetContentContainers();
    // Loads every mission's custom token images when the remote setting
    // LoadCustomMissionTokensOnInit is on.
    engine::Task<void> LoadMissionsAssets();
    // Loads the mission's token images from its asset bundle (MissionAssets):
    // the bundle must hold exactly one MissionTokenSpritesByChallenge.
    engine::Task<void> TrySetCustomMissionTokenAssets(
        std::shared_ptr<QuarloMissionModel> missionModel);
    // The token image of the kind in the type's mission (its custom images,
    // loaded when needed), else the default one; null when neither exists.
    engine::Task<std::shared_ptr<const engine::Sprite>> GetTokenSprite(
        int32_t missionTypes, ChallengeTypes challengeType);
    // The kind's default token image, from a new request to the adapter.
    engine::Task<std::shared_ptr<const engine::Sprite>> GetDefaultChallengeAsset(
        ChallengeTypes challengeType);

    // --- the host's adapters -----------------------------------------------

    IPopupGameAdapter* PopupGameAdapter = nullptr;
    IGeneralGameAdapter* GeneralGameAdapter = nullptr;
    IContentContainerGameAdapter* ContentContainerGameAdapter = nullptr;
    IIMSGameAdapter* ImsGameAdapter = nullptr;
    IGoodsGameAdapter* GoodsGameAdapter = nullptr;
    ISoundsGameAdapter* SoundsGameAdapter = nullptr;
    ICommsGameAdapter* CommsGameAdapter = nullptr;
    IAdsGameAdapter* AdsGameAdapter = nullptr;
    IHapticsGameAdapter* HapticsGameAdapter = nullptr;
    IRemoteConfigProvider* RemoteConfigProvider = nullptr;

    std::shared_ptr<const ::MissionsContentContainer> MissionsContentContainer;

    // --- claims and opt-in -------------------------------------------------

    // Claims the challenge of this order in the type's mission, with the
    // loading overlay when showLoading. Answers the goods, or none; a failure
    // shows the host's error popup and, when the player asks, claims again
    // (then the retry's goods). Challenges are found by their Order.
    engine::Task<std::optional<QuarloGoodsList>> ClaimChallenge(int32_t order, int32_t missionType,
                                                                bool callOnGoodsClaimedOnSuccess,
                                                                bool showLoading);
    // Claims every completed challenge of the type's mission: one goods list
    // per claimed challenge, or none. Goods reach the goods adapter only for
    // a genie mission.
    engine::Task<std::optional<std::vector<QuarloGoodsList>>> ClaimChallenges(
        int32_t missionType, bool showLoading, bool callOnGoodsClaimedOnSuccess);
    // Opts in to the challenge of this order; true on success.
    engine::Task<bool> OptInChallenge(std::shared_ptr<QuarloMissionModel> missionModel,
                                      int32_t order);
    // Closes the claim popup shown last (nothing when none, or gone); the
    // handle is kept until another popup replaces it.
    void CloseClaimPopup();
    // Every challenge Awarded (true without challenges); false without a
    // mission.
    static bool AreAllChallengesClaimed(const QuarloMissionModel* missionModel);
    // Raises the mission's OnFinalChallengeClaimed with the goods.
    void AlternateClaimSuccessFlow(QuarloMissionModel& missionModel,
                                   const QuarloGoodsList& awardedGoods);

protected:
    QuarloMissionController();

private:
    // Leaves the model's event and cancels the timers (a replaced controller).
    void Detach();
    engine::Task<void> GetNewMissionData(float delaySeconds);
    engine::Task<void> StartMissionTimer(std::shared_ptr<QuarloMissionModel> missionModel,
                                         engine::CancellationToken token);
    int64_t UserId() const;

    using ClaimRetry = std::function<engine::Task<std::optional<QuarloGoodsList>>()>;
    using ClaimAllRetry =
        std::function<engine::Task<std::optional<std::vector<QuarloGoodsList>>>()>;
    engine::Task<std::pair<QuarloMissionClaimModel, ResponseStatus>> SendClaimChallenge(
        const QuarloMissionModel& mission, int32_t order, bool showLoading);
    std::shared_ptr<QuarloChallengeModel> GetChallengeModelToClaim(
        const QuarloMissionModel& mission, int32_t order, int32_t missionType);
    void SetNextChallengeContinuationState(QuarloMissionModel& mission, int32_t currChallengeOrder,
                                           int32_t missionType);
    engine::Task<std::optional<QuarloGoodsList>> OnChallengeClaimSuccess(
        int32_t missionType, bool callOnGoodsClaimedOnSuccess,
        std::shared_ptr<QuarloMissionModel> mission,
        std::shared_ptr<QuarloChallengeModel> challenge, QuarloGoodsList goods);
    engine::Task<void> ShowClaimSuccessFlow(std::shared_ptr<QuarloMissionModel> mission,
                                            QuarloGoodsList goods);
    void ClaimSuccessFlow(const QuarloMissionModel& mission, const QuarloGoodsList& goods);
    std::shared_ptr<engine::Template> GetClaimPopupObject(int32_t missionType) const;
    void TryUpdateIMS(const std::optional<engine::Json>& imsData);
    static void UpdateAllMissionChallengesToAwarded(const QuarloMissionModel& mission);
    engine::Task<std::optional<QuarloGoodsList>> ClaimFailOrTimeoutFlow(
        int32_t order, int32_t missionType, bool callOnGoodsClaimedOnSuccess,
        std::optional<std::string> errorText);
    engine::Task<std::optional<std::vector<QuarloGoodsList>>> ClaimFailOrTimeoutFlow(
        int32_t missionType, bool showLoading, bool callOnGoodsClaimedOnSuccess,
        std::optional<std::string> errorText);
    // Answers whether the player chose to try again.
    engine::Task<bool> HandleClaimFailureFlow(ResponseStatus failureReason,
                                              std::optional<std::string> errorText,
                                              bool showTryAgain);
    void ClaimNetworkErrorFlow(ResponseStatus responseStatus, const std::string& errorText);

    std::map<int32_t, std::shared_ptr<MissionMetaParams>> _missionMetaParamsDict;
    std::map<int32_t, std::shared_ptr<const QuarloMissionModel>> _lastVisibleQuarloMissions;
    IQuarloPopupRef* _claimPopupRef = nullptr;
    // The handle's life when it is a scene object: a popup closed by its own
    // close button must not be closed again through a dangling handle.
    engine::Ref<IQuarloPopupRef> _claimPopupLife;
    std::unique_ptr<IMissionsComm> _comms;
    bool _fetchingNewMissionData = false;
    engine::Event<> _onNewMissionDataFetch;
    std::unique_ptr<engine::CancellationTokenSource> _missionsTimerCancellationTokenSource;
    std::unique_ptr<QuarloRemoteAssetManager> _remoteAssetManager;
    std::vector<ViewFlow> _viewsFlowTasks;
    LobbyFlowStartedAction _onBackToLobbyStartAction;
    // Missions whose end this controller's timers already ran: a server that
    // still lists an ended mission must not bring a refetch loop.
    std::set<std::string> _endedMissionIds;
};
