/*
 * Adds seconds to the engine's local time; a negative count gives a past time.
 */
#include "lobby/QuarloBonusTime.h"

#include "engine/core/Clock.h"

std::chrono::system_clock::time_point QuarloBonusTime::InSeconds(int32_t seconds) {
    return engine::Clock::NowLocal() + std::chrono::seconds(seconds);
}
