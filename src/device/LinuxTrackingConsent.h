#pragma once

#include "device/TrackingConsent.h"

namespace device {

// The desktop has no tracking authorisation: the status is always Authorized.
class LinuxTrackingConsent : public TrackingConsent {
public:
    TrackingStatus Status() override { return TrackingStatus::Authorized; }
    engine::Task<TrackingStatus> Request() override;
};

}  // namespace device
