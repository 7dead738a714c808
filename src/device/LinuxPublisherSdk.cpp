#include "device/LinuxPublisherSdk.h"

#include <utility>

#include "engine/core/Log.h"

namespace device {

namespace {

std::string ParamsText(const engine::Json& params) {
    return params.is_null() ? "{}" : params.dump();
}

}  // namespace

void LinuxPublisherSdk::Initialize(const PublisherSdkConfig&, InitializedHandler onInitialized) {
    engine::Log::Debug("Publisher SDK: initialised (desktop: no ads)");
    ConsentFlags flags;
    flags.AnalyticsConsentGranted = true;
    if (onInitialized)
        onInitialized(flags);
}

void LinuxPublisherSdk::WhenAppSettingsReady(std::function<void(bool)> onReady) {
    if (onReady)
        onReady(true);
}

bool LinuxPublisherSdk::UsesAppSettingsAnalytics() {
    return false;
}

bool LinuxPublisherSdk::IsAttributionEnforced() {
    return false;
}

void LinuxPublisherSdk::SendEvent(const std::string& name, const engine::Json& params,
                                  const std::vector<AnalyticsService>& providers) {
    std::string services;
    for (AnalyticsService service : providers) {
        if (!services.empty())
            services += ",";
        services += std::to_string(static_cast<int>(service));
    }
    engine::Log::Debug("Publisher SDK event " + name + " " + ParamsText(params) + " to [" +
                       services + "]");
}

void LinuxPublisherSdk::GameStarted(const engine::Json& params) {
    engine::Log::Debug("Publisher SDK: game started " + ParamsText(params));
}

void LinuxPublisherSdk::GameEnded(const std::string& reason, const engine::Json& params) {
    engine::Log::Debug("Publisher SDK: game ended (" + reason + ") " + ParamsText(params));
}

bool LinuxPublisherSdk::IsRewardedAvailable() {
    return false;
}

engine::Task<RewardedResult> LinuxPublisherSdk::ShowRewarded(const std::string& placement) {
    engine::Log::Debug("Publisher SDK: no rewarded video on this platform (" + placement + ")");
    return engine::Task<RewardedResult>::FromResult(RewardedResult{});
}

void LinuxPublisherSdk::RewardedButtonShown(const std::string& placement) {
    engine::Log::Debug("Publisher SDK: rewarded button shown (" + placement + ")");
}

bool LinuxPublisherSdk::IsInterstitialAvailable() {
    return false;
}

engine::Task<bool> LinuxPublisherSdk::ShowInterstitial(const std::string& placement) {
    engine::Log::Debug("Publisher SDK: no interstitial on this platform (" + placement + ")");
    return engine::Task<bool>::FromResult(false);
}

void LinuxPublisherSdk::TrackPurchase(const PurchaseData& data) {
    engine::Log::Debug("Publisher SDK: purchase " + data.ProductId + " " +
                       std::to_string(data.LocalizedPrice) + " " + data.CurrencyCode +
                       (data.AnalyticsOnly ? " (analytics only)" : ""));
}

void LinuxPublisherSdk::ShowPrivacySettings() {
    engine::Log::Debug("Publisher SDK: no privacy settings screen on this platform");
}

std::string LinuxPublisherSdk::AnalyticsUserId() {
    return "";
}

void LinuxPublisherSdk::TrackAttributionEvent(const AttributionEvent& event) {
    engine::Log::Debug("Publisher SDK: attribution event " + event.Name + " for " +
                       event.ProductId + " " + std::to_string(event.Revenue) + " " +
                       event.Currency);
}

std::string LinuxPublisherSdk::AttributionDeviceId() {
    return {};
}

}  // namespace device
