#pragma once

#include <cstdint>
#include <vector>

#include "goods/QuarloGoodsList.h"
#include "lobby/model/QuarloTimedBonus.h"

// The daily bonus: Steps days in a row, NextStep the day to claim next, and
// PayTable what each day pays (one goods list per step, in order); claimable
// again at NextBonusTime.
class QuarloDailyBonus : public QuarloTimedBonus {
public:
    BonusTypes bonusType() const override { return BonusTypes::Daily; }

    int32_t Steps() const { return m_steps; }
    void SetSteps(int32_t steps) { m_steps = steps; }
    int32_t NextStep() const { return m_nextStep; }
    void SetNextStep(int32_t nextStep) { m_nextStep = nextStep; }
    std::vector<QuarloGoodsList>& PayTable() { return m_payTable; }
    const std::vector<QuarloGoodsList>& PayTable() const { return m_payTable; }

private:
    int32_t m_steps = 0;
    int32_t m_nextStep = 0;
    std::vector<QuarloGoodsList> m_payTable;
};
