/*
 * Turns the JSON of an endless-offers plan into a new model and picks its progress part out of the
 * nested sub-features. The instance that parses acts only as a reader: ParseFromJson is const and
 * returns a separate object. Status, tier, plan id, zone and dates go to the base class, while
 * progress is held here.
 */
#include "messaging/IMSEndlessOffersFeatureModel.h"

#include <utility>

#include "messaging/IMSFeatureParser.h"
#include "platform/logging/QuarloLogger.h"

IMSEndlessOffersFeatureModel::IMSEndlessOffersFeatureModel(
    IMSFeatureStatus planStatus, IMSFeatureTierModel tiers, int32_t planId,
    std::optional<std::string> iZoneId, int64_t startDate, int64_t endDate,
    std::shared_ptr<IMSProgressFeatureModel> progress)
    : IMSMainFeatureModel(planStatus, std::move(tiers), planId, std::move(iZoneId), startDate,
                          endDate),
      m_progress(std::move(progress)) {}

std::shared_ptr<IMSBaseFeatureModel> IMSEndlessOffersFeatureModel::ParseFromJson(
    const engine::Json& json) const {
    const IMSJsonReader reader("feature plan", FEATURE_TYPE);
    const auto status = static_cast<IMSFeatureStatus>(reader.Letter(&json, "pSs"));
    IMSFeatureTierModel tiers = IMSFeatureParser::ParseTier(reader.Object(&json, "tis"), reader);
    const int32_t planId = reader.Int(&json, "pId");
    std::optional<std::string> zoneId = reader.String(&json, "iZe");
    const int64_t startDate = reader.Long(&json, "sDe");
    const int64_t endDate = reader.Long(&json, "eDe");
    std::shared_ptr<IMSProgressFeatureModel> progress =
        TryParseProgress(reader.Array(&json, "sFs"));
    return std::make_shared<IMSEndlessOffersFeatureModel>(status, std::move(tiers), planId,
                                                          std::move(zoneId), startDate, endDate,
                                                          std::move(progress));
}

std::shared_ptr<IMSProgressFeatureModel> IMSEndlessOffersFeatureModel::TryParseProgress(
    const engine::Json* subFeaturesJson) {
    // A missing list gives null without a log line; the Info line below is for a list that is
    // empty or has no matching entry.
    if (subFeaturesJson == nullptr || !subFeaturesJson->is_array())
        return nullptr;
    for (const engine::Json& element : *subFeaturesJson) {
        // Fresh on each pass, so a failed attempt leaves nothing behind for the next. The first
        // entry that parses wins and later ones aren't tried.
        std::shared_ptr<IMSProgressFeatureModel> progress;
        if (IMSFeatureParser::TryParseFeatureData(&element, progress))
            return progress;
    }
    QuarloLogger::Info("No IMS progress feature found");
    return nullptr;
}
