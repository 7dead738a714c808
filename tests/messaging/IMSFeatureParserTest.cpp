/*
 * Feeds small JSON plans to IMSFeatureParser and checks both the models that come back and the
 * lines that are logged. The parser picks a reader from its registry by the plan's "fTy"; an
 * endless offer then takes its stages from "tis" and looks among the plans in "sFs" for its
 * progress. The returned bool tells whether a plan was read, the out pointer whether it was of the
 * kind asked for, so the two are checked apart. Refused input shows as false, an empty result or a
 * log line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/Json.h"

#include "ImsTestSupport.h"
#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/IMSFeatureParser.h"
#include "messaging/IMSProgressFeatureModel.h"

namespace {

class IMSFeatureParserTest : public ImsLogTest {};

// The base plan that other tests extend with "sFs". One date is a number and the other a string of
// digits; both must come out as integers.
constexpr const char* kEndlessOffer = R"({
    "fTy": "FBB", "pSs": "I", "pId": 7, "iZe": "Z", "sDe": 1735689600, "eDe": "1736294400",
    "tis": {"sSe": [{"sts": "A", "aIx": 0, "thd": 100}, {"sts": "I", "aIx": 1, "thd": 250}]}
})";

TEST_F(IMSFeatureParserTest, AnEndlessOfferWithItsStages) {
    const engine::Json json = engine::Json::parse(kEndlessOffer);
    // Asked for as the general kind, so the cast below proves that "fTy" alone chose the concrete
    // model.
    std::shared_ptr<IMSMainFeatureModel> plan;
    ASSERT_TRUE(IMSFeatureParser::TryParseFeatureData(&json, plan));
    const auto offer = std::dynamic_pointer_cast<IMSEndlessOffersFeatureModel>(plan);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->FeatureType(), "FBB");
    EXPECT_EQ(offer->PlanStatus(), IMSFeatureStatus::InProgress);
    EXPECT_EQ(offer->PlanId(), 7);
    EXPECT_EQ(offer->IZoneId(), "Z");
    EXPECT_EQ(offer->StartDate(), 1735689600);
    EXPECT_EQ(offer->EndDate(), 1736294400);
    const auto& stages = offer->Tiers().Stages;
    ASSERT_EQ(stages.size(), 2u);
    // The letter "A" reads as Awarded and "I" as InProgress.
    EXPECT_EQ(stages[0].Status(), IMSFeatureTierStageStatus::Awarded);
    EXPECT_EQ(stages[0].Threshold(), 100);
    EXPECT_EQ(stages[1].Status(), IMSFeatureTierStageStatus::InProgress);
    EXPECT_EQ(stages[1].ActionIndex(), 1);
    EXPECT_EQ(stages[1].Threshold(), 250);
    // Without an "sFs" key there is no progress and no log line about it, unlike an empty list,
    // which does log.
    EXPECT_EQ(offer->Progress(), nullptr);
    EXPECT_FALSE(log.Contains("progress feature"));
    EXPECT_EQ(LinesWith("Parsed data for IMS feature FBB with generic feature parser"), 1u);
}

TEST_F(IMSFeatureParserTest, AProgressSubPlan) {
    engine::Json json = engine::Json::parse(kEndlessOffer);
    // The unknown type comes first, so the search must log it, pass over it and still find the
    // progress plan behind it.
    json["sFs"] = engine::Json::parse(
        R"([{"fTy": "XYZ"}, {"fTy": "PRBR", "pBe": 120, "tTd": 500, "aPBe": 20, "aTd": 150}])");
    std::shared_ptr<IMSEndlessOffersFeatureModel> offer;
    ASSERT_TRUE(IMSFeatureParser::TryParseFeatureData(&json, offer));
    ASSERT_NE(offer, nullptr);
    const auto progress = offer->Progress();
    ASSERT_NE(progress, nullptr);
    // The total pair comes from "pBe" and "tTd", the current pair from "aPBe" and "aTd".
    EXPECT_EQ(progress->TotalProgress(), 120);
    EXPECT_EQ(progress->TotalThreshold(), 500);
    EXPECT_EQ(progress->CurrentProgress(), 20);
    EXPECT_EQ(progress->CurrentThreshold(), 150);
    EXPECT_EQ(LinesWith("Could not find parser for feature type XYZ"), 1u);
}

TEST_F(IMSFeatureParserTest, SubPlansThatGiveNoProgress) {
    // A value for "sFs", and whether the parser logs that it found no progress feature.
    struct Case {
        const char* subPlans;
        bool logsNoneFound;
    };
    // That line is logged only when a list yields no plan at all. In the third case the "FBB" plan
    // is read first and ends the search, so the "PRBR" behind it is not used; a text is no list
    // and is passed over without the line.
    const Case cases[] = {
        {"[]", true},
        {R"([{"fTy": "nope"}])", true},
        {R"([{"fTy": "FBB"}, {"fTy": "PRBR"}])", false},  // the first plan read is no progress plan
        {R"("text")", false},
    };
    for (const Case& c : cases) {
        // Cleared so that a line from the case before cannot satisfy this one.
        log.Clear();
        engine::Json json = engine::Json::parse(kEndlessOffer);
        json["sFs"] = engine::Json::parse(c.subPlans);
        std::shared_ptr<IMSEndlessOffersFeatureModel> offer;
        ASSERT_TRUE(IMSFeatureParser::TryParseFeatureData(&json, offer)) << c.subPlans;
        EXPECT_EQ(offer->Progress(), nullptr) << c.subPlans;
        EXPECT_EQ(log.Contains("No IMS progress feature found"), c.logsNoneFound) << c.subPlans;
    }
}

TEST_F(IMSFeatureParserTest, PlansThatAreNotRead) {
    std::shared_ptr<IMSMainFeatureModel> plan;
    EXPECT_FALSE(IMSFeatureParser::TryParseFeatureData<IMSMainFeatureModel>(nullptr, plan));
    // This is a JSON string without characters, not an empty object. It is refused with the same
    // line as the null pointer, which makes two lines in all.
    const engine::Json empty = "";
    EXPECT_FALSE(IMSFeatureParser::TryParseFeatureData(&empty, plan));
    EXPECT_EQ(LinesWith("Could not parse IMS Feature from null or empty json"), 2u);

    const engine::Json unknown = engine::Json::parse(R"({"fTy": "QQ", "pId": 3})");
    EXPECT_FALSE(IMSFeatureParser::TryParseFeatureData(&unknown, plan));
    EXPECT_EQ(LinesWith("Could not find parser for feature type QQ"), 1u);
    EXPECT_EQ(plan, nullptr);

    // A plan of another kind is read, but is no main plan.
    const engine::Json progress = engine::Json::parse(R"({"fTy": "PRBR", "pBe": 1})");
    // True with a null pointer: a caller must test the pointer too, not only the result.
    EXPECT_TRUE(IMSFeatureParser::TryParseFeatureData(&progress, plan));
    EXPECT_EQ(plan, nullptr);
}

TEST_F(IMSFeatureParserTest, CurrentBarIndex) {
    struct Case {
        const char* stages;
        int32_t index;
    };
    const Case cases[] = {
        {R"([{"sts": "A"}, {"sts": "A"}, {"sts": "I"}, {"sts": "I"}])", 2},
        {R"([{"sts": "A"}, {"sts": "L"}])", -1},
        {R"([])", -1},
        {R"([{"sts": "I"}])", 0},
    };
    for (const Case& c : cases) {
        engine::Json json = {{"fTy", "PRBR"}, {"tis", {{"sSe", engine::Json::parse(c.stages)}}}};
        std::shared_ptr<IMSProgressFeatureModel> progress;
        ASSERT_TRUE(IMSFeatureParser::TryParseFeatureData(&json, progress));
        EXPECT_EQ(progress->GetCurrentBarIndex(), c.index) << c.stages;
    }
}

TEST_F(IMSFeatureParserTest, StagesAndStatusesOfOddShapes) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Read through a
    // double, the threshold would come out as 9007199254740992.
    const engine::Json stages = engine::Json::parse(
        R"([{"aIx": 2}, 5, {"sts": "Q", "thd": 9007199254740993}, {"sts": "AB"}])");
    const IMSFeatureTierModel tier = IMSFeatureParser::ParseStages(&stages);
    ASSERT_EQ(tier.Stages.size(), 4u);  // indices hold: 5 reads as a stage of zeros
    EXPECT_EQ(static_cast<int32_t>(tier.Stages[0].Status()), 0);
    EXPECT_EQ(tier.Stages[0].ActionIndex(), 2);
    EXPECT_EQ(static_cast<int32_t>(tier.Stages[1].Status()), 0);
    EXPECT_EQ(static_cast<int32_t>(tier.Stages[2].Status()), 'Q');  // kept as its code
    EXPECT_EQ(tier.Stages[2].Threshold(), 9007199254740993);
    // Two letters give the zero status, like a missing one, but are also logged.
    EXPECT_EQ(static_cast<int32_t>(tier.Stages[3].Status()), 0);
    EXPECT_EQ(LinesWith("key tis.sSe[] is a number where a stage object belongs"), 1u);
    EXPECT_EQ(LinesWith("key tis.sSe[].sts holds \"AB\", which is no single letter"), 1u);

    // A tier that is no object, stages that are no list and a null pointer all give an empty tier.
    const engine::Json notAnObject = 3;
    EXPECT_TRUE(IMSFeatureParser::ParseTier(&notAnObject).Stages.empty());
    const engine::Json noStages = engine::Json::parse(R"({"sSe": {"a": 1}})");
    EXPECT_TRUE(IMSFeatureParser::ParseTier(&noStages).Stages.empty());
    EXPECT_TRUE(IMSFeatureParser::ParseTier(nullptr).Stages.empty());
}

TEST_F(IMSFeatureParserTest, TheRegistryHoldsBothKindsAndRefusesASecondOfAType) {
    const auto& registry = IMSFeatureParser::SpecificFeatureParsers();
    EXPECT_EQ(registry.size(), 2u);
    EXPECT_TRUE(registry.contains("FBB"));
    EXPECT_TRUE(registry.contains("PRBR"));

    // A registry of its own, so the shared one stays as it is. Entries are told apart by the
    // feature type a parser handles, not by the name passed in; "SecondProgress" is therefore
    // refused as a second "PRBR".
    IMSFeatureParser::Registry own;
    EXPECT_TRUE(IMSFeatureParser::Register(own, "IMSProgressFeatureModel", [] {
        return std::make_shared<IMSProgressFeatureModel>();
    }));
    EXPECT_FALSE(IMSFeatureParser::Register(
        own, "SecondProgress", [] { return std::make_shared<IMSProgressFeatureModel>(); }));
    EXPECT_FALSE(IMSFeatureParser::Register(own, "Broken",
                                            []() -> std::shared_ptr<const IIMSFeatureJsonParser> {
                                                // An exception while creating the parser does not
                                                // leave Register: it returns false and logs the
                                                // message. The lambda names its return type because
                                                // it has no return statement to deduce it from.
                                                throw std::runtime_error("no memory");
                                            }));
    EXPECT_EQ(own.size(), 1u);
    EXPECT_EQ(LinesWith("An exception was raised when trying to create an IIMSFeatureParser "
                        "instance for type SecondProgress, error: a parser for feature type PRBR "
                        "is already registered"),
              1u);
    EXPECT_EQ(LinesWith("instance for type Broken, error: no memory"), 1u);
}

TEST_F(IMSFeatureParserTest, PlansNestedWithoutEndAreCut) {
    engine::Json plan = {{"fTy", "PRBR"}, {"pBe", 1}};
    // Each pass wraps the plan in another one, giving 41 levels. Reading stops past 16 with a
    // single log line, and the outermost plan is still returned.
    for (int i = 0; i < 40; ++i)
        plan = {{"fTy", "FBB"}, {"sFs", engine::Json::array({plan})}};
    std::shared_ptr<IMSMainFeatureModel> read;
    EXPECT_TRUE(IMSFeatureParser::TryParseFeatureData(&plan, read));
    EXPECT_NE(read, nullptr);
    EXPECT_EQ(LinesWith("IMS feature plans nested deeper than 16"), 1u);
}

}  // namespace
