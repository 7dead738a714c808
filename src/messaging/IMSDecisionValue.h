#pragma once

#include <cstdint>

// The optional parameter of a decision: the feature plan it refers to.
class IMSDecisionValue {
public:
    explicit IMSDecisionValue(int32_t planId) : m_planId(planId) {}

    int32_t PlanID() const { return m_planId; }

private:
    int32_t m_planId;
};
