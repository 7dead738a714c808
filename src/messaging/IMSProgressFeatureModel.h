#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "messaging/IMSBaseFeatureModel.h"

// The progress-bar sub-plan ("PRBR") of an endless offer: the total and the
// current progress with their thresholds, and the bar's stages.
class IMSProgressFeatureModel : public IMSBaseFeatureModel {
public:
    static constexpr std::string_view FEATURE_TYPE = "PRBR";

    IMSProgressFeatureModel() = default;
    IMSProgressFeatureModel(IMSFeatureStatus planStatus, IMSFeatureTierModel tiers,
                            int64_t totalProgress, int64_t totalThreshold, int64_t currentProgress,
                            int64_t currentThreshold);

    std::string_view FeatureType() const override { return FEATURE_TYPE; }
    std::shared_ptr<IMSBaseFeatureModel> ParseFromJson(const engine::Json& json) const override;

    // The index in Tiers().Stages of the first stage in progress ("I"), or -1.
    int32_t GetCurrentBarIndex() const;

    int64_t TotalProgress() const { return m_totalProgress; }
    void SetTotalProgress(int64_t value) { m_totalProgress = value; }
    int64_t TotalThreshold() const { return m_totalThreshold; }
    void SetTotalThreshold(int64_t value) { m_totalThreshold = value; }
    int64_t CurrentProgress() const { return m_currentProgress; }
    void SetCurrentProgress(int64_t value) { m_currentProgress = value; }
    int64_t CurrentThreshold() const { return m_currentThreshold; }
    void SetCurrentThreshold(int64_t value) { m_currentThreshold = value; }

private:
    int64_t m_totalProgress = 0;
    int64_t m_totalThreshold = 0;
    int64_t m_currentProgress = 0;
    int64_t m_currentThreshold = 0;
};
