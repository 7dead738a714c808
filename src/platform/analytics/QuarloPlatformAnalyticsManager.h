#pragma once

#include <string>

#include "engine/tasks/Task.h"

// The start-up side of analytics: the initialisation (the SDK's analytics
// under a time-out, the app-settings provider, the queue let go, "app_open")
// and the providers' channels from remote settings.
//
// Main thread only.
class QuarloPlatformAnalyticsManager {
public:
    QuarloPlatformAnalyticsManager() = delete;

    // The analytics initialisation of the start-up, as one operation that
    // always yields true; its failures are logged:
    //  - no providers configured, or the SDK bridge refusing analytics: a
    //    Debug line (a Warn from the bridge), and analytics stays
    //    uninitialised;
    //  - the SDK's analytics set-up not done within AnalyticsTimeoutInSeconds
    //    of real time, or failing: an Error line (a Debug line for a
    //    failure) and analytics stays uninitialised;
    //  - otherwise the app-settings provider is added when the SDK does not
    //    feed that service itself and it is configured, and QO::C().
    //    Analytics() is marked initialised.
    // Except for the first two cases the SDK then gets "app_open".
    static engine::Task<bool> InitializeAnalytics();

    // Replaces the providers' channels with those of the remote value
    // "QuarloAnalytics" (an array of {"Provider", "Channels"}) of the
    // configured remote service, and removes every provider it does not
    // name. A value that is not JSON or not an array, an element without a
    // text "Provider" or naming no registered provider, and channels that
    // are not text are skipped with a Warn line. Never throws.
    static void LoadRemoteConfigForAnalytics();

    // False when providerName or the configured RemoteServiceForProviderConfig
    // is blank; otherwise whether both are equal in lower case.
    static bool IsProvider(const std::string& providerName);
};
