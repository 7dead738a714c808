#pragma once

#include <string>
#include <vector>

#include "device/PublisherSdk.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "purchasing/PurchaseFailure.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

class QuarloPurchasingController;

// The analytics provider "PELLIX": turns events into custom events of the
// publisher's SDK (device::Services::Current().PublisherSdk) for its four
// analytics services, forwards match start and end, and reports purchases
// (its own purchase events go on the channels "Game" and "GameStats").
//
// Main thread only.
class QuarloPellixAnalyticsProvider : public AnalyticsProvider {
public:
    static constexpr const char* PROVIDER_NAME = "PELLIX";
    // The remote setting that chooses how a purchase is reported.
    static constexpr const char* TRACK_PURCHASE_SETTING = "TrackPurchaseWithPellix";

    // The channels of the provider's own purchase events.
    static const std::vector<std::string>& analyticsEventChannels();
    // The SDK services every event goes to: game analytics, app settings,
    // the publisher's own analytics, attribution.
    static const std::vector<device::AnalyticsService>& defaultAnalyticsProviders();

    explicit QuarloPellixAnalyticsProvider(std::vector<std::string> channels);

    void SendEvent(const AnalyticsEvent* analyticsEvent, bool log) override;
    std::string ProviderName() const override { return PROVIDER_NAME; }

    // The SDK's match start (end), then SendEvent with the same event
    // whatever the provider's channels.
    void TrackGameStart(const AnalyticsEvent& analyticsEvent, bool log);
    void TrackGameEnd(const AnalyticsEvent& analyticsEvent, bool log);

    // The event's parameters for the SDK: an empty object for none;
    // otherwise every parameter as text and, when a player is signed in,
    // "zelvUID" with the player's numeric id.
    static engine::Json ToPellixParams(const AnalyticsEvent::ParameterMap& analyticsParams);

    // Subscribes the three purchase handlers below to the controller's
    // OnPurchaseBegins, OnPurchaseFailed and OnPurchaseCompleted, replacing
    // an earlier subscription of each (the controller must outlive the
    // provider or be the one subscribed to again).
    void SubscribeToPurchaseEvents(QuarloPurchasingController& purchasing);

    // The purchase handlers: start, failure ("Purchase:Failed:" + reason) and
    // success, which the remote setting "TrackPurchaseWithPellix" reports as
    // "Pellix" (the SDK reports the revenue), "Server" (the SDK's analytics
    // only) or anything else, "Client" (the SDK's analytics only, plus the
    // attribution purchase event).
    void TrackPurchasingStart();
    void TrackPurchasingFailed(PurchaseFailure failureReason);
    void TrackPurchasing(const SuccessfulPurchasePackageData& packageData);
    // The SDK's record of a purchase (a full revenue report).
    static device::PurchaseData GeneratePellixProduct(
        const SuccessfulPurchasePackageData& packageData);
    // The attribution event "purchase_consumable" of the purchase.
    void TrackWithAttribution(const SuccessfulPurchasePackageData& packageData);

    // Whether the SDK feeds the app-settings analytics itself.
    bool IsUsingAppSettingsAnalytics();

private:
    void SendOwnEvent(const std::string& name);

    AnalyticsEvent eventPurchaseStart;
    engine::ScopedSubscription m_purchaseBegins;
    engine::ScopedSubscription m_purchaseFailed;
    engine::ScopedSubscription m_purchaseCompleted;
};
