#include "device/LinuxTrackingConsent.h"

namespace device {

engine::Task<TrackingStatus> LinuxTrackingConsent::Request() {
    return engine::Task<TrackingStatus>::FromResult(TrackingStatus::Authorized);
}

}  // namespace device
