/*
 * Shows rewarded and interstitial ads through the publisher SDK and reports ad revenue by two
 * separate routes. Load events pass through OnAdLoaded to ReportFirstLoad, which lets one report
 * per ad kind on to SendSaveAdsData and the game server; impression events go straight back to the
 * SDK as "ad_revenue". The constructor subscribes both handlers and the destructor removes them
 * from the same SDK object, which the manager keeps alive until then.
 */
#include "platform/analytics/QuarloPellixAdManager.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "device/Services.h"
#include "engine/tasks/Forget.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloUserController.h"

namespace {

std::string ClockText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::ostringstream text;
    text << std::put_time(&utc, "%Y-%m-%d %H:%M:%S");
    return text.str();
}

// Decides for SendSaveAdsData between sending at once and waiting for a login: a token that is
// present but empty, or equal to the client's INVALID_LOGIN_TOKEN, counts as none.
bool HasUsableLoginToken() {
    const auto& token = QuarloRestClient::LoginToken();
    return token.has_value() && !token->empty() && *token != QuarloRestClient::INVALID_LOGIN_TOKEN;
}

}  // namespace

QuarloPellixAdManager::QuarloPellixAdManager()
    : m_sdk(device::Services::Current().PublisherSdk),
      _restClient(std::make_shared<QuarloRestClient>(QO::C().Env().GetServerHost("User"))) {
    m_sdk->OnImpression.Remove(m_impressionSubscription);
    m_impressionSubscription = m_sdk->OnImpression.Add(
        [this](const device::ImpressionInfo& impression) { OnAdImpressionTracked(impression); });
    m_loadedSubscription = m_sdk->OnAdLoaded.Add(
        [this](device::AdKind kind, const device::AdInfo& adInfo) { OnAdLoaded(kind, adInfo); });
}

// The handlers capture this, so they must be removed before the manager goes. m_sdk is used and
// not the current service, which may be another one by now.
QuarloPellixAdManager::~QuarloPellixAdManager() {
    m_sdk->OnImpression.Remove(m_impressionSubscription);
    m_sdk->OnAdLoaded.Remove(m_loadedSubscription);
}

bool QuarloPellixAdManager::RewardedVideosAvailable() {
    return m_sdk->IsRewardedAvailable();
}

bool QuarloPellixAdManager::InterstitialsAvailable() {
    return m_sdk->IsInterstitialAvailable();
}

// placementName is taken by value, so the coroutine owns its text across the await whatever the
// caller does with its own string.
engine::Task<bool> QuarloPellixAdManager::ShowRewardedVideoAd(std::string placementName) {
    if (!RewardedVideosAvailable()) {
        QuarloLogger::Warn(
            "Rewarded video ads unavailable, please make sure ads were loaded correctly.");
        co_return false;
    }
    QuarloLogger::DebugFormat("Rewarded Video now starting at {0} in placement {1}", ClockText(),
                              placementName);
    const device::RewardedResult result = co_await m_sdk->ShowRewarded(placementName);
    QuarloLogger::Debug("Rewarded Video now ended at " + ClockText() + " with pellix returning `" +
                        (result.completed ? "true" : "false") + "`");
    // Completion alone is not enough: with "RVMinWatchTime" at 20, a completed video watched for
    // 19.5 seconds gives false and one watched for 20 gives true. The setting is read only after a
    // completed video.
    co_return result.completed&& ValidateMinimumWatchTime(result.watchedSeconds);
}

engine::Task<bool> QuarloPellixAdManager::ShowInterstitialAd(std::string placementName) {
    if (!InterstitialsAvailable()) {
        QuarloLogger::Warn(
            "Interstitial ads unavailable, please make sure ads were loaded correctly.");
        co_return false;
    }
    co_return co_await m_sdk->ShowInterstitial(placementName);
}

bool QuarloPellixAdManager::ValidateMinimumWatchTime(double watchedSeconds) {
    const int64_t minimum = QO::C().RemoteConfigProvider().GetLong(MIN_WATCH_TIME_SETTING, 0);
    // The whole-number setting is converted to double, so the fractions of watchedSeconds count in
    // the comparison.
    return watchedSeconds >= static_cast<double>(minimum);
}

int32_t QuarloPellixAdManager::PrecisionCode(const std::string& precision) {
    if (precision == "publisher_defined")
        return 1;
    if (precision == "exact")
        return 2;
    if (precision == "estimated")
        return 3;
    if (precision == "undefined")
        return 4;
    return 5;
}

void QuarloPellixAdManager::OnAdLoaded(device::AdKind kind, const device::AdInfo& adInfo) {
    // Any kind other than Interstitial is reported as a rewarded video.
    if (kind == device::AdKind::Interstitial)
        OnInterstitialAdLoaded(adInfo);
    else
        OnRewardedVideoLoaded(adInfo);
}

void QuarloPellixAdManager::OnInterstitialAdLoaded(const device::AdInfo& adInfo) {
    ReportFirstLoad(m_interstitialReported, "Interstitial", "I", adInfo);
}

void QuarloPellixAdManager::OnRewardedVideoLoaded(const device::AdInfo& adInfo) {
    ReportFirstLoad(m_rewardedReported, "Rewarded Video", "RV", adInfo);
}

void QuarloPellixAdManager::ReportFirstLoad(bool& reported, const std::string& kind,
                                            const std::string& ecpmType,
                                            const device::AdInfo& adInfo) {
    if (reported)
        return;
    // reported refers to the member flag of this ad kind. It is set before the sending and not
    // reset in this class, so a later load does not repeat the report, whatever becomes of the
    // request.
    reported = true;
    QuarloLogger::Info(kind + " revenue value- " + std::to_string(adInfo.Revenue) +
                       " and revenue precision - " + adInfo.RevenuePrecision + " ");
    SendSaveAdsData(ecpmType, adInfo.Revenue, adInfo.RevenuePrecision);
}

void QuarloPellixAdManager::OnAdImpressionTracked(const device::ImpressionInfo& impression) {
    // Stays null, not an empty object, when the impression carries no revenue. A revenue of 0 is
    // still a value and is sent.
    engine::Json properties = nullptr;
    if (impression.Revenue) {
        properties = engine::Json::object();
        properties["revenue"] = *impression.Revenue;
    } else {
        QuarloLogger::Debug("Ad impression without revenue: ad_revenue is sent without it.");
    }
    m_sdk->SendEvent("ad_revenue", properties, {device::AnalyticsService::Attribution});
}

void QuarloPellixAdManager::SendSaveAdsData(const std::string& ecpmType, double revenue,
                                            const std::string& precision) {
    // A rewarded video with revenue 0.02 and precision "exact" gives "tye" "RV", "pRe" 0.02 and
    // "ePe" 2.
    engine::Json body = engine::Json::object();
    body["tye"] = ecpmType;
    body["pRe"] = revenue;
    body["ePe"] = PrecisionCode(precision);
    // The closure may wait for a login, so it holds its own copy of the body and only a weak
    // reference to the client; if the client is gone by then, nothing is sent.
    const std::weak_ptr<QuarloRestClient> client = _restClient;
    auto send = [client, body] {
        if (auto rest = client.lock())
            engine::Forget(rest->SendRequest("saveAdsData", body, {}, true), "saveAdsData");
    };
    if (HasUsableLoginToken()) {
        send();
        return;
    }
    // Keyed by ecpmType, so a waiting "I" report and a waiting "RV" report each have their own
    // registration.
    m_sendAfterLogin[ecpmType].RegisterOnce([send](const Response&) { send(); });
}
