#pragma once

#include "device/PublisherSdk.h"

namespace device {

// The desktop build has no publisher SDK: Initialize answers at once with
// analytics consent and no ads consent, no ad is ever available, and every
// event and purchase is only written as a Debug line.
class LinuxPublisherSdk : public PublisherSdk {
public:
    void Initialize(const PublisherSdkConfig& config, InitializedHandler onInitialized) override;
    void WhenAppSettingsReady(std::function<void(bool)> onReady) override;
    bool UsesAppSettingsAnalytics() override;
    bool IsAttributionEnforced() override;
    void SendEvent(const std::string& name, const engine::Json& params,
                   const std::vector<AnalyticsService>& providers) override;
    void GameStarted(const engine::Json& params) override;
    void GameEnded(const std::string& reason, const engine::Json& params) override;
    bool IsRewardedAvailable() override;
    engine::Task<RewardedResult> ShowRewarded(const std::string& placement) override;
    void RewardedButtonShown(const std::string& placement) override;
    bool IsInterstitialAvailable() override;
    engine::Task<bool> ShowInterstitial(const std::string& placement) override;
    void TrackPurchase(const PurchaseData& data) override;
    void ShowPrivacySettings() override;
    std::string AnalyticsUserId() override;
    void TrackAttributionEvent(const AttributionEvent& event) override;
    std::string AttributionDeviceId() override;
};

}  // namespace device
