#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "goods/QuarloGoodsList.h"
#include "lobby/QuarloBonus.h"

// The daily bonus: Steps days in a row, NextStep the day to claim next, and
// PayTable what each day pays (one goods list per step, in order). Setting
// Interval moves NextBonusTime to the local time now plus that many seconds.
class QuarloDailyBonus : public QuarloBonus {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    BonusTypes bonusType() const override { return BonusTypes::Daily; }

    int32_t Interval() const { return m_interval; }
    void SetInterval(int32_t seconds);
    int32_t Steps() const { return m_steps; }
    void SetSteps(int32_t steps) { m_steps = steps; }
    int32_t NextStep() const { return m_nextStep; }
    void SetNextStep(int32_t nextStep) { m_nextStep = nextStep; }
    TimePoint NextBonusTime() const { return m_nextBonusTime; }
    void SetNextBonusTime(TimePoint time) { m_nextBonusTime = time; }
    std::vector<QuarloGoodsList>& PayTable() { return m_payTable; }
    const std::vector<QuarloGoodsList>& PayTable() const { return m_payTable; }

private:
    int32_t m_interval = 0;
    int32_t m_steps = 0;
    int32_t m_nextStep = 0;
    TimePoint m_nextBonusTime{};
    std::vector<QuarloGoodsList> m_payTable;
};
