#pragma once

#include <map>
#include <memory>
#include <string>

#include "device/PublisherSdk.h"
#include "engine/events/Event.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/user/LoginActionRegistration.h"

class QuarloRestClient;

// The ad manager over the publisher's SDK (device::Services::Current().
// PublisherSdk). It also reports, once per ad kind, the revenue of the first
// ad that loads to the game server ("saveAdsData" on the host "User"; sent
// after the next login when no one is signed in yet), and every impression's
// revenue to the attribution service ("ad_revenue").
//
// Main thread only; lives for the process once the ads set-up made it.
class QuarloPellixAdManager : public QuarloAdManager {
public:
    // The remote setting: the seconds a rewarded video must be watched.
    static constexpr const char* MIN_WATCH_TIME_SETTING = "RVMinWatchTime";

    QuarloPellixAdManager();
    ~QuarloPellixAdManager() override;

    engine::Task<bool> ShowRewardedVideoAd(std::string placementName) override;
    engine::Task<bool> ShowInterstitialAd(std::string placementName) override;
    // Nothing to do on a pause.
    void OnApplicationPause(bool) override {}
    bool RewardedVideosAvailable() override;
    bool InterstitialsAvailable() override;

    // Whether watchedSeconds reach the remote "RVMinWatchTime" (0 by default).
    static bool ValidateMinimumWatchTime(double watchedSeconds);
    // The "ePe" code of a revenue precision: "publisher_defined" 1, "exact" 2,
    // "estimated" 3, "undefined" 4, anything else 5.
    static int32_t PrecisionCode(const std::string& precision);

    void OnInterstitialAdLoaded(const device::AdInfo& adInfo);
    void OnRewardedVideoLoaded(const device::AdInfo& adInfo);
    void OnAdImpressionTracked(const device::ImpressionInfo& impression);
    // Sends "saveAdsData" without waiting for its answer, now or after the
    // next login when there is no usable login token.
    void SendSaveAdsData(const std::string& ecpmType, double revenue, const std::string& precision);

private:
    void OnAdLoaded(device::AdKind kind, const device::AdInfo& adInfo);
    // Logs and sends the first load of a kind; later ones are ignored.
    void ReportFirstLoad(bool& reported, const std::string& kind, const std::string& ecpmType,
                         const device::AdInfo& adInfo);

    // The SDK at construction, which the handlers are subscribed to.
    std::shared_ptr<device::PublisherSdk> m_sdk;
    std::shared_ptr<QuarloRestClient> _restClient;
    // Only the first load of each kind is reported.
    bool m_interstitialReported = false;
    bool m_rewardedReported = false;
    engine::SubscriptionId m_impressionSubscription;
    engine::SubscriptionId m_loadedSubscription;
    // A report waiting for the next login, by its "tye".
    std::map<std::string, LoginActionRegistration> m_sendAfterLogin;
};
