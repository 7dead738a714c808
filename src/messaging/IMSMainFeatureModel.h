#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "messaging/IMSBaseFeatureModel.h"

// A plan the store keeps by itself (by its plan id and by the zone that
// presents it), as opposed to a sub-plan carried inside one. Dates are kept
// as the server sent them.
class IMSMainFeatureModel : public IMSBaseFeatureModel {
public:
    IMSMainFeatureModel() = default;
    IMSMainFeatureModel(IMSFeatureStatus planStatus, IMSFeatureTierModel tiers, int32_t planId,
                        std::optional<std::string> iZoneId, int64_t startDate, int64_t endDate)
        : IMSBaseFeatureModel(planStatus, std::move(tiers)),
          m_planId(planId),
          m_iZoneId(std::move(iZoneId)),
          m_startDate(startDate),
          m_endDate(endDate) {}

    int32_t PlanId() const { return m_planId; }
    void SetPlanId(int32_t planId) { m_planId = planId; }
    const std::optional<std::string>& IZoneId() const { return m_iZoneId; }
    void SetIZoneId(std::optional<std::string> id) { m_iZoneId = std::move(id); }
    int64_t StartDate() const { return m_startDate; }
    void SetStartDate(int64_t date) { m_startDate = date; }
    int64_t EndDate() const { return m_endDate; }
    void SetEndDate(int64_t date) { m_endDate = date; }

private:
    int32_t m_planId = 0;
    std::optional<std::string> m_iZoneId;
    int64_t m_startDate = 0;
    int64_t m_endDate = 0;
};
