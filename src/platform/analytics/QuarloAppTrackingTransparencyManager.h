#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "platform/user/QuarloTrackingStatus.h"

// The operating system's app-tracking authorisation, read from and asked of
// the device's tracking consent (device::TrackingConsent). The status is
// cached after the first read; systems without such an authorisation (the
// desktop, Android) always report AUTHORIZED.
//
// Owned by QuarloTrackingManager. Main thread only.
class QuarloAppTrackingTransparencyManager {
public:
    QuarloAppTrackingTransparencyManager() = default;
    QuarloAppTrackingTransparencyManager(const QuarloAppTrackingTransparencyManager&) = delete;
    QuarloAppTrackingTransparencyManager& operator=(const QuarloAppTrackingTransparencyManager&) =
        delete;

    // Asks the system (which asks the player only while the status is not
    // determined), then raises OnATTAuthResponse with the refreshed status.
    engine::Task<void> RequestATTAuthorization();
    // The cached status; read from the system first when antiCache is set or
    // nothing is cached (Debug line "Authorization set to " + name).
    QuarloTrackingStatus GetATTAuthorizationStatus(bool antiCache);

    // The enumeration's name ("AUTHORIZED").
    static std::string StatusName(QuarloTrackingStatus status);

    engine::Event<QuarloTrackingStatus> OnATTAuthResponse;

private:
    std::optional<QuarloTrackingStatus> authorizationStatus;
};
