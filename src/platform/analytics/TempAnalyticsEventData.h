#pragma once

#include <optional>

#include "platform/analytics/AnalyticsEvent.h"

// An event held back until analytics is initialised, with the log flag it
// was sent with. An absent Event stands for a null event.
struct TempAnalyticsEventData {
    std::optional<AnalyticsEvent> Event;
    bool Log = false;
};
