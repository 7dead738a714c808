#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace device {

// The publisher SDK's analytics services, as events are addressed to them.
enum class AnalyticsService { Publisher = 0, GameAnalytics = 1, AppSettings = 2, Attribution = 3 };

// What the SDK is told at start-up.
struct PublisherSdkConfig {
    bool DebugLogs = false;
    // The SDK's analytics log level (1: errors only).
    int AnalyticsLogLevel = 1;
    // The build list of the game-analytics service (the app's version text).
    std::vector<std::string> BuildVersions;
};

// The SDK's answer once it has initialised: the player's consent and where
// the player is.
struct ConsentFlags {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;
    std::string CountryCode;
};

struct RewardedResult {
    // True only when the reward was earned.
    bool completed = false;
    double watchedSeconds = 0;
};

enum class AdKind { Interstitial, Rewarded };

// An ad impression; Revenue is absent when the network reports none.
struct ImpressionInfo {
    std::optional<double> Revenue;
};

// An ad that finished loading.
struct AdInfo {
    std::string AdUnitId;
    double Revenue = 0;
    // "publisher_defined", "exact", "estimated", "undefined" or other text.
    std::string RevenuePrecision;
};

// A completed store purchase, for the SDK's revenue tracking.
struct PurchaseData {
    std::string ProductId;
    std::string ProductName;
    std::string TransactionId;
    std::string CurrencyCode;
    double LocalizedPrice = 0;
    std::string PurchaseToken;
    // True: the SDK sends only its analytics of the purchase; false: it also
    // reports the revenue itself.
    bool AnalyticsOnly = false;
};

// An event of the attribution service, such as a purchase: its revenue in
// its currency, the product and the store's purchase token, and parameters
// the service hands back to the publisher's callbacks.
struct AttributionEvent {
    std::string Name;
    double Revenue = 0;
    std::string Currency;
    std::string ProductId;
    std::string PurchaseToken;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

// The publisher's SDK: start-up with consent, analytics events for its
// services, match start and end, interstitial and rewarded ads, purchase
// revenue and the privacy settings screen.
//
// Implementations: LinuxPublisherSdk (no ads, events logged); the tests'
// FakeDevice. Main thread only; callbacks and events arrive on it.
class PublisherSdk {
public:
    using InitializedHandler = std::function<void(const ConsentFlags&)>;

    virtual ~PublisherSdk() = default;

    // Starts the SDK; onInitialized is called once when it is ready (it may
    // be called before Initialize returns).
    virtual void Initialize(const PublisherSdkConfig& config, InitializedHandler onInitialized) = 0;
    // Calls onReady once the SDK's app-settings service is ready (true) or
    // has failed (false); at once when that is already known.
    virtual void WhenAppSettingsReady(std::function<void(bool)> onReady) = 0;
    // Whether the SDK feeds the app-settings analytics itself.
    virtual bool UsesAppSettingsAnalytics() = 0;
    // Whether the attribution service may run without consent.
    virtual bool IsAttributionEnforced() = 0;

    // A custom event with its parameters (a JSON object; null for none) for
    // the listed services.
    virtual void SendEvent(const std::string& name, const engine::Json& params,
                           const std::vector<AnalyticsService>& providers) = 0;
    virtual void GameStarted(const engine::Json& params) = 0;
    virtual void GameEnded(const std::string& reason, const engine::Json& params) = 0;

    virtual bool IsRewardedAvailable() = 0;
    // Shows a rewarded video; completes when it closes.
    virtual engine::Task<RewardedResult> ShowRewarded(const std::string& placement) = 0;
    // Reports that a button offering a rewarded video was shown.
    virtual void RewardedButtonShown(const std::string& placement) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    // Shows an interstitial; completes with the SDK's completion flag when it
    // closes or could not be shown.
    virtual engine::Task<bool> ShowInterstitial(const std::string& placement) = 0;
    engine::Event<const ImpressionInfo&> OnImpression;
    engine::Event<AdKind, const AdInfo&> OnAdLoaded;

    virtual void TrackPurchase(const PurchaseData& data) = 0;
    virtual void ShowPrivacySettings() = 0;
    // The SDK's own analytics user id; empty when it has none.
    virtual std::string AnalyticsUserId() = 0;

    // Sends an event to the attribution service (the purchase token is never
    // logged).
    virtual void TrackAttributionEvent(const AttributionEvent& event) = 0;
    // The attribution service's id of this device; empty when it has none.
    virtual std::string AttributionDeviceId() = 0;
};

}  // namespace device
