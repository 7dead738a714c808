/*
 * Forwards events with their parameters to the app-settings analytics service and gives that
 * service the player's id after a login.
 */
#include "platform/analytics/AppSettingsAnalyticsProvider.h"

#include <utility>

#include "device/Services.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserController.h"

AppSettingsAnalyticsProvider::AppSettingsAnalyticsProvider(std::vector<std::string> channels)
    : AnalyticsProvider(std::move(channels)) {
    // The action captures nothing and looks the user up at login time, so it uses whichever
    // controller and model exist then. If either is missing, the service's user id stays as it
    // was.
    m_onLogin.Register([](const Response&) {
        QuarloPlatformUserController* platformUsers =
            QuarloPlatformUserController::PlatformInstance();
        QuarloPlatformUserModel* user =
            platformUsers != nullptr ? platformUsers->PlatformUserModel() : nullptr;
        if (user == nullptr)
            return;
        device::Services::Current().AppSettingsAnalytics->SetUserId(std::to_string(user->GetID()));
    });
}

AppSettingsAnalyticsProvider::~AppSettingsAnalyticsProvider() = default;

void AppSettingsAnalyticsProvider::SendEvent(const AnalyticsEvent* analyticsEvent, bool log) {
    // HandleEvent already filters out null, but SendEvent is public and can be called without it.
    if (analyticsEvent == nullptr) {
        if (log)
            QuarloLogger::Debug("App settings analytics event not fired: the event is null.");
        return;
    }
    // Copies the pairs into the service's own parameter type, leaving the event unchanged.
    device::AppSettingsAnalytics::Parameters parameters(analyticsEvent->Parameters.begin(),
                                                        analyticsEvent->Parameters.end());
    if (log)
        QuarloLogger::Debug("App settings analytics event fired: " + analyticsEvent->Name);
    device::Services::Current().AppSettingsAnalytics->LogEvent(analyticsEvent->Name, parameters);
}
