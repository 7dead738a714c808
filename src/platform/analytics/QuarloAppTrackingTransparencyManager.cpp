/*
 * Translates the device's tracking consent into QuarloTrackingStatus and keeps the last answer
 * read. GetATTAuthorizationStatus is the one place that writes the cache, and
 * RequestATTAuthorization goes through it once the system has answered, so the cache and the
 * event's listeners get the same value.
 */
#include "platform/analytics/QuarloAppTrackingTransparencyManager.h"

#include "device/Services.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

QuarloTrackingStatus FromDevice(device::TrackingStatus status) {
    switch (status) {
        case device::TrackingStatus::NotDetermined:
            return QuarloTrackingStatus::NOT_DETERMINED;
        case device::TrackingStatus::Restricted:
            return QuarloTrackingStatus::RESTRICTED;
        case device::TrackingStatus::Denied:
            return QuarloTrackingStatus::DENIED;
        case device::TrackingStatus::Authorized:
            break;
    }
    // Authorized leaves the switch and ends here, as would a value outside the four cases.
    return QuarloTrackingStatus::AUTHORIZED;
}

}  // namespace

std::string QuarloAppTrackingTransparencyManager::StatusName(QuarloTrackingStatus status) {
    switch (status) {
        case QuarloTrackingStatus::NOT_DETERMINED:
            return "NOT_DETERMINED";
        case QuarloTrackingStatus::RESTRICTED:
            return "RESTRICTED";
        case QuarloTrackingStatus::DENIED:
            return "DENIED";
        case QuarloTrackingStatus::AUTHORIZED:
            break;
    }
    return "AUTHORIZED";
}

QuarloTrackingStatus QuarloAppTrackingTransparencyManager::GetATTAuthorizationStatus(
    bool antiCache) {
    // The optional is empty until the first read, so the first call asks the device even when
    // antiCache is false.
    if (antiCache || !authorizationStatus) {
        authorizationStatus = FromDevice(device::Services::Current().TrackingConsent->Status());
        QuarloLogger::Debug("Authorization set to " + StatusName(*authorizationStatus));
    }
    return *authorizationStatus;
}

engine::Task<void> QuarloAppTrackingTransparencyManager::RequestATTAuthorization() {
    QuarloLogger::Debug("Requesting ATT authorization...");
    // Kept alive for the request: an install of other services meanwhile
    // must not free the one being asked.
    auto consent = device::Services::Current().TrackingConsent;
    co_await consent->Request();
    // The true is needed: a status cached before the request, such as NOT_DETERMINED, would
    // otherwise be raised as the answer.
    ActionUtilities::SafeInvoke(OnATTAuthResponse, GetATTAuthorizationStatus(true));
}
