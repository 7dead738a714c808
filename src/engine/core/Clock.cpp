/*
 * Takes its time from the current world; local times are UTC plus the offset valid at that very
 * instant.
 */
#include "engine/core/Clock.h"

#include "engine/core/ClockSource.h"
#include "engine/core/World.h"

namespace engine {

Clock::TimePoint Clock::NowUtc() {
    return World::Current().Clocks().NowUtc();
}

Clock::TimePoint Clock::NowLocal() {
    const ClockSource& source = World::Current().Clocks();
    // One reading serves both terms: 22:30 UTC at +2 h gives 00:30 of the next day.
    const TimePoint utc = source.NowUtc();
    return utc + source.UtcOffset(utc);
}

Clock::TimePoint Clock::FrameLocalNow() {
    const World& world = World::Current();
    const TimePoint utc = world.FrameUtc();
    return utc + world.Clocks().UtcOffset(utc);
}

int64_t Clock::UnixSeconds() {
    // The cast drops the fraction: 1.9 s after the epoch counts as 1.
    return std::chrono::duration_cast<std::chrono::seconds>(NowUtc().time_since_epoch()).count();
}

int64_t Clock::UnixMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(NowUtc().time_since_epoch())
        .count();
}

Duration Clock::Monotonic() {
    return World::Current().Clocks().Monotonic();
}

}  // namespace engine
