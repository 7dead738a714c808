#pragma once

#include <chrono>
#include <cstdint>

#include "lobby/QuarloBonus.h"

// The hourly bonus: claimable again Interval seconds after the server said
// so. Setting Interval moves NextBonusTime to the local time now plus that
// many seconds (0 puts it at now); the views count down to NextBonusTime.
class QuarloHourlyBonus : public QuarloBonus {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    BonusTypes bonusType() const override { return BonusTypes::Hourly; }

    int32_t Interval() const { return m_interval; }
    void SetInterval(int32_t seconds);
    // Local time (engine::Clock::NowLocal's scale).
    TimePoint NextBonusTime() const { return m_nextBonusTime; }
    void SetNextBonusTime(TimePoint time) { m_nextBonusTime = time; }

private:
    int32_t m_interval = 0;
    TimePoint m_nextBonusTime{};
};
