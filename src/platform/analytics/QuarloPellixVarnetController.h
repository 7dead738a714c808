#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/PublisherSdk.h"
#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/user/QuarloPlatformUserController.h"

class QuarloPellixAdManager;
class QuarloPellixAnalyticsProvider;

// The bridge to the publisher's SDK behind QO::C().Pellix(): starts the SDK
// (waiting for it as long as it takes: it may be waiting for the player's
// consent), sets up its analytics provider "PELLIX" and the app-settings
// readiness, decides whether analytics may run, makes the ad manager for
// QO::C().Ads(), forwards match start and end, and gives the login the SDK's
// ids. The SDK is device::Services::Current().PublisherSdk.
//
// Made on first access, lives for the process (the world in tests). Main
// thread only; the SDK's callbacks complete the waits on the main thread,
// and the app-settings answer is logged through MainThreadDispatcher as it
// may come from another thread.
class QuarloPellixVarnetController {
public:
    static constexpr const char* PROVIDER_NAME = "PELLIX";

    QuarloPellixVarnetController();
    ~QuarloPellixVarnetController();
    QuarloPellixVarnetController(const QuarloPellixVarnetController&) = delete;
    QuarloPellixVarnetController& operator=(const QuarloPellixVarnetController&) = delete;

    // Starts the SDK (debug logs, analytics log level 1, the app's version
    // as build) and completes once it reports its consent flags.
    engine::Task<void> InitPellixVarnet();
    // Adds the "PELLIX" provider when the configuration lists it (once), then
    // waits for the SDK's app-settings service to answer.
    engine::Task<void> InitAnalytics();
    // Whether analytics may start: analytics consent, or attribution enforced.
    bool CanInitializeAnalytics();
    // False without the "PELLIX" provider; else whether the SDK feeds the
    // app-settings analytics itself.
    bool IsUsingAppSettingsAnalytics();
    // Makes the ad manager and hands it to QO::C().Ads() when there is none
    // yet and the configured ads provider is "PELLIX"; otherwise nothing.
    void InitAds();
    // With the "PELLIX" provider and the SDK's analytics consent, subscribes
    // the provider's purchase handlers to the purchasing controller (the
    // purchasing module's instance, which QO::C().Purchasing() is), once
    // however often it is called. Otherwise nothing; a Warn line when there
    // is no purchasing controller yet.
    void SubscribeToPurchaseEvents();

    // Match start and end, through the "PELLIX" provider (Warn without it).
    void TrackGameStart(const AnalyticsEvent& analyticsEvent);
    void TrackGameEnd(const AnalyticsEvent& analyticsEvent);
    void NotifyRewardedVideoButtonShown(const std::string& placementName);
    // A custom event straight to the SDK's four analytics services
    // (properties: a JSON object, or null for none).
    void TrackCustomEvent(const std::string& name, const engine::Json& properties = nullptr);

    // The SDK's own analytics user id, and the attribution service's device
    // id; nullopt when the SDK has none.
    std::optional<std::string> GetPXANUserId();
    std::optional<std::string> GetAttributionId();
    // Points the login's PXANUserId and AttributionId sources at the two
    // above (the start-up wiring, when it makes the user controller).
    static void FillLoginSources(QuarloPlatformUserController::LoginSources& sources);

    // The SDK's answer, once it has initialised.
    const std::optional<device::ConsentFlags>& InitResult() const { return *kxInitResult; }
    // The "PELLIX" provider and the ad manager, or null until made.
    QuarloPellixAnalyticsProvider* Analytics() const { return analytics.get(); }
    QuarloPellixAdManager* AdManager() const { return ads.get(); }

private:
    // Whether the SDK's start-up answer granted analytics consent.
    bool HasAnalyticsConsent() const;
    // Whether the "PELLIX" provider exists; a Warn line when not.
    bool HasAnalytics() const;

    std::shared_ptr<QuarloPellixAdManager> ads;
    std::shared_ptr<QuarloPellixAnalyticsProvider> analytics;
    // Shared with the SDK's callback, which may outlive this controller.
    std::shared_ptr<std::optional<device::ConsentFlags>> kxInitResult;
};
