#pragma once

#include "engine/tasks/Task.h"

namespace device {

// The operating system's tracking authorisation. The values are the ones the
// game sends and compares.
enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// Reads and requests the tracking authorisation. Main thread only.
class TrackingConsent {
public:
    virtual ~TrackingConsent() = default;

    // The current status, read from the system at each call.
    virtual TrackingStatus Status() = 0;
    // Asks the user when the status is not determined yet; completes with the
    // status afterwards.
    virtual engine::Task<TrackingStatus> Request() = 0;
};

}  // namespace device
