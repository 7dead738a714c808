/*
 * Starts the publisher's SDK, builds the "PELLIX" analytics provider and the ad manager on top of
 * it, and relays match events, custom events, purchases and ids. InitPellixVarnet has to complete
 * first: its callback fills kxInitResult, which the consent checks read. InitAnalytics then makes
 * the provider, without which match tracking and the purchase subscription have no effect. Custom
 * events, the rewarded-button notice and the ids bypass the provider and go straight to the SDK.
 */
#include "platform/analytics/QuarloPellixVarnetController.h"

#include "device/Services.h"
#include "engine/core/Application.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "platform/analytics/QuarloPellixAnalyticsProvider.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "purchasing/QuarloPurchasingController.h"

namespace {

device::PublisherSdk& Sdk() {
    return *device::Services::Current().PublisherSdk;
}

std::optional<std::string> UnlessEmpty(std::string text) {
    if (text.empty())
        return std::nullopt;
    return text;
}

}  // namespace

QuarloPellixVarnetController& QuarloControllers::Pellix() {
    return Get<QuarloPellixVarnetController>();
}

QuarloPellixVarnetController::QuarloPellixVarnetController()
    : kxInitResult(std::make_shared<std::optional<device::ConsentFlags>>()) {}

QuarloPellixVarnetController::~QuarloPellixVarnetController() = default;

engine::Task<void> QuarloPellixVarnetController::InitPellixVarnet() {
    device::PublisherSdkConfig config;
    config.DebugLogs = true;
    config.AnalyticsLogLevel = 1;
    config.BuildVersions = {engine::Application::Version()};
    engine::TaskCompletionSource<void> initialized;
    auto result = kxInitResult;
    // The callback holds its own copies of both handles instead of the controller, so a late
    // answer still has somewhere to go. The flags are stored before the wait is released, because
    // code resuming from it may read the consent at once.
    Sdk().Initialize(config, [result, initialized](const device::ConsentFlags& flags) {
        *result = flags;
        initialized.TrySetResult();
    });
    co_await initialized.Task();
}

engine::Task<void> QuarloPellixVarnetController::InitAnalytics() {
    // The provider doubles as the mark that set-up has begun: a repeated call returns at once,
    // even while the first is still waiting for the app settings. If the configuration does not
    // list the provider, no mark is left and a further call waits again.
    if (analytics) {
        QuarloLogger::Info("PellixVarnet - analytics already initialized");
        co_return;
    }
    if (const QuarloConfig* config = QO::Config()) {
        for (const auto& entry : config->Analytics().Providers()) {
            if (entry.name == PROVIDER_NAME) {
                analytics = std::make_shared<QuarloPellixAnalyticsProvider>(entry.channels);
                // QO's dispatcher is QuarloAnalytics::Instance() once made;
                // asking QO makes sure of it.
                QO::C().Analytics().AddProvider(analytics);
                // The first entry of that name wins; a second one would otherwise replace the
                // provider just registered.
                break;
            }
        }
    }

    engine::TaskCompletionSource<bool> ready;
    Sdk().WhenAppSettingsReady([ready](bool success) { ready.TrySetResult(success); });
    const bool success = co_await ready.Task();

    const auto report = [success] {
        if (success)
            QuarloLogger::Info("PellixVarnet - app settings initialization completed.");
        else
            QuarloLogger::Info("PellixVarnet - app settings initialization did not succeed.");
    };
    // Without a dispatcher the line is written directly, on whichever thread resumed the wait.
    if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance())
        co_await dispatcher->EnqueueAsync(report);
    else
        report();
}

bool QuarloPellixVarnetController::HasAnalyticsConsent() const {
    // No answer from the SDK yet counts as no consent.
    return kxInitResult->has_value() && (*kxInitResult)->AnalyticsConsentGranted;
}

bool QuarloPellixVarnetController::CanInitializeAnalytics() {
    const bool consent = HasAnalyticsConsent();
    // Either condition is enough: with consent refused but attribution enforced, analytics still
    // starts.
    if (consent || Sdk().IsAttributionEnforced()) {
        QuarloLogger::Info("KX analytics can initialize.");
        return true;
    }
    QuarloLogger::Warn(
        "KX analytics can't initialize: neither analytics consent nor attribution enforcement "
        "is given.");
    return false;
}

bool QuarloPellixVarnetController::IsUsingAppSettingsAnalytics() {
    return analytics != nullptr && analytics->IsUsingAppSettingsAnalytics();
}

void QuarloPellixVarnetController::InitAds() {
    if (QO::C().Ads() != nullptr)
        return;
    const QuarloConfig* config = QO::Config();
    if (config == nullptr || config->Ads().AdsProvider() != PROVIDER_NAME)
        return;
    ads = std::make_shared<QuarloPellixAdManager>();
    QO::C().HoldAds(ads);
}

// This goes directly to the provider, so a match event does not wait in the dispatcher's queue
// while analytics is uninitialised.
void QuarloPellixVarnetController::TrackGameStart(const AnalyticsEvent& analyticsEvent) {
    QuarloLogger::Info("PELLIX EVENT - Game Start");
    if (HasAnalytics())
        analytics->TrackGameStart(analyticsEvent, false);
}

void QuarloPellixVarnetController::TrackGameEnd(const AnalyticsEvent& analyticsEvent) {
    QuarloLogger::Info("PELLIX EVENT - Game End");
    if (HasAnalytics())
        analytics->TrackGameEnd(analyticsEvent, false);
}

bool QuarloPellixVarnetController::HasAnalytics() const {
    if (analytics)
        return true;
    QuarloLogger::Warn("Analytics objects is null in KX controller");
    return false;
}

void QuarloPellixVarnetController::NotifyRewardedVideoButtonShown(
    const std::string& placementName) {
    Sdk().RewardedButtonShown(placementName);
}

void QuarloPellixVarnetController::TrackCustomEvent(const std::string& name,
                                                    const engine::Json& properties) {
    Sdk().SendEvent(name, properties, QuarloPellixAnalyticsProvider::defaultAnalyticsProviders());
}

std::optional<std::string> QuarloPellixVarnetController::GetPXANUserId() {
    return UnlessEmpty(Sdk().AnalyticsUserId());
}

std::optional<std::string> QuarloPellixVarnetController::GetAttributionId() {
    return UnlessEmpty(Sdk().AttributionDeviceId());
}

void QuarloPellixVarnetController::FillLoginSources(
    QuarloPlatformUserController::LoginSources& sources) {
    // The lambdas capture nothing and look the controller up on each call, so the login gets the
    // id the SDK has at that moment.
    sources.PXANUserId = [] { return QO::C().Pellix().GetPXANUserId(); };
    sources.AttributionId = [] { return QO::C().Pellix().GetAttributionId(); };
}

void QuarloPellixVarnetController::SubscribeToPurchaseEvents() {
    // Stricter than CanInitializeAnalytics: enforced attribution without consent lets analytics
    // start but leaves purchases unsubscribed.
    if (!analytics || !HasAnalyticsConsent())
        return;
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    if (purchasing == nullptr) {
        QuarloLogger::Warn("PellixVarnet - no purchasing controller: purchases are not tracked.");
        return;
    }
    analytics->SubscribeToPurchaseEvents(*purchasing);
}
