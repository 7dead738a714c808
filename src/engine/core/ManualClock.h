#pragma once

#include "engine/core/ClockSource.h"

namespace engine {

// A clock source that moves only when told: Advance moves monotonic and wall
// time together. Starts at monotonic zero, UTC 2024-01-01 00:00:00 and a zero
// local offset, so that tests read the same times on every machine.
class ManualClock : public ClockSource {
public:
    Duration Monotonic() const override { return m_monotonic; }
    std::chrono::system_clock::time_point NowUtc() const override { return m_utc; }
    std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point) const override {
        return m_offset;
    }

    // Negative amounts are ignored: monotonic time never goes back.
    void Advance(Duration amount);
    // Sets the wall clock only (monotonic time is not affected).
    void SetUtc(std::chrono::system_clock::time_point utc) { m_utc = utc; }
    void SetUtcOffset(std::chrono::seconds offset) { m_offset = offset; }

private:
    Duration m_monotonic{0};
    std::chrono::system_clock::time_point m_utc{std::chrono::seconds(1704067200)};
    std::chrono::seconds m_offset{0};
};

}  // namespace engine
