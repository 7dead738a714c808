#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "lobby/model/BonusResponse.h"
#include "lobby/model/QuarloBonusModel.h"
#include "lobby/model/QuarloBonusesServer.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/rest/Response.h"
#include "platform/rest/ResponseDelegate.h"
#include "platform/user/LoginActionRegistration.h"

class IGoodsGameAdapter;
class IIMSGameAdapter;
class IMSInteractionZone;
class IQuarloBonusHost;

// Called when a ClaimBonus ends: success, the new coin balance of the answer
// (0 on failure) and what was awarded (null on failure).
using QuarloBonusClaimedDelegate = std::function<void(
    bool success, int64_t newBalance, std::shared_ptr<QuarloBonusAwarded> bonusAwarded)>;

// The one place that keeps the player's bonuses and claims them: it owns the
// bonus model, refreshed from the "bos" section of every login answer, and
// the claim server on the current environment's "Bonuses" host (following
// every change of environment). A claim shows the loading overlay, asks the
// server, and on success credits the goods and coins, stores the answer's
// in-app-message data and fires in-app-message event "12"; the overlay is
// hidden on every path, a thrown one included.
//
//   QO::C().Bonus().Init();                      // the start-up bonus state
//   BonusResponse r = co_await QO::C().Bonus().ClaimBonus(Types::Hourly, ...);
//
// It reaches the platform through the adapters and the host it is given
// (SetGameAdapters, SetHost); without them a claim still runs and logs what
// it could not do. One per process (Instance(), also QO::C().Bonus());
// forgotten when the world goes. Main thread only.
class QuarloBonusController {
public:
    using BonusTypes = QuarloBonus::BonusTypes;

    static constexpr int32_t DAILY_BONUS_NOTIFICATION_ID = 1;
    static constexpr int32_t HOURLY_BONUS_NOTIFICATION_ID = 2;
    static constexpr const char* BONUS_CLAIMED_IMS_EVENT = "12";
    static constexpr const char* DEEP_LINK_BONUS_PARAM = "bc";
    static constexpr const char* BONUS_AWARDED_POPUP = "BonusAwardedPopup";
    static constexpr const char* REWARDED_VIDEO_CLAIM_POPUP = "RewardedVideoClaimPopup";
    static constexpr const char* DAILY_BONUS_POPUP = "DailyBonusPopup";
    static constexpr const char* REWARD_NO_LONGER_AVAILABLE = "Reward is no longer available";

    // The kind's name as the enumeration spells it ("Daily"); an unknown
    // number as its decimal text.
    static std::string TypeName(BonusTypes type);

    static QuarloBonusController& Instance();

    // Makes the claim server, follows environment changes, follows the
    // app's trips to the background (when its watch exists) and cancels the
    // bonus notifications left pending.
    QuarloBonusController();
    QuarloBonusController(const QuarloBonusController&) = delete;
    QuarloBonusController& operator=(const QuarloBonusController&) = delete;

    // A new empty model, and ReadBonusData registered to run after every
    // login (replacing an earlier registration; it runs at once when a login
    // has already completed). Also follows the background watch if it came
    // after the construction.
    void Init();
    // Hands the login answer's "bos", when present, to the model; an error
    // is logged ("Error parsing bonus data {0}") and the model keeps what the
    // parse left.
    void ReadBonusData(const Response& response);

    // The current model, or null before Init. Owned by the controller;
    // replaced by the next Init.
    QuarloBonusModel* Model() { return m_model.get(); }
    QuarloBonusesServer& Server() { return *m_server; }

    // Where claimed goods and the answers' in-app-message data go: the
    // platform's goods adapter (OnGoodsClaimed adds to the balances) and its
    // in-app-message adapter. Not owned; they must outlive the controller
    // (the platform passes its adapter, which lives for the process).
    void SetGameAdapters(IGoodsGameAdapter* goodsGameAdapter, IIMSGameAdapter* imsGameAdapter);
    // The overlay, popups and analytics of the rooms above; not owned, must
    // outlive the controller (the views room's host lives for the process).
    void SetHost(IQuarloBonusHost* host) { m_host = host; }

    // Claims a bonus of bonusType with "claimBonusPrize" under the loading
    // overlay (shown after delayUnlitLoadingShow seconds). Success: the
    // goods are added, the coins set from "cBe", "ims" stored,
    // UpdateBalanceViewFromModel called, the claimed Hourly, Daily or Invite
    // bonus of the model moved on, event "12" fired (and deleted), then
    // claimedDelegate, then the overlay hides. Failure: the claim-error
    // popup when showErrorMessage, the overlay hides, then claimedDelegate
    // (false, 0, null); the response carries the REST status (Unknown, 0,
    // without an answer). An answer without an "rGs" array is an empty award
    // (Warn line).
    engine::Task<BonusResponse> ClaimBonus(
        BonusTypes bonusType, int32_t numOfFriends = 0,
        std::optional<std::vector<std::string>> senderIds = std::nullopt,
        int32_t leaderboardRank = 0, QuarloBonusClaimedDelegate claimedDelegate = {},
        std::optional<std::string> token = std::nullopt, bool showErrorMessage = false,
        float delayUnlitLoadingShow = 0, bool isRedeem = false,
        std::optional<std::string> imsMetadata = std::nullopt,
        std::optional<std::string> referralToken = std::nullopt,
        ResponseDelegate onLoginResponse = {});

