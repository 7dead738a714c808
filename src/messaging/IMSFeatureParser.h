#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

#include "messaging/IIMSFeatureJsonParser.h"
#include "messaging/IMSBaseFeatureModel.h"
#include "messaging/IMSFeatureTierModel.h"
#include "messaging/IMSJsonReader.h"

// Reads the feature plans of a document by their feature type ("fTy"): a
// registry maps each type to the plan class that reads it ("FBB" endless
// offers, "PRBR" progress bar). A new plan class is added to the list in
// the registry's source.
//
//   std::shared_ptr<IMSMainFeatureModel> plan;
//   if (IMSFeatureParser::TryParseFeatureData(json, plan) && plan) ...
//
// Failures are Error lines and a false result; nothing throws.
class IMSFeatureParser {
public:
    using Registry =
        std::map<std::string, std::shared_ptr<const IIMSFeatureJsonParser>, std::less<>>;
    using Factory = std::function<std::shared_ptr<const IIMSFeatureJsonParser>()>;

    IMSFeatureParser() = delete;

    // The registry, built on first use and kept for the life of the process.
    static const Registry& SpecificFeatureParsers();

    // Adds what create makes under its feature type. When that fails (create
    // throws or gives nothing, or the type is taken) logs "An exception was
    // raised when trying to create an IIMSFeatureParser instance for type
    // {className}, error: {reason}" at Error level and adds nothing.
    static bool Register(Registry& registry, std::string_view className, const Factory& create);

    // Reads one plan. False with an Error line for a null or empty-text
    // value ("Could not parse IMS Feature from null or empty json") and for
    // an unregistered type ("Could not find parser for feature type {0}");
    // otherwise true with a Debug line, featureModel holding the plan when it
    // is a T and null when it is a plan of another kind.
    template <typename T>
    static bool TryParseFeatureData(const engine::Json* featureJson,
                                    std::shared_ptr<T>& featureModel) {
        featureModel = nullptr;
        std::shared_ptr<IMSBaseFeatureModel> plan;
        if (!TryParsePlan(featureJson, plan))
            return false;
        featureModel = std::dynamic_pointer_cast<T>(plan);
        return true;
    }

    // The tier of a "tis" value: its "sSe" stages, or none when the value is
    // null or no object. Never fails.
    static IMSFeatureTierModel ParseTier(const engine::Json* tierJson,
                                         const IMSJsonReader& reader = PlanReader());
    // The stages of an "sSe" array, in order; none when it is null or no
    // array. An element that is no object reads as a stage of zeros (so that
    // the indices of the others hold), with a Warn line.
    static IMSFeatureTierModel ParseStages(const engine::Json* stagesJson,
                                           const IMSJsonReader& reader = PlanReader());

private:
    static IMSJsonReader PlanReader() { return IMSJsonReader("feature plan", "(untyped)"); }
    static bool TryParsePlan(const engine::Json* featureJson,
                             std::shared_ptr<IMSBaseFeatureModel>& plan);
};
