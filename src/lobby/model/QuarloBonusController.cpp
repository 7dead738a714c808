/*
 * Runs the bonus claims against the server and applies each successful answer to the player's
 * goods, coin balance and, for some kinds, the bonus model. The general claim and the dynamic
 * claim are coroutines with a common middle part: loading overlay, request, parsed award, applied
 * answer, in-app-message event. Video claims wrap the dynamic claim and deep-link claims wrap the
 * general one. Popups, overlay and analytics go through the host, and goods and messages through
 * the adapters; each of these may be null. Outside claims, the controller refills the bonus model
 * from login answers and schedules reminders while the game is in the background.
 */
#include "lobby/model/QuarloBonusController.h"

#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/model/IBonusAwardedPopup.h"
#include "lobby/model/IQuarloBonusHost.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/model/QuarloHourlyBonus.h"
#include "lobby/model/QuarloInviteBonus.h"
#include "messaging/IMSZoneActions.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/LenientJson.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/ResponseStatusExtensions.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/user/QuarloPlatformUserController.h"

namespace {

// The switch has no default: a number outside the enumeration, such as 9, falls through to the end
// and is given as its decimal text, "9".
std::string BonusTypeName(QuarloBonus::BonusTypes type) {
    using Types = QuarloBonus::BonusTypes;
    switch (type) {
        case Types::Hourly:
            return "Hourly";
        case Types::LevelUp:
            return "LevelUp";
        case Types::GeneralBonus:
            return "GeneralBonus";
        case Types::Collectible:
            return "Collectible";
        case Types::Achievement:
            return "Achievement";
        case Types::Gift:
            return "Gift";
        case Types::Invite:
            return "Invite";
        case Types::RateUs:
            return "RateUs";
        case Types::Daily:
            return "Daily";
        case Types::RewardedVideoBonus:
            return "RewardedVideoBonus";
        case Types::RewardedSlotVideoBonus:
            return "RewardedSlotVideoBonus";
        case Types::RewardedHourlyVideoBonus:
            return "RewardedHourlyVideoBonus";
        case Types::RewardedVideoLevelUp:
            return "RewardedVideoLevelUp";
        case Types::RewardedVideoLoseInARow:
            return "RewardedVideoLoseInARow";
        case Types::Redeem:
            return "Redeem";
        case Types::EnergyBonus:
            return "EnergyBonus";
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::string AwardText(const QuarloBonusAwarded& awards) {
    return "Interval " + std::to_string(awards.Interval) + ", NextStep " +
           std::to_string(awards.NextStep) + ", GoodsIndex " + std::to_string(awards.GoodsIndex) +
           ", FriendsFactor " + std::to_string(awards.FriendsFactor) + ", goods [" +
           awards.goodsList.ToString() + "]";
}

}  // namespace

// Hides the loading overlay once: at Hide, or when the claim's frame ends
// without it (a thrown claim), so that input is never left blocked.
class QuarloBonusController::LoadingScope {
public:
    LoadingScope(QuarloBonusController& owner, float delaySeconds) : m_owner(owner) {
        m_owner.ShowLoading(delaySeconds);
    }
    ~LoadingScope() { Hide(); }
    // Not copyable, since a copy would carry its own m_shown and hide the overlay a second time.
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

    void Hide() {
        // The flag makes Hide repeatable: after an explicit call, the one from the destructor does
        // nothing, so it cannot hide an overlay that another claim has shown since.
        if (m_shown) {
            m_shown = false;
            m_owner.HideLoading();
        }
    }

private:
    // A plain reference, so the controller must outlive each claim that is still waiting for its
    // answer.
    QuarloBonusController& m_owner;
    bool m_shown = true;
};

QuarloBonusController& QuarloControllers::Bonus() {
    return Get<QuarloBonusController>();
}

QuarloBonusModel* QuarloModels::Bonus() {
    return QO::C().Bonus().Model();
}

std::string QuarloBonusController::TypeName(BonusTypes type) {
    return BonusTypeName(type);
}

QuarloBonusController& QuarloBonusController::Instance() {
    return QO::C().Bonus();
}

QuarloBonusController::QuarloBonusController()
    : m_server(std::make_unique<QuarloBonusesServer>(
          QO::C().Env().GetServerHost(QuarloBonusesServer::BONUSES_SERVER_NAME))) {
    // The server object is kept and only its host changes, so m_server stays valid for the
    // controller's whole life.
    m_envChange = QO::C().Env().OnEnvChange.AddScoped([this] {
        m_server->ChangeHost(QO::C().Env().GetServerHost(QuarloBonusesServer::BONUSES_SERVER_NAME));
    });
    FollowBackground();
    // Reminders still pending under the two ids are withdrawn at once, without waiting for a
    // return from the background.
    CancelTimedBonusNotifications();
}

void QuarloBonusController::FollowBackground() {
    // The background controller may not exist yet when the constructor calls this; Init calls it
    // again and so gets a second chance to subscribe. While there is none, the present
    // subscriptions are left alone.
    QuarloBackgroundController* background = QuarloBackgroundController::Instance();
    if (background == nullptr)
        return;
    // Assigning resets the subscriptions to an earlier watch: one of each.
    m_goingToBackground =
        background->OnGoingToBackground.AddScoped([this] { ScheduleTimedBonusNotifications(); });
    m_backFromBackground =
        background->OnBackFromBackground.AddScoped([this](bool isTimeout, engine::Duration away) {
            CancelTimedBonusNotifications(isTimeout, away);
        });
}

void QuarloBonusController::Init() {
    // Made before the login callback is registered, because ReadBonusData ignores an answer while
    // m_model is null. A repeated Init replaces the model, so bonus pointers taken from the old
    // one must not be kept across it.
    m_model = std::make_unique<QuarloBonusModel>();
    FollowBackground();
    m_readBonusData.Register([this](const Response& response) { ReadBonusData(response); });
}

void QuarloBonusController::ReadBonusData(const Response& response) {
    // An answer without "bos" leaves the model as it is. A std::exception from the parse ends here
    // as an Error line and does not reach the code that ran the callback.
    try {
        const engine::Json* bonuses = LenientJson::Member(response.JsonNode(), "bos");
        if (bonuses != nullptr && m_model)
            m_model->ParseBonuses(bonuses);
    } catch (const std::exception& error) {
        QuarloLogger::ErrorFormat("Error parsing bonus data {0}", error);
    }
}

// The adapters are kept as plain pointers and never deleted here, so they must outlive their use
// by claims. Either may be null: the steps that need it are then left out.
void QuarloBonusController::SetGameAdapters(IGoodsGameAdapter* goodsGameAdapter,
                                            IIMSGameAdapter* imsGameAdapter) {
    m_goodsGameAdapter = goodsGameAdapter;
    m_imsGameAdapter = imsGameAdapter;
}

// --- the loading overlay ----------------------------------------------------

void QuarloBonusController::ShowLoading(float delaySeconds) {
    if (m_host != nullptr)
        m_host->ShowLoading(delaySeconds);
}

void QuarloBonusController::HideLoading() {
    if (m_host != nullptr)
        m_host->HideLoading();
}

// --- claims -----------------------------------------------------------------

std::shared_ptr<QuarloBonusAwarded> QuarloBonusController::ParseQuarloBonusAwarded(
    const engine::Json* jsonNode) {
    // The result is never null. Missing goods do not turn the claim into a failure, as the server
    // has already granted it; the award just holds an empty list.
    auto awards = std::make_shared<QuarloBonusAwarded>();
    const engine::Json* goods = LenientJson::Member(jsonNode, "rGs");
    if (goods != nullptr && goods->is_array())
        awards->goodsList = QuarloGoodsJsonParser::ParseGoodsList(*goods);
    else
        QuarloLogger::Warn("A successful bonus claim carried no \"rGs\" goods: an empty award.");
    awards->Interval = LenientJson::Int32(jsonNode, "nSIl");
    awards->NextStep = LenientJson::Int32(jsonNode, "nSp");
    awards->GoodsIndex = LenientJson::Int32(jsonNode, "gIx");
    awards->FriendsFactor = LenientJson::Int32(jsonNode, "fFr");
    return awards;
}

// Carries out the answer's effects in order (message data, goods, coin balance) and returns the
// balance to report. "cBe" is a total and not a gain: with 1200 coins held and a "cBe" of 1500,
// the balance is set to 1500 and 1500 is returned. Without a readable number, the balance the user
// model holds after the goods step is returned, or 0 without a user.
int64_t QuarloBonusController::ApplyClaimAnswer(const engine::Json* answer,
                                                const QuarloBonusAwarded& awards) {
    QuarloPlatformUserModel* user = QO::M().User();
    // Optional, so that a real balance of 0 is still written and can be told from a missing or
    // unreadable value.
    const std::optional<int64_t> coins = LenientJson::Int64(LenientJson::Member(answer, "cBe"));
    const engine::Json* ims = LenientJson::Member(answer, "ims");
    if (ims != nullptr && ims->is_object()) {
        if (m_imsGameAdapter != nullptr)
            m_imsGameAdapter->AddIMSEvent(*ims);
        else
            QuarloLogger::Error("No in-app-message adapter: a claim's ims data is not stored.");
    }
    QuarloLogger::DebugFormat("Bonus awarded: {0}", AwardText(awards));
    if (m_goodsGameAdapter != nullptr)
        m_goodsGameAdapter->OnGoodsClaimed(awards.goodsList, nullptr, nullptr, false);
    else
        QuarloLogger::Error("No goods adapter: a claim's goods are not added.");
    if (!coins) {
        QuarloLogger::Warn("A bonus claim's \"cBe\" is not a number: the coin balance stays.");
        return user != nullptr ? user->GetCoins() : 0;
    }
    // Set after the goods adapter has run, so that the server's total has the last word over any
    // coin change made there.
    if (user != nullptr)
        user->SetBalance("C", *coins);
    return *coins;
}

// Brings the model in line with a claim that has just succeeded, so that the bonus need not wait
// for the next login to change. Kinds other than Hourly, Daily and Invite return at once without a
// log line.
void QuarloBonusController::MoveClaimedBonusOn(BonusTypes bonusType,
                                               const QuarloBonusAwarded& awards) {
    if (bonusType != BonusTypes::Hourly && bonusType != BonusTypes::Daily &&
        bonusType != BonusTypes::Invite)
        return;
    QuarloBonus* claimed = m_model ? m_model->FindBonus(bonusType) : nullptr;
    if (claimed == nullptr) {
        QuarloLogger::WarnFormat(
            "The claimed {0} bonus is not in the bonus model: it stays as it was.",
            BonusTypeName(bonusType));
        return;
    }
    // The branch follows the object's class and not bonusType, so an object of some other class is
    // left untouched.
    if (auto* hourly = dynamic_cast<QuarloHourlyBonus*>(claimed)) {
        // Set before the entitlement, because SetIsEntitled raises its event at once and a
        // listener should find the new interval.
        hourly->SetInterval(awards.Interval);
        // An interval of 3600 ends the entitlement until the bonus is due again, while 0 leaves
        // the entitlement as it was.
        if (awards.Interval >= 1)
            hourly->SetIsEntitled(false);
    } else if (auto* daily = dynamic_cast<QuarloDailyBonus*>(claimed)) {
        // All of the next round's values are stored before SetIsEntitled raises its event, so
        // listeners never see a mix of old and new. Unlike the hourly bonus, a daily one loses its
        // entitlement whatever the interval.
        daily->SetInterval(awards.Interval);
        daily->SetNextStep(awards.NextStep);
        daily->SetGoodsList(awards.goodsList);
        daily->SetIsEntitled(false);
    } else if (auto* invite = dynamic_cast<QuarloInviteBonus*>(claimed)) {
        // An invite claim changes nothing in the model. It only reports the number of inviters as
        // text, so three inviters are sent as "3".
        if (m_host != nullptr)
            m_host->SendAnalyticsEvent("Bonus:FriendsJoined", {"Development", "Tracking"},
                                       {{"Inviters", std::to_string(invite->Inviters().size())}});
    }
}

void QuarloBonusController::FireBonusClaimedEvent() {
    // Without an adapter this is skipped silently; ApplyClaimAnswer logs the missing adapter only
    // when the answer carries message data.
    if (m_imsGameAdapter != nullptr)
        m_imsGameAdapter->TriggerIMSEvent(BONUS_CLAIMED_IMS_EVENT, true);
}

void QuarloBonusController::ShowClaimError(::ResponseStatus status, bool showErrorMessage) {
    // The status only chooses between the network form and the ordinary form of the popup.
    if (showErrorMessage && m_host != nullptr)
        m_host->ShowClaimError(ResponseStatusExtensions::IsNetworkError(status));
}

// Claims one bonus by kind and reports the outcome twice, through claimedDelegate and through the
// returned response. The text and list parameters are taken by value because the coroutine goes on
// after the caller's statement has ended; references could dangle by then.
engine::Task<BonusResponse> QuarloBonusController::ClaimBonus(
    BonusTypes bonusType, int32_t numOfFriends, std::optional<std::vector<std::string>> senderIds,
    int32_t leaderboardRank, QuarloBonusClaimedDelegate claimedDelegate,
    std::optional<std::string> token, bool showErrorMessage, float delayUnlitLoadingShow,
    bool isRedeem, std::optional<std::string> imsMetadata, std::optional<std::string> referralToken,
    ResponseDelegate onLoginResponse) {
    LoadingScope loading(*this, delayUnlitLoadingShow);
    const Response response = co_await m_server->ClaimBonus(
        bonusType, std::move(token), numOfFriends, std::move(senderIds), leaderboardRank, isRedeem,
        std::move(imsMetadata), std::move(referralToken), std::move(onLoginResponse));
    if (!response.Success()) {
        QuarloLogger::DebugFormat("Bonus type: {0}, was not awarded", BonusTypeName(bonusType));
        // The popup is requested while the overlay is still up, then the overlay goes, and only
        // then does the delegate run. On success the delegate runs before the overlay is hidden.
        ShowClaimError(response.ResponseStatus(), showErrorMessage);
        loading.Hide();
        if (claimedDelegate)
            claimedDelegate(false, 0, nullptr);
        co_return BonusResponse(response.ResponseStatus());
    }
    std::shared_ptr<QuarloBonusAwarded> awards = ParseQuarloBonusAwarded(response.JsonNode());
    // Must come before the view update and the delegate, which rely on the balance it stores and
    // returns.
    const int64_t newBalance = ApplyClaimAnswer(response.JsonNode(), *awards);
    if (UpdateBalanceViewFromModel)
        UpdateBalanceViewFromModel();
    // Done before the delegate is called, so that the delegate finds the claimed bonus already
    // moved on.
    MoveClaimedBonusOn(bonusType, *awards);
    FireBonusClaimedEvent();
    if (claimedDelegate)
        claimedDelegate(true, newBalance, awards);
    loading.Hide();
    // Moved only here, after the last other use. The delegate and the response share one award
    // object, so a change made through either is seen by both.
    co_return BonusResponse(std::move(awards));
}

// Not a coroutine itself: it returns the inner task, whose by-value parameters take over the moved
// arguments, so nothing refers back to this call.
engine::Task<BonusResponse> QuarloBonusController::ClaimDynamicBonus(
    std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
    bool showErrorMessage, std::function<void()> rewardPopupClosed, bool showRewardOverlay) {
    return ClaimDynamicBonusTask(std::move(interactionZone), actionParamIndex, showErrorMessage,
                                 std::move(rewardPopupClosed), showRewardOverlay,
                                 BONUS_AWARDED_POPUP);
}

engine::Task<BonusResponse> QuarloBonusController::ClaimDynamicVideoBonus(
    std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
    bool showErrorMessage, std::function<void()> rewardPopupClosed, bool showRewardOverlay) {
    BonusResponse result = co_await ClaimDynamicBonusTask(
        std::move(interactionZone), actionParamIndex, showErrorMessage,
        std::move(rewardPopupClosed), showRewardOverlay, REWARDED_VIDEO_CLAIM_POPUP);
    // Raised after the inner claim has finished, so the award is applied and the overlay hidden by
    // then. The reward popup may still be in the making, as the claim does not wait for it.
    if (result.Success())
        OnVideoBonusClaimed.Invoke();
    co_return result;
}

// Claims the bonus that a message zone's action describes. Unlike ClaimBonus it has no bonus kind,
// so it neither moves a bonus on in the model nor calls UpdateBalanceViewFromModel.
// rewardPopupClosed is used only after a successful claim with showRewardOverlay: it goes to the
// popup, or runs at once when there are no goods. In other cases the caller has to go on from the
// returned response.
engine::Task<BonusResponse> QuarloBonusController::ClaimDynamicBonusTask(
    std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
    bool showErrorMessage, std::function<void()> rewardPopupClosed, bool showRewardOverlay,
    std::string rewardOverlayName) {
    LoadingScope loading(*this, 0);
    // An index outside a non-empty action list names no action, as for
    // purchases and exchanges; nothing is sent for it.
    std::shared_ptr<const IMSActionValue> value =
        IMSZoneActions::ValueAt(interactionZone.get(), actionParamIndex);
    // Both tests are needed before the value is dereferenced for the request. This failure shows
    // no popup, whatever showErrorMessage says; the caller learns of it from FailedSanityCheck.
    if (value == nullptr || !value->Value()) {
        QuarloLogger::Error(
            "Trying to claim dynamic bonus, but interactionZone is missing vital data");
        loading.Hide();
        co_return BonusResponse(::ResponseStatus::FailedSanityCheck);
    }

    const Response response = co_await m_server->ClaimDynamicBonus(
        interactionZone->Metadata(), *value->Value(), interactionZone->OriginMetadata(),
        std::nullopt, value->ExtraData());
    if (!response.Success()) {
        ShowClaimError(response.ResponseStatus(), showErrorMessage);
        loading.Hide();
        co_return BonusResponse(response.ResponseStatus());
    }

    std::shared_ptr<QuarloBonusAwarded> awards = ParseQuarloBonusAwarded(response.JsonNode());
    ApplyClaimAnswer(response.JsonNode(), *awards);
    FireBonusClaimedEvent();
    if (showRewardOverlay) {
        if (!awards->goodsList.Goods.empty()) {
            // Starts the popup and goes on, so the claim can complete before the popup is on
            // screen. Its goods are copied into the popup's own task, which leaves awards free to
            // be moved into the response below.
            ShowBonusAwardedPopup(awards->goodsList, rewardOverlayName,
                                  std::move(rewardPopupClosed));
        } else {
            QuarloLogger::Warn(
                "Finished claim flow and was told to show reward overlay, but no goods were "
                "awarded, so we're not showing the overlay.");
            // No popup will ever close here, so the callback runs now and a caller waiting for it
            // can go on.
            ActionUtilities::SafeCall(rewardPopupClosed);
        }
    }
    loading.Hide();
    co_return BonusResponse(std::move(awards));
}

// Claims the bonus named by a code from the app's external parameters and shows the outcome
// itself. The claim goes out as GeneralBonus, a kind that MoveClaimedBonusOn passes over, so the
// bonus model stays unchanged.
engine::Task<BonusResponse> QuarloBonusController::ClaimDeepLinkBonus(
    bool showRewardOverlay, std::string bonusRewardsOverlay, bool showErrorMessage) {
    // Consumed by the read: a code is sent at most once per run.
    const std::optional<std::string> code =
        QO::C().Get<QuarloExternalParamsManager>().GetParam(DEEP_LINK_BONUS_PARAM, true);
    // A missing or blank code ends the call before anything is sent or shown, even with
    // showErrorMessage.
    if (!code || GeneralUtilities::IsEmptyOrWhiteSpace(*code)) {
        QuarloLogger::Info("Cannot claim deep like award, no bonus code external parameter found.");
        co_return BonusResponse(::ResponseStatus::FailedSanityCheck);
    }
    // showErrorMessage is passed as false so that ClaimBonus does not show its own popup;
    // otherwise a failure could bring up two, that one and the message below.
    BonusResponse result =
        co_await ClaimBonus(BonusTypes::GeneralBonus, 0, std::nullopt, 0, {}, *code, false, 0,
                            false, std::nullopt, std::nullopt, {});
    if (result.Success()) {
        if (showRewardOverlay)
            ShowBonusAwardedPopup(result.BonusAwards()->goodsList, bonusRewardsOverlay, nullptr);
    } else if (showErrorMessage && m_host != nullptr) {
        m_host->ShowError(ResponseStatusExtensions::IsNetworkError(result.ResponseStatus()),
                          REWARD_NO_LONGER_AVAILABLE);
    }
    co_return result;
}

// --- popups -----------------------------------------------------------------

void QuarloBonusController::ShowBonusAwardedPopup(const QuarloGoodsList& goods,
                                                  const std::string& popupName,
                                                  std::function<void()> popupClosed) {
    // The task is left to run by itself, so the caller gets no result; a popup that cannot be
    // shown is noticed only in the log.
    engine::Forget(ShowBonusAwardedPopupTask(goods, popupName, std::move(popupClosed)),
                   "QuarloBonusController.ShowBonusAwardedPopup");
}

// goods and popupName are by value although the caller passes references: the task waits for the
// popup to be made, and the caller's objects may be gone by then.
engine::Task<void> QuarloBonusController::ShowBonusAwardedPopupTask(
    QuarloGoodsList goods, std::string popupName, std::function<void()> popupClosed) {
    if (m_host == nullptr) {
        QuarloLogger::Error("No bonus host: the popup " + popupName + " is not shown.");
        co_return;
    }
    engine::GameObject* popup = co_await m_host->CreatePopup(
        popupName, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, true);
    // The host has already logged the failure, so no second line is written. popupClosed does not
    // run in this case.
    if (popup == nullptr)
        co_return;
    // Looked up by the interface, so any popup variant that implements it will do and this code
    // needs no view class.
    if (auto* view = popup->GetComponent<IBonusAwardedPopup>())
        view->InitView(goods, true, std::move(popupClosed));
    else
        QuarloLogger::Error("The popup " + popupName + " has no BonusAwardedPopupView.");
}

engine::Task<void> QuarloBonusController::ShowDailyBonusPopup(QuarloPopupAddMode addMode,
                                                              bool darken) {
    if (m_host == nullptr) {
        QuarloLogger::Error("No bonus host: the daily bonus popup is not shown.");
        co_return;
    }
    // Completes once the popup has been made, not when the player closes it. The popup object is
    // not used, so a null result goes unnoticed here.
    co_await m_host->CreatePopup(DAILY_BONUS_POPUP, addMode, darken);
}

// --- notifications ----------------------------------------------------------

void QuarloBonusController::ScheduleTimedBonusNotifications() {
    QuarloPlatformNotificationsController* notifications = QO::C().Notifications();
    if (notifications == nullptr) {
        QuarloLogger::Warn("Not scheduling bonus notifications - notification system is offline.");
        return;
    }
    if (!m_model)
        return;
    // One reading of the clock serves both tests below, so the two bonuses are judged against the
    // same moment.
    const auto now = engine::Clock::NowLocal();
    // FindBonus may give null, which dynamic_cast passes on as null. Only a time still ahead is
    // scheduled: with the bonus due at 14:00, leaving at 13:20 sets a reminder for 14:00, while
    // leaving at 14:05 sets none.
    if (auto* daily = dynamic_cast<QuarloDailyBonus*>(m_model->FindBonus(BonusTypes::Daily));
        daily != nullptr && daily->NextBonusTime() > now) {
        const auto [header, body] = notifications->Texts().GetDailyBonusText(
            daily->NextStep() == 7, QuarloNotificationTexts::INDEX_FOR_RANDOM);
        // The fixed id is what lets CancelTimedBonusNotifications find this reminder again on
        // return.
        notifications->ScheduleNotification(DAILY_BONUS_NOTIFICATION_ID, daily->NextBonusTime(),
                                            header, body);
    }
    // Independent of the daily reminder: either, both or neither may be scheduled, each under its
    // own id.
    if (auto* hourly = dynamic_cast<QuarloHourlyBonus*>(m_model->FindBonus(BonusTypes::Hourly));
        hourly != nullptr && hourly->NextBonusTime() > now) {
        const auto [header, body] = notifications->Texts().GetPairHourlyBonusText(
            QuarloNotificationTexts::INDEX_FOR_RANDOM);
        notifications->ScheduleNotification(HOURLY_BONUS_NOTIFICATION_ID, hourly->NextBonusTime(),
                                            header, body);
    }
}

// The parameters only match the background event and are ignored: both reminders are withdrawn
// however long the player was away and whether or not it was a timeout.
void QuarloBonusController::CancelTimedBonusNotifications(bool, engine::Duration) {
    if (QuarloPlatformNotificationsController* notifications = QO::C().Notifications()) {
        notifications->CancelPendingNotification(DAILY_BONUS_NOTIFICATION_ID);
        notifications->CancelPendingNotification(HOURLY_BONUS_NOTIFICATION_ID);
    }
}
