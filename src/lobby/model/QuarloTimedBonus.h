#pragma once

#include <chrono>
#include <cstdint>

#include "lobby/model/QuarloBonus.h"

// What the hourly and the daily bonus share: claimable again Interval
// seconds after the server said so. Setting Interval moves NextBonusTime to
// the local time now plus that many seconds (0 puts it at now); the views
// count down to NextBonusTime. NextBonusTime is local time, on
// engine::Clock::NowLocal's scale.
class QuarloTimedBonus : public QuarloBonus {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    int32_t Interval() const { return m_interval; }
    void SetInterval(int32_t seconds);
    TimePoint NextBonusTime() const { return m_nextBonusTime; }
    void SetNextBonusTime(TimePoint time) { m_nextBonusTime = time; }

private:
    int32_t m_interval = 0;
    TimePoint m_nextBonusTime{};
};
