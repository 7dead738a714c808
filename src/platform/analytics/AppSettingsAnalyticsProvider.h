#pragma once

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsProvider.h"
#include "platform/user/LoginActionRegistration.h"

// Forwards events to the app-settings service's analytics
// (device::Services::Current().AppSettingsAnalytics), and after every login
// sets that service's user id to the player's numeric id.
//
// Main thread only.
class AppSettingsAnalyticsProvider : public AnalyticsProvider {
public:
    static constexpr const char* PROVIDER_NAME = "APPSETTINGS";

    // Registers the user id update with the user controller's login actions;
    // without a user controller there is none to register with (Warn line).
    explicit AppSettingsAnalyticsProvider(std::vector<std::string> channels);
    ~AppSettingsAnalyticsProvider() override;

    void SendEvent(const AnalyticsEvent* analyticsEvent, bool log) override;
    std::string ProviderName() const override { return PROVIDER_NAME; }

private:
    // The controller the update is registered with, to undo it there only.
    LoginActionRegistration m_onLogin;
};
