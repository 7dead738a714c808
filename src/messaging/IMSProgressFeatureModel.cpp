/*
 * Reads the progress-bar plan of an offer from JSON and finds the stage that is now in progress.
 * The status and tiers go to the base class, the four progress numbers stay here.
 */
#include "messaging/IMSProgressFeatureModel.h"

#include <utility>

#include "messaging/IMSFeatureParser.h"

IMSProgressFeatureModel::IMSProgressFeatureModel(IMSFeatureStatus planStatus,
                                                 IMSFeatureTierModel tiers, int64_t totalProgress,
                                                 int64_t totalThreshold, int64_t currentProgress,
                                                 int64_t currentThreshold)
    : IMSBaseFeatureModel(planStatus, std::move(tiers)),
      m_totalProgress(totalProgress),
      m_totalThreshold(totalThreshold),
      m_currentProgress(currentProgress),
      m_currentThreshold(currentThreshold) {}

// Builds a new model and leaves the object it is called on unchanged, so a default-made instance
// can serve as the parser.
std::shared_ptr<IMSBaseFeatureModel> IMSProgressFeatureModel::ParseFromJson(
    const engine::Json& json) const {
    const IMSJsonReader reader("feature plan", FEATURE_TYPE);
    // The letter is cast straight to the enum, so each enumerator's value has to be its letter.
    const auto status = static_cast<IMSFeatureStatus>(reader.Letter(&json, "pSs"));
    IMSFeatureTierModel tiers = IMSFeatureParser::ParseTier(reader.Object(&json, "tis"), reader);
    return std::make_shared<IMSProgressFeatureModel>(
        status, std::move(tiers), reader.Long(&json, "pBe"), reader.Long(&json, "tTd"),
        reader.Long(&json, "aPBe"), reader.Long(&json, "aTd"));
}

int32_t IMSProgressFeatureModel::GetCurrentBarIndex() const {
    const auto& stages = Tiers().Stages;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].Status() == IMSFeatureTierStageStatus::InProgress)
            return static_cast<int32_t>(i);
    }
    // Also the result for an empty stage list, so test for -1 before indexing Stages.
    return -1;
}
