#pragma once

#include <utility>

#include "messaging/IIMSFeatureJsonParser.h"
#include "messaging/IMSFeatureStatus.h"
#include "messaging/IMSFeatureTierModel.h"

// Base of the feature plans a document carries under "fes": a status and a
// tier of stages. Each concrete plan class is also the reader of its kind,
// so a default-made instance sits in the feature registry.
class IMSBaseFeatureModel : public IIMSFeatureJsonParser {
public:
    IMSBaseFeatureModel() = default;
    IMSBaseFeatureModel(IMSFeatureStatus planStatus, IMSFeatureTierModel tiers)
        : m_planStatus(planStatus), m_tiers(std::move(tiers)) {}

    IMSFeatureStatus PlanStatus() const { return m_planStatus; }
    void SetPlanStatus(IMSFeatureStatus status) { m_planStatus = status; }
    const IMSFeatureTierModel& Tiers() const { return m_tiers; }
    IMSFeatureTierModel& Tiers() { return m_tiers; }
    void SetTiers(IMSFeatureTierModel tiers) { m_tiers = std::move(tiers); }

private:
    IMSFeatureStatus m_planStatus{};
    IMSFeatureTierModel m_tiers;
};
