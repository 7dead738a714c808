#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloAppTrackingTransparencyManager.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"
#include "platform/user/QuarloTrackingStatus.h"

// The tracking set-up of a run: relays the device's deep-link activations,
// sends "Tracking:New_User" after the login of a new player, and asks for the
// app-tracking authorisation while it is not determined. The login reads its
// tracking status from GetAppTrackingTransparency (the start-up wiring points
// the platform user controller's LoginSources::TrackingStatus at it).
//
//   co_await QO::C().Tracking().Initialize();   // the start-up tracking state
//
// One per process, QO::C().Tracking(); forgotten when the world goes. Main
// thread only.
class QuarloTrackingManager {
public:
    QuarloTrackingManager() = default;
    QuarloTrackingManager(const QuarloTrackingManager&) = delete;
    QuarloTrackingManager& operator=(const QuarloTrackingManager&) = delete;

    // Subscribes to the device's deep links and registers OnLogin (each
    // replacing an earlier subscription), then awaits
    // GetAppTrackingTransparencyIfNeeded.
    engine::Task<void> Initialize();
    // When the refreshed status is NOT_DETERMINED: sends
    // "Tracking:Tracking_requesting_att_authorization", asks the system,
    // relays its answer to OnAppTrackingTransparencyResponse and sends
    // "Tracking:Tracking_att_authorization_set" with "status".
    engine::Task<void> GetAppTrackingTransparencyIfNeeded();
    // The current status without asking the system again.
    QuarloTrackingStatus GetAppTrackingTransparency();

    void OnDeepLinkActivatedMethod(const std::string& url);
    // Sends "Tracking:New_User" when the platform user never played or
    // registered today.
    void OnLogin(const Response& response);

    QuarloAppTrackingTransparencyManager& AppTrackingTransparencyManager() {
        return appTrackingTransparencyManager;
    }

    engine::Event<QuarloTrackingStatus> OnAppTrackingTransparencyResponse;
    engine::Event<const std::string&> OnDeepLinkActivated;

    const std::vector<std::string> analyticsChannels{"Tracking", "Development", "Setup"};

private:
    void SendTrackingEvent(const std::string& name, AnalyticsEvent::ParameterMap parameters = {});

    QuarloAppTrackingTransparencyManager appTrackingTransparencyManager;
    engine::ScopedSubscription m_deepLinkSubscription;
    LoginActionRegistration m_onLogin;
};
