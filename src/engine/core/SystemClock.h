#pragma once

#include "engine/core/ClockSource.h"

namespace engine {

// The real clocks of the machine: steady_clock, system_clock and the time
// zone of the process (TZ / the system setting).
class SystemClock : public ClockSource {
public:
    Duration Monotonic() const override;
    std::chrono::system_clock::time_point NowUtc() const override;
    std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point utc) const override;
};

}  // namespace engine
