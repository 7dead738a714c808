/*
 * Builds events, actions, zones and limits by hand, without the parser, and checks the rules these
 * types keep themselves. An event sorts its decisions and links each back to itself without being
 * kept alive by them; an action derives its use limit from its JSON content. The text forms are
 * pinned character by character. The last tests cover a zone's optional parameters and origin
 * metadata, and the one kind of part that refuses an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "messaging/IMSAction.h"
#include "messaging/IMSDynamicContent.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUseLimit.h"
#include "messaging/IMSViewLimit.h"

namespace {

// A decision with no value and no zones, for tests where just the id, the weight or the link to
// the event matters.
std::shared_ptr<IMSDecision> Decision(int32_t id, int32_t weight) {
    return std::make_shared<IMSDecision>(id, weight, nullptr, std::vector<std::string>{});
}

std::shared_ptr<engine::Json> Content(const char* text) {
    return std::make_shared<engine::Json>(engine::Json::parse(text));
}

// The sort must be stable. Weights 5, 1, 5 for ids 10, 11, 12 give the order 11, 10, 12: the two
// of weight 5 stay as they were given.
TEST(IMSEventTest, SortsDecisionsByWeightKeepingTheGivenOrderOfEqualWeights) {
    auto first = Decision(10, 5);
    auto light = Decision(11, 1);
    auto second = Decision(12, 5);
    const auto event = IMSEvent::Create("1", {first, light, second});
    ASSERT_EQ(event->Decisions().size(), 3u);
    EXPECT_EQ(event->Decisions()[0], light);
    EXPECT_EQ(event->Decisions()[1], first);
    EXPECT_EQ(event->Decisions()[2], second);
    // IMSEvent::Create also sets the link from each decision back to the event, so no separate
    // SetImsEvent call is needed.
    for (const auto& decision : event->Decisions())
        EXPECT_EQ(decision->ImsEvent(), event);
}

// The event owns its decisions, so an owning link back would form a cycle and neither would ever
// be freed.
TEST(IMSEventTest, ADecisionDoesNotKeepItsEventAlive) {
    auto decision = Decision(1, 0);
    std::weak_ptr<IMSEvent> gone;
    {
        // The inner scope drops the last owner of the event while the decision lives on.
        const auto event = IMSEvent::Create("2", {decision});
        gone = event;
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(decision->ImsEvent(), nullptr);
}

TEST(IMSActionTest, ValueIsTheFirstValueOrNone) {
    EXPECT_EQ(IMSAction(4, {}, nullptr).Value(), nullptr);
    std::vector<std::shared_ptr<const IMSActionValue>> values;
    for (const char* v : {"a", "b", "c"})
        values.push_back(std::make_shared<IMSActionValue>(v, std::nullopt, std::nullopt, 0));
    const IMSAction action(2, values, nullptr);
    ASSERT_NE(action.Value(), nullptr);
    EXPECT_EQ(action.Value()->Value(), "a");
}

TEST(IMSActionTest, UseLimitComesFromTheDynamicContent) {
    struct Case {
        const char* content;
        bool limited;
        int32_t count;
        int32_t max;
    };
    // An object gives a limit even when it is empty, with 0 for each key left out, and the count
    // may be a decimal string. Text, null or a number gives no limit.
    const Case cases[] = {
        {R"({"uLt": ""})", false, 0, 0},
        {R"({"other": 1})", false, 0, 0},
        {R"({"uLt": null})", false, 0, 0},
        {R"({"uLt": {"cot": 2}})", true, 2, 0},
        {R"({"uLt": {"cot": "1", "max": 3}})", true, 1, 3},
        {R"({"uLt": {}})", true, 0, 0},
        {R"({"uLt": 7})", false, 0, 0},  // the wrong kind: read as none
    };
    for (const Case& c : cases) {
        const IMSAction action(2, {}, Content(c.content));
        // ASSERT, because the checks below dereference the limit and must not run if it is
        // unexpectedly null.
        ASSERT_EQ(action.UseLimit() != nullptr, c.limited) << c.content;
        if (c.limited) {
            EXPECT_EQ(action.UseLimit()->Count(), c.count) << c.content;
            EXPECT_EQ(action.UseLimit()->Max(), c.max) << c.content;
        }
    }
    EXPECT_EQ(IMSAction(2, {}, nullptr).UseLimit(), nullptr);
}

TEST(IMSModelTextTest, TextFormsOfTheDataViewer) {
    EXPECT_EQ(IMSAction(4, {}, nullptr).ToString(), "ID: 4\nValues: \nDynamic: null");

    const auto full = std::make_shared<IMSActionValue>("P1", "com.game.p1", "x", 3);
    // Missing strings print as nothing, but their labels and spaces remain.
    const auto bare = std::make_shared<IMSActionValue>(std::nullopt, std::nullopt, std::nullopt, 0);
    EXPECT_EQ(full->ToString(), "ExtPackageID: com.game.p1 extraData: x value: P1");
    EXPECT_EQ(bare->ToString(), "ExtPackageID:  extraData:  value: ");
    // Each value ends in its own line break and another stands before "Dynamic", hence the blank
    // line. Without values just the latter is left.
    EXPECT_EQ(IMSAction(2, {full, bare}, Content(R"({"a":1})")).ToString(),
              "ID: 2\nValues: ExtPackageID: com.game.p1 extraData: x value: P1\n"
              "ExtPackageID:  extraData:  value: \n\nDynamic: {\"a\":1}");

    EXPECT_EQ(IMSDynamicContent({}, {}, nullptr).ToString(), "Null");
    // A null entry prints as an empty line, so it still shows that the list has a second element.
    EXPECT_EQ(IMSDynamicContent({Content(R"({"gds":[]})"), nullptr}, {Content(R"({"c":"red"})")},
                                Content(R"({"n":"5"})"))
                  .ToString(),
              "{\"gds\":[]}\n\n{\"c\":\"red\"}\n{\"n\":\"5\"}");
}

IMSInteractionZone::Fields ZoneFields(std::optional<IMSInteractionZone::OptionalParamMap> params) {
    IMSInteractionZone::Fields fields;
    fields.id = "Z";
    fields.optionalParams = std::move(params);
    return fields;
}

TEST(IMSInteractionZoneTest, OptionalParamsAreReadAndCopied) {
    const IMSInteractionZone bare(ZoneFields(std::nullopt));
    // A zone without parameters and one lacking just this name answer alike; OptionalParams tells
    // the two apart.
    EXPECT_EQ(bare.OptionalParam("p"), std::nullopt);
    EXPECT_EQ(bare.OptionalParams(), std::nullopt);

    const IMSInteractionZone zone(ZoneFields(IMSInteractionZone::OptionalParamMap{{"p", "5"}}));
    EXPECT_EQ(zone.OptionalParam("p"), "5");
    EXPECT_EQ(zone.OptionalParam("q"), std::nullopt);
    auto copy = zone.OptionalParams();
    ASSERT_TRUE(copy);
    (*copy)["p"] = "changed";
    (*copy)["q"] = "added";
    EXPECT_EQ(zone.OptionalParam("p"), "5");
    EXPECT_EQ(zone.OptionalParam("q"), std::nullopt);
}

TEST(IMSInteractionZoneTest, OriginMetadataStartsEmptyOnlyWhenBuiltFromFields) {
    EXPECT_EQ(IMSInteractionZone().OriginMetadata(), std::nullopt);
    // Code that tests for nullopt must not expect it from a zone built from fields: that one
    // starts with empty text.
    EXPECT_EQ(IMSInteractionZone(ZoneFields(std::nullopt)).OriginMetadata(), std::string());
}

TEST(IMSEventComponentTest, EveryPartButAZoneStoresItsEvent) {
    // Held for the whole test, because a part's link to its event does not keep the event alive.
    const auto event = IMSEvent::Create("1", {});
    std::vector<std::shared_ptr<IMSEventComponent>> parts = {
        std::make_shared<IMSAction>(1, std::vector<std::shared_ptr<const IMSActionValue>>{},
                                    nullptr),
        Decision(1, 0),
        std::make_shared<IMSDynamicContent>(IMSDynamicContent::JsonList{},
                                            IMSDynamicContent::JsonList{}, nullptr),
        std::make_shared<IMSUseLimit>(0, 1),
        std::make_shared<IMSViewLimit>(0, std::nullopt, false),
    };
    for (const auto& part : parts) {
        part->SetImsEvent(event);
        EXPECT_EQ(part->ImsEvent(), event);
    }
    IMSInteractionZone zone;
    // A zone throws instead of ignoring the call, so code that hands an event to parts through the
    // base class has to leave zones out.
    EXPECT_THROW(zone.SetImsEvent(event), std::logic_error);
    EXPECT_EQ(zone.ImsEvent(), nullptr);
}

}  // namespace
