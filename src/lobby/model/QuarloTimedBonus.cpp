/*
 * Turns a wait in seconds into a claim time: 3600 gives one hour from now.
 */
#include "lobby/model/QuarloTimedBonus.h"

#include "engine/core/Clock.h"

void QuarloTimedBonus::SetInterval(int32_t seconds) {
    m_interval = seconds;
    m_nextBonusTime = engine::Clock::NowLocal() + std::chrono::seconds(seconds);
}