    // Claims the reward of the zone's action at actionParamIndex (its single
    // action when the list is empty) with "claimDynamicBonus", under the
    // loading overlay. A zone without that action or its value fails as
    // FailedSanityCheck without a request and without a popup. Success
    // applies the answer as ClaimBonus does (not the model, not
    // UpdateBalanceViewFromModel); with showRewardOverlay the goods show in
    // "BonusAwardedPopup", whose close runs rewardPopupClosed, or for an
    // empty award rewardPopupClosed runs at once (Warn line). Failure shows
    // the claim-error popup when showErrorMessage.
    engine::Task<BonusResponse> ClaimDynamicBonus(
        std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
        bool showErrorMessage, std::function<void()> rewardPopupClosed, bool showRewardOverlay);
    // The same with "RewardedVideoClaimPopup"; raises OnVideoBonusClaimed
    // after a success.
    engine::Task<BonusResponse> ClaimDynamicVideoBonus(
        std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
        bool showErrorMessage, std::function<void()> rewardPopupClosed, bool showRewardOverlay);
    // Claims the deep-link bonus code, the external parameter "bc" (consumed
    // by the read), as a GeneralBonus. Without a code: FailedSanityCheck,
    // nothing sent, no popup. Success with showRewardOverlay opens the popup
    // bonusRewardsOverlay, also for an empty award; failure with
    // showErrorMessage shows "Reward is no longer available".
    engine::Task<BonusResponse> ClaimDeepLinkBonus(bool showRewardOverlay,
                                                   std::string bonusRewardsOverlay,
                                                   bool showErrorMessage);
    // Opens "DailyBonusPopup" by addMode; completes when the popup exists
    // (or could not be made).
    engine::Task<void> ShowDailyBonusPopup(QuarloPopupAddMode addMode, bool darken);

    // Schedules notification 1 at the daily bonus's next time and 2 at the
    // hourly bonus's, each only when that time is still ahead; a Warn line
    // without a notifications controller.
    void ScheduleTimedBonusNotifications();
    // Cancels notifications 1 and 2 (the arguments are not used).
    void CancelTimedBonusNotifications(bool isTimeout = false,
                                       engine::Duration timeSpanInBackground = {});

    // The awarded record of a claim answer: "rGs" goods (none without the
    // array), "nSIl", "nSp", "gIx", "fFr" where present (else 0).
    static std::shared_ptr<QuarloBonusAwarded> ParseQuarloBonusAwarded(
        const engine::Json* jsonNode);

    // Raised after every successful ClaimDynamicVideoBonus.
    engine::Event<> OnVideoBonusClaimed;
    // Called, when set, after ClaimBonus wrote the new coin balance.
    std::function<void()> UpdateBalanceViewFromModel;

private:
    class LoadingScope;

    engine::Task<BonusResponse> ClaimDynamicBonusTask(
        std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
        bool showErrorMessage, std::function<void()> rewardPopupClosed, bool showRewardOverlay,
        std::string rewardOverlayName);
    // Stores "ims", logs the award, adds the goods and sets the coins; the
    // new balance (the current one when "cBe" is not a number).
    int64_t ApplyClaimAnswer(const engine::Json* answer, const QuarloBonusAwarded& awards);
    void MoveClaimedBonusOn(BonusTypes bonusType, const QuarloBonusAwarded& awards);
    void FireBonusClaimedEvent();
    void ShowClaimError(::ResponseStatus status, bool showErrorMessage);
    void ShowBonusAwardedPopup(const QuarloGoodsList& goods, const std::string& popupName,
                               std::function<void()> popupClosed);
    engine::Task<void> ShowBonusAwardedPopupTask(QuarloGoodsList goods, std::string popupName,
                                                 std::function<void()> popupClosed);
    // The loading overlay's show and hide, through the host.
    void ShowLoading(float delaySeconds);
    void HideLoading();
    void FollowBackground();

    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    IQuarloBonusHost* m_host = nullptr;
    std::unique_ptr<QuarloBonusModel> m_model;
    std::unique_ptr<QuarloBonusesServer> m_server;
    engine::ScopedSubscription m_envChange;
    engine::ScopedSubscription m_goingToBackground;
    engine::ScopedSubscription m_backFromBackground;
    const void* m_followedBackground = nullptr;
    LoginActionRegistration m_readBonusData;
};
