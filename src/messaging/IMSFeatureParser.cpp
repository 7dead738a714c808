/*
 * Turns the JSON of a feature plan into a model object by looking its type up in a registry of
 * parser instances. The registry is filled on first use, and the plan classes themselves serve as
 * its parsers. A plan's own parser may come back here for its sub-plans, so a shared depth counter
 * bounds that recursion. The tier helpers read the stages of a plan through the caller's reader,
 * which keeps Warn lines tied to the right part.
 */
#include "messaging/IMSFeatureParser.h"

#include <exception>

#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/IMSProgressFeatureModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Plans carry sub-plans, which are read by the same registry: a document
// nesting them without end would otherwise read until the stack runs out.
constexpr int kMaxPlanDepth = 16;
int planDepth = 0;  // main thread only, like the rest of the reading

IMSFeatureParser::Registry BuildRegistry() {
    IMSFeatureParser::Registry registry;
    // Register's result is ignored: a class that cannot be registered costs only its own type, and
    // the other entries are still added.
    IMSFeatureParser::Register(registry, "IMSEndlessOffersFeatureModel",
                               [] { return std::make_shared<IMSEndlessOffersFeatureModel>(); });
    IMSFeatureParser::Register(registry, "IMSProgressFeatureModel",
                               [] { return std::make_shared<IMSProgressFeatureModel>(); });
    return registry;
}

}  // namespace

const IMSFeatureParser::Registry& IMSFeatureParser::SpecificFeatureParsers() {
    static const Registry registry = BuildRegistry();
    return registry;
}

bool IMSFeatureParser::Register(Registry& registry, std::string_view className,
                                const Factory& create) {
    std::string reason;
    try {
        // An empty Factory is treated like one that returns null, so both end in the Error line
        // below.
        std::shared_ptr<const IIMSFeatureJsonParser> parser = create ? create() : nullptr;
        if (!parser) {
            reason = "no instance was made";
        } else if (!registry.emplace(std::string(parser->FeatureType()), parser).second) {
            // emplace leaves an existing entry alone, so the first parser registered for a type
            // stays in use.
            reason = "a parser for feature type " + std::string(parser->FeatureType()) +
                     " is already registered";
        } else {
            return true;
        }
    } catch (const std::exception& error) {
        reason = error.what();
    }
    QuarloLogger::ErrorFormat(
        "An exception was raised when trying to create an IIMSFeatureParser instance for type {0}, "
        "error: {1}",
        className, reason);
    return false;
}

bool IMSFeatureParser::TryParsePlan(const engine::Json* featureJson,
                                    std::shared_ptr<IMSBaseFeatureModel>& plan) {
    // Cleared first, so that every false return leaves the caller with null and not an earlier
    // plan.
    plan = nullptr;
    if (featureJson == nullptr || featureJson->is_null() ||
        (featureJson->is_string() && featureJson->get_ref<const std::string&>().empty())) {
        QuarloLogger::Error("Could not parse IMS Feature from null or empty json");
        return false;
    }
    // A missing type becomes empty text, which no registered type matches, so it ends in the
    // lookup error below.
    const std::string type = PlanReader().String(featureJson, "fTy").value_or("");
    const Registry& registry = SpecificFeatureParsers();
    const auto it = registry.find(type);
    if (it == registry.end()) {
        QuarloLogger::ErrorFormat("Could not find parser for feature type {0}", type);
        return false;
    }
    // Checked before the increment: depths 0 to 15 pass, so sixteen nested plans are read and a
    // seventeenth is refused.
    if (planDepth >= kMaxPlanDepth) {
        QuarloLogger::ErrorFormat("IMS feature plans nested deeper than {0}; plan {1} skipped",
                                  kMaxPlanDepth, type);
        return false;
    }
    ++planDepth;
    // The destructor undoes the increment on every way out, including an exception from the
    // parser; a count left too high would shrink the depth available to all later plans.
    struct Leave {
        ~Leave() { --planDepth; }
    } leave;
    // The registered instance acts only as a reader here, and the plan is whatever it returns.
    // Sub-plans are read inside this call, so their Debug lines come before this plan's.
    plan = it->second->ParseFromJson(*featureJson);
    QuarloLogger::DebugFormat("Parsed data for IMS feature {0} with generic feature parser", type);
    return true;
}

IMSFeatureTierModel IMSFeatureParser::ParseTier(const engine::Json* tierJson,
                                                const IMSJsonReader& reader) {
    if (tierJson == nullptr || !tierJson->is_object())
        return {};
    return ParseStages(reader.Within("tis.").Array(tierJson, "sSe"), reader);
}

IMSFeatureTierModel IMSFeatureParser::ParseStages(const engine::Json* stagesJson,
                                                  const IMSJsonReader& reader) {
    IMSFeatureTierModel tier;
    if (stagesJson == nullptr || !stagesJson->is_array())
        return tier;
    // The prefix makes Warn lines name the nested key, for example "tis.sSe[].thd".
    const IMSJsonReader stage = reader.Within("tis.sSe[].");
    tier.Stages.reserve(stagesJson->size());
    for (const engine::Json& element : *stagesJson) {
        if (!element.is_object())
            reader.WarnWrongKind("tis.sSe[]", element, "a stage object", "read as an empty one");
        // For an element that is no object the three reads find nothing and give 0 silently, so
        // the line above is its only warning.
        tier.Stages.emplace_back(
            static_cast<IMSFeatureTierStageStatus>(stage.Letter(&element, "sts")),
            stage.Int(&element, "aIx"), stage.Long(&element, "thd"));
    }
    return tier;
}
