#pragma once

#include <memory>
#include <string_view>

#include "messaging/IMSMainFeatureModel.h"
#include "messaging/IMSProgressFeatureModel.h"

// The endless-offers plan ("FBB"): the main plan kind, with an optional
// progress-bar sub-plan read from "sFs".
class IMSEndlessOffersFeatureModel : public IMSMainFeatureModel {
public:
    static constexpr std::string_view FEATURE_TYPE = "FBB";

    IMSEndlessOffersFeatureModel() = default;
    IMSEndlessOffersFeatureModel(IMSFeatureStatus planStatus, IMSFeatureTierModel tiers,
                                 int32_t planId, std::optional<std::string> iZoneId,
                                 int64_t startDate, int64_t endDate,
                                 std::shared_ptr<IMSProgressFeatureModel> progress);

    std::string_view FeatureType() const override { return FEATURE_TYPE; }
    std::shared_ptr<IMSBaseFeatureModel> ParseFromJson(const engine::Json& json) const override;

    // The first sub-plan of subFeaturesJson that is read as a plan, when it
    // is a progress plan; null without a line when the value is null or no
    // array, null with an Info line "No IMS progress feature found" when no
    // element is read.
    static std::shared_ptr<IMSProgressFeatureModel> TryParseProgress(
        const engine::Json* subFeaturesJson);

    // Null when the plan has none.
    const std::shared_ptr<IMSProgressFeatureModel>& Progress() const { return m_progress; }
    void SetProgress(std::shared_ptr<IMSProgressFeatureModel> progress) {
        m_progress = std::move(progress);
    }

private:
    std::shared_ptr<IMSProgressFeatureModel> m_progress;
};
