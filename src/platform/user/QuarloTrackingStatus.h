#pragma once

#include <cstdint>

// The operating system's app-tracking authorisation, sent with the login as
// its number.
enum class QuarloTrackingStatus : int32_t {
    NOT_DETERMINED = 0,
    RESTRICTED = 1,
    DENIED = 2,
    AUTHORIZED = 3,
};
