/*
 * Feeds JSON documents to a QuarloIMSModel and checks what it then holds: zones, actions,
 * decisions, events and packages. Most tests call ParseIMSData on the fixture's model, with a
 * stored document or inline JSON, and look the results up by id. Log lines and the banner notices
 * collected in `updated` are checked as well, since a value read as missing is told from an absent
 * one just by its warning. The tests near the end call the name tables and the parser's static
 * readers directly, without a model. A parameterised test then runs one document in both key
 * orders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "ImsTestSupport.h"
#include "messaging/IMSDefaultActions.h"
#include "messaging/IMSDefaultDecisions.h"
#include "messaging/IMSDefaultEvents.h"
#include "messaging/IMSDefaultTemplates.h"
#include "messaging/IMSModelParser.h"
#include "messaging/QuarloIMSModel.h"

namespace {

using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the model starts empty and `updated` holds
// just the locations raised by that test's own document.
class IMSModelParserTest : public ImsLogTest {
protected:
    QuarloIMSModel model;
    std::vector<std::string> updated;
    // Must stay the last member. Members are built in order, so the model and the vector exist
    // before the handler can run; they are destroyed in reverse, so the subscription ends while
    // both are still alive.
    engine::ScopedSubscription subscription =
        model.OnBannerUpdated.AddScoped([this](const std::string& l) { updated.push_back(l); });
};

TEST_F(IMSModelParserTest, EveryZoneKeyIsRead) {
    model.ParseIMSData(ImsFixture("zone_keys.json"));
    const auto zone = model.GetInteractionZone("Z1");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Id(), "Z1");
    EXPECT_TRUE(zone->TrackImpressions());
    EXPECT_FALSE(zone->TrackClicks());  // "cEe" 2 is not the flag 1
    EXPECT_EQ(zone->TemplateId(), "PO");
    EXPECT_EQ(zone->Location(), "L1");
    EXPECT_EQ(zone->Metadata(), "meta-1");
    EXPECT_EQ(zone->Source(), "art/offers/z1.png");
    EXPECT_EQ(zone->CloseBtnType(), "X");
    EXPECT_EQ(zone->Order(), 3);  // from the string "3"

    ASSERT_NE(zone->Action(), nullptr);
    EXPECT_EQ(zone->Action()->Id(), 2);
    // ASSERT rather than EXPECT, because the lines below index the list and a wrong size must stop
    // the test before they read past its end.
    ASSERT_EQ(zone->Action()->Values().size(), 2u);
    const auto& first = *zone->Action()->Values()[0];
    EXPECT_EQ(first.Value(), "P1");
    EXPECT_EQ(first.ExternalPackageId(), "com.game.p1");
    EXPECT_EQ(first.ExtraData(), "x1");
    EXPECT_EQ(first.PlanID(), 7);
    EXPECT_EQ(zone->Action()->Values()[1]->ExtraData(), std::nullopt);
    // The two nulls go together: an action takes its use limit from its dynamic content, so
    // without content there is no limit.
    EXPECT_EQ(zone->Action()->DynamicContent(), nullptr);
    EXPECT_EQ(zone->Action()->UseLimit(), nullptr);

    ASSERT_TRUE(zone->ActionsList());
    ASSERT_EQ(zone->ActionsList()->size(), 2u);
    // Two layers are unwrapped here: the optional that tells "no list" from "empty list", and the
    // shared pointer stored in the list.
    const auto& listed = *(*zone->ActionsList())[0];
    EXPECT_EQ(listed.Id(), 2);
    ASSERT_EQ(listed.Values().size(), 1u);
    EXPECT_EQ(listed.Value()->Value(), "P3");
    ASSERT_NE(listed.UseLimit(), nullptr);
    EXPECT_EQ(listed.UseLimit()->Count(), 1);
    EXPECT_EQ(listed.UseLimit()->Max(), 3);
    // An action without a value gets an empty list, not a list holding one null.
    EXPECT_TRUE((*zone->ActionsList())[1]->Values().empty());

    EXPECT_EQ(zone->ChildIds(), (Strings{"Z2", "5"}));
    ASSERT_NE(zone->DynamicContent(), nullptr);
    // An entry that is no object stays in the list as null, so the positions of the others do not
    // shift. Code that walks this list has to check each entry before using it.
    const auto& content = zone->DynamicContent()->Content();
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ((*content[0])["cot"], 1);
    EXPECT_EQ(content[1], nullptr);  // 3 is no object
    ASSERT_EQ(zone->DynamicContent()->Style().size(), 1u);
    ASSERT_NE(zone->DynamicContent()->Placeholders(), nullptr);
    EXPECT_EQ((*zone->DynamicContent()->Placeholders())["name"], "Spring offer");
    EXPECT_EQ(zone->Languages(), (Strings{"en", "de"}));
    ASSERT_NE(zone->ViewLimit(), nullptr);
    EXPECT_EQ(zone->ViewLimit()->Expires(), 1700000000);  // the fraction cut off
    EXPECT_EQ(zone->ViewLimit()->Position(), "top");
    EXPECT_TRUE(zone->ViewLimit()->IsVIsible());
    ASSERT_NE(zone->UseLimit(), nullptr);
    EXPECT_EQ(zone->UseLimit()->Max(), 2);
    ASSERT_NE(zone->TrackingData(), nullptr);
    EXPECT_EQ((*zone->TrackingData())["cmp"], "spring");
    EXPECT_EQ(zone->PopupIndex(), 4);
    EXPECT_TRUE(zone->IsAssetBundle());
    EXPECT_TRUE(zone->IsBanner());
    EXPECT_EQ(zone->OptionalParam("p"), "5");
    EXPECT_EQ(zone->OptionalParam("q"), "text");
    // Empty text, not nullopt: the zone has a parameter "r". A name that the zone lacks gives
    // nullopt instead.
    EXPECT_EQ(zone->OptionalParam("r"), "");
    EXPECT_EQ(zone->OriginMetadata(), "");

    // P1 belongs to the zone's own action and P3 to its first listed action, so both sources feed
    // the one list. Vectors are compared, so the order counts too.
    EXPECT_EQ(model.GetPackages(),
              (std::vector<std::pair<std::string, std::optional<std::string>>>{
                  {"P1", "com.game.p1"}, {"P2", "com.game.p2"}, {"P3", "com.game.p3"}}));
    EXPECT_EQ(updated, Strings{"L1"});
    // Oddities that are tolerated stay silent: "cEe" 2, the cut-off fraction of the expiry and the
    // content entry that is no object raise no warning.
    EXPECT_EQ(Warnings(), 0u);
    EXPECT_EQ(LinesWith("iZone: Z1, Location: L1, Template: PO"), 1u);
}

// Z2 stands in the same document as Z1, so this also shows that nothing read for one zone carries
// over to the next.
TEST_F(IMSModelParserTest, AbsentZoneKeysGiveTheDefaults) {
    model.ParseIMSData(ImsFixture("zone_keys.json"));
    const auto zone = model.GetInteractionZone("Z2");
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->TrackImpressions() || zone->TrackClicks() || zone->IsAssetBundle() ||
                 zone->IsBanner());
    // Taking these addresses works because the accessors return references into the zone; `zone`
    // keeps them valid through the loop.
    for (const auto* text : {&zone->TemplateId(), &zone->Location(), &zone->Metadata(),
                             &zone->Source(), &zone->CloseBtnType()})
        EXPECT_EQ(*text, std::nullopt);
    EXPECT_EQ(zone->Order(), 0);
    EXPECT_EQ(zone->PopupIndex(), 0);
    EXPECT_EQ(zone->Action(), nullptr);
    EXPECT_EQ(zone->ActionsList(), std::nullopt);  // none, not an empty list
    EXPECT_EQ(zone->ChildIds(), std::nullopt);
    EXPECT_EQ(zone->Languages(), std::nullopt);
    EXPECT_EQ(zone->DynamicContent(), nullptr);
    EXPECT_EQ(zone->ViewLimit(), nullptr);
    EXPECT_EQ(zone->UseLimit(), nullptr);
    EXPECT_EQ(zone->TrackingData(), nullptr);
    EXPECT_EQ(zone->OptionalParams(), std::nullopt);
}

// One bad key never costs the zone: each is read on its own, falls back to its default and is
// named in the log.
TEST_F(IMSModelParserTest, ZoneKeysOfTheWrongKindReadAsMissingWithOneWarnEach) {
    model.ParseIMSData(ImsFixture("wrong_kinds.json"));
    const auto zone = model.GetInteractionZone("Z3");
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->TrackImpressions());
    EXPECT_EQ(zone->TemplateId(), std::nullopt);
    EXPECT_EQ(zone->Order(), 0);
    EXPECT_EQ(zone->Action(), nullptr);
    // A value that is no array has two outcomes. "acs" gives no list at all, while "chn" and "lSs"
    // go on to give an empty one, as JsonArrayToStringList returns nullopt just for an absent key.
    EXPECT_EQ(zone->ActionsList(), std::nullopt);
    EXPECT_EQ(zone->ChildIds(), Strings{});  // a value that is no array: an empty list
    EXPECT_EQ(zone->Languages(), Strings{});
    EXPECT_EQ(zone->DynamicContent(), nullptr);
    EXPECT_EQ(zone->ViewLimit(), nullptr);
    EXPECT_EQ(zone->UseLimit(), nullptr);
    EXPECT_EQ(zone->TrackingData(), nullptr);
    EXPECT_EQ(zone->PopupIndex(), 0);
    EXPECT_FALSE(zone->IsAssetBundle());
    EXPECT_EQ(zone->OptionalParams(), std::nullopt);
    EXPECT_TRUE(zone->IsBanner());
    // The zone was still stored and filed under its location although fourteen of its keys could
    // not be used. The lists hold shared pointers, so this compares identity, not content.
    EXPECT_EQ(model.GetBannersByLocation("M1"), QuarloIMSModel::ZoneList{zone});

    // The space after the key is part of the search: without it "key vLt" would also match a line
    // about "key vLt.exs".
    for (const char* key : {"trg", "tId", "orr", "acn", "acs", "chn", "dCt", "lSs", "vLt", "uLt",
                            "tDa", "pIx", "iBe", "oPs"})
        EXPECT_EQ(LinesWith(std::string("IMS zone Z3: key ") + key + " "), 1u) << key;
}

TEST_F(IMSModelParserTest, NumbersThatDoNotFitReadAsZeroWithAWarn) {
    model.ParseIMSData(ImsFixture("wrong_kinds.json"));
    const auto zone = model.GetInteractionZone("Z4");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Order(), 0);
    EXPECT_EQ(zone->PopupIndex(), 0);
    // An unusable "exs" does not remove the limit. The object is there with expiry 0, so a caller
    // cannot take a non-null limit as proof of a good expiry.
    ASSERT_NE(zone->ViewLimit(), nullptr);
    EXPECT_EQ(zone->ViewLimit()->Expires(), 0);
    // 4294967296 is 2^32, whose low 32 bits are all zero. Plain truncation would also give 0, so
    // it is the warning that proves the range check.
    EXPECT_EQ(LinesWith("IMS zone Z4: key orr holds 4294967296, which is no 32-bit integer"), 1u);
    // The whole string has to be a number; the leading 12 is not picked out of "12abc".
    EXPECT_EQ(LinesWith("IMS zone Z4: key pIx holds \"12abc\", which is no 32-bit integer"), 1u);
    EXPECT_EQ(LinesWith("IMS zone Z4: key vLt.exs holds"), 1u);

    // At the edges of the range, and from decimal strings, they do fit.
    const auto edge = model.GetInteractionZone("Z6");
    ASSERT_NE(edge, nullptr);
    // The lowest 32-bit value, -2147483648, is still accepted, so the range check must include its
    // bounds.
    EXPECT_EQ(edge->Order(), INT32_MIN);
    EXPECT_EQ(edge->PopupIndex(), -17);
    EXPECT_EQ(edge->ViewLimit()->Expires(), -5);
    EXPECT_EQ(LinesWith("IMS zone Z6"), 0u);

    // Inside listed actions: the path names the key; an element that is no
    // object keeps its place as an action of id 0.
    const auto listed = model.GetInteractionZone("Z7");
    ASSERT_TRUE(listed && listed->ActionsList());
    ASSERT_EQ(listed->ActionsList()->size(), 3u);
    // Element 0 has a number as its limit and gets none; element 1 has an object whose count is
    // unreadable and gets a limit with count 0.
    EXPECT_EQ((*listed->ActionsList())[0]->UseLimit(), nullptr);
    ASSERT_NE((*listed->ActionsList())[1]->UseLimit(), nullptr);
    EXPECT_EQ((*listed->ActionsList())[1]->UseLimit()->Count(), 0);
    EXPECT_EQ((*listed->ActionsList())[2]->Id(), 0);
    // The logged path writes "acs[]" without an index, so a line names the zone and the key but
    // not which element was at fault.
    EXPECT_EQ(LinesWith("IMS zone Z7: key acs[].dCt.uLt is a number"), 1u);
    EXPECT_EQ(LinesWith("IMS zone Z7: key acs[].dCt.uLt.cot holds \"many\""), 1u);
    // The element itself is of the wrong kind here, so the path ends in a dot with no key after
    // it. A decision element of an event is logged as "des[]", without the dot.
    EXPECT_EQ(LinesWith("IMS zone Z7: key acs[]. is a number where an action object belongs"), 1u);

    // A zone that is no object is skipped; the rest of the document is kept.
    EXPECT_EQ(model.GetInteractionZone("Z5"), nullptr);
    EXPECT_EQ(LinesWith("IMS zone Z5 is an array where a zone object belongs; skipped"), 1u);
}

TEST_F(IMSModelParserTest, BannersAndPopups) {
    // "N" is a banner without a location: it can be found by id but has no location list to go
    // into. "P" has a location but is no banner, so "L2" stays without banners.
    model.ParseIMSData(engine::Json::parse(
        R"({"iZMp": {"B": {"mTe": "B", "lon": "L1"}, "P": {"mTe": "P", "lon": "L2"},
                     "N": {"mTe": "B"}}})"));
    EXPECT_TRUE(model.GetInteractionZone("B")->IsBanner());
    EXPECT_FALSE(model.GetInteractionZone("P")->IsBanner());
    EXPECT_NE(model.GetInteractionZone("N"), nullptr);
    EXPECT_EQ(model.GetBannersByLocation("L1").size(), 1u);
    EXPECT_FALSE(model.HasBanners("L2"));
    EXPECT_EQ(updated, Strings{"L1"});  // a popup and a banner without location raise nothing
}

TEST_F(IMSModelParserTest, ViewAndUseLimitsWithoutKeysAreNone) {
    // For a zone, an empty limit object means no limit. An action's limit differs: there an empty
    // "uLt" object gives a limit of zeros, as IMSActionTest checks.
    model.ParseIMSData(engine::Json::parse(
        R"({"iZMp": {"A": {"vLt": {}, "uLt": {}}, "B": {"vLt": {"exs": -3.9}, "uLt": {"max": 1}}}})"));
    EXPECT_EQ(model.GetInteractionZone("A")->ViewLimit(), nullptr);
    EXPECT_EQ(model.GetInteractionZone("A")->UseLimit(), nullptr);
    const auto b = model.GetInteractionZone("B");
    // Flooring would give -4; -3.9 is cut to -3.
    EXPECT_EQ(b->ViewLimit()->Expires(), -3);  // toward zero
    EXPECT_FALSE(b->ViewLimit()->IsVIsible());
    EXPECT_EQ(b->ViewLimit()->Position(), std::nullopt);
    // One key is enough for a limit to exist, and the key left out reads as 0.
    EXPECT_EQ(b->UseLimit()->Count(), 0);
    EXPECT_EQ(b->UseLimit()->Max(), 1);
}

TEST_F(IMSModelParserTest, PackagesComeFromDirectBuyActionsOnly) {
    // Action id 2 is the direct buy. A adds P with E and then Q without a package. B's own action
    // has id 1 and is passed over; its listed action of id 2 sets P to E2, and the one of id 3 is
    // passed over. P keeps its first place and just its package changes, which gives P with E2,
    // then Q with none.
    model.ParseIMSData(engine::Json::parse(R"({"iZMp": {
        "A": {"acn": {"aId": 2, "vas": [{"vae": "P", "ePId": "E"}, {"vae": "Q"}, {"ePId": "F"}, 4]}},
        "B": {"acn": {"aId": 1, "vas": [{"vae": "X", "ePId": "nope"}]},
              "acs": [{"aId": 2, "aVe": {"vae": "P", "ePId": "E2"}}, {"aId": 3, "aVe": {"vae": "Y"}}]}
    }})"));
    // "P" is given again by B's listed action: the later value wins.
    EXPECT_EQ(model.GetPackages(), (std::vector<std::pair<std::string, std::optional<std::string>>>{
                                       {"P", "E2"}, {"Q", std::nullopt}}));
    // Among the values of the actions with id 2, Q and the element 4 carry no "ePId".
    EXPECT_EQ(LinesWith("direct-buy action value without a package id"), 2u);
    // Packages are a by-product: the action keeps an entry for all four elements, even the one
    // that is a bare number.
    EXPECT_EQ(model.GetInteractionZone("A")->Action()->Values().size(), 4u);
}

TEST_F(IMSModelParserTest, Decisions) {
    // Calling the model's own parser reads a decision by itself, with no event around it and
    // nothing to look up in the model afterwards.
    const IMSModelParser& parser = model.ImsModelParser();
    const auto bare = parser.ParseDecision(engine::Json::parse(R"({"id": 1})"));
    EXPECT_EQ(bare->Id(), 1);
    EXPECT_EQ(bare->Weight(), 0);
    EXPECT_EQ(bare->Value(), nullptr);
    // Absent "iZs" gives an empty list here, whereas a zone's absent "chn" gives nullopt.
    EXPECT_TRUE(bare->InteractionZoneIds().empty());
    EXPECT_EQ(LinesWith("Decision: 1, iZones: ["), 0u);
    EXPECT_EQ(LinesWith("Decision: 1, iZones:  ["), 1u);  // empty text, then the caller

    const auto full = parser.ParseDecision(
        engine::Json::parse(R"({"id": 7, "wet": 3, "vae": {"pId": 12}, "iZs": ["a", "b"]})"));
    EXPECT_EQ(full->Weight(), 3);
    ASSERT_NE(full->Value(), nullptr);
    EXPECT_EQ(full->Value()->PlanID(), 12);
    EXPECT_EQ(full->InteractionZoneIds(), (Strings{"a", "b"}));
    EXPECT_EQ(LinesWith("Decision: 7, iZones: a,b"), 1u);
}

TEST_F(IMSModelParserTest, EventsOfTheWrongKind) {
    model.ParseIMSData(ImsFixture("wrong_kinds.json"));
    const auto one = model.GetEvent("1");
    ASSERT_NE(one, nullptr);
    // The event is stored without decisions rather than dropped, so GetEvent still finds it.
    EXPECT_TRUE(one->Decisions().empty());
    EXPECT_EQ(LinesWith("IMS event 1: key des is an object where an array belongs"), 1u);

    const auto two = model.GetEvent("2");
    ASSERT_NE(two, nullptr);
    // Decisions are sorted by weight when the event is created, so these positions are not those
    // of the document.
    ASSERT_EQ(two->Decisions().size(), 2u);   // the element 7 is skipped
    EXPECT_EQ(two->Decisions()[0]->Id(), 7);  // weight 0 before weight 2
    EXPECT_EQ(two->Decisions()[0]->Value()->PlanID(), 9);
    // A bad "vae" or "iZs" costs the decision just that part: it stays in the event with no value
    // and no zones.
    EXPECT_EQ(two->Decisions()[1]->Value(), nullptr);
    EXPECT_TRUE(two->Decisions()[1]->InteractionZoneIds().empty());
    EXPECT_EQ(LinesWith("IMS event 2: key des[].vae is a number"), 1u);
    EXPECT_EQ(LinesWith("IMS event 2: key des[].iZs is a string"), 1u);
    EXPECT_EQ(LinesWith("IMS event 2: key des[] is a number"), 1u);

    EXPECT_EQ(model.GetEvent("3"), nullptr);
    EXPECT_EQ(LinesWith("IMS event 3 is a number where an event object belongs; skipped"), 1u);
    // Sections of the wrong kind: named as keys of the document.
    EXPECT_EQ(LinesWith("IMS document ims: key rIZs is a string where an array belongs"), 1u);
    EXPECT_EQ(LinesWith("IMS document ims: key fes is an object where an array belongs"), 1u);
    EXPECT_TRUE(model.HasBanners("M1"));  // the junk "rIZs" removed nothing
}

// Banner handlers run in the middle of ParseIMSData. One that looks up the event carrying the zone
// gets null at that moment; it can rely on the event once ParseIMSData has returned.
TEST_F(IMSModelParserTest, AnEventsZonesAreStoredBeforeTheEvent) {
    std::vector<std::string> seen;
    // `seen` is declared before `watch`, so the subscription is gone before the vector that its
    // handler writes to.
    const auto watch = model.OnBannerUpdated.AddScoped([&](const std::string&) {
        seen.push_back(model.GetEvent("1") ? "event stored" : "event not yet stored");
    });
    model.ParseIMSData(engine::Json::parse(
        R"({"evs": {"1": {"des": [], "iZMp": {"Z": {"mTe": "B", "lon": "L1"}}}}})"));
    EXPECT_EQ(seen, Strings{"event not yet stored"});
    EXPECT_NE(model.GetInteractionZone("Z"), nullptr);
    EXPECT_NE(model.GetEvent("1"), nullptr);
}

TEST(IMSNameTablesTest, NamesAtTheEdgesOfTheTables) {
    EXPECT_EQ(IMSDefaultEvents::GetEventName(26), "PRE_END_GAME");
    EXPECT_EQ(IMSDefaultEvents::GetEventName(1), "LOGIN");
    EXPECT_EQ(IMSDefaultEvents::GetEventName(102), "INSUFFICIENT_FUNDS");
    // An id without a name gives a fixed text, not an empty string, so callers cannot test for
    // emptiness.
    EXPECT_EQ(IMSDefaultEvents::GetEventName(7), "NO EVENT FOUND");
    EXPECT_EQ(IMSDefaultEvents::GetEventName(0), "NO EVENT FOUND");
    EXPECT_EQ(IMSDefaultActions::GetActionName(0), "OPEN_NATIVE_INVITE_FRIENDS");
    EXPECT_EQ(IMSDefaultActions::GetActionName(68), "SHOW_DECKS_INVENTORY_POPUP");
    EXPECT_EQ(IMSDefaultActions::GetActionName(101), "OPEN BATTLE PASS");
    // 9 is a gap inside the table, while 69, 100 and 102 sit next to ids that have names. Actions
    // and decisions share one text for an unknown id.
    for (int32_t id : {-1, 9, 69, 100, 102, INT32_MAX})
        EXPECT_EQ(IMSDefaultActions::GetActionName(id), "NO DECISION FOUND") << id;
    EXPECT_EQ(IMSDefaultDecisions::GetDecisionName(1), "SHOW POPUPS");
    EXPECT_EQ(IMSDefaultDecisions::GetDecisionName(81), "OPEN BATTLE PASS");
    EXPECT_EQ(IMSDefaultDecisions::GetDecisionName(3), "NO DECISION FOUND");
    EXPECT_TRUE(IMSDefaultTemplates::IsIncrementalOffers("FBM"));
    EXPECT_TRUE(IMSDefaultTemplates::IsIncrementalOffers("FBB"));
    // The template id is matched exactly: lower case or a trailing space makes it another
    // template.
    EXPECT_FALSE(IMSDefaultTemplates::IsIncrementalOffers("fbm"));
    EXPECT_FALSE(IMSDefaultTemplates::IsIncrementalOffers("FBB "));
    EXPECT_FALSE(IMSDefaultTemplates::IsIncrementalOffers(""));
}

TEST(IMSModelParserValuesTest, SerializeActionValue) {
    const IMSActionValue value("pack_1", "com.game.p1", "extra", 4);
    // Just two of the four fields are written; the package id and the plan id are dropped. The
    // exact text also pins the order "vae", "eDa", which is not alphabetical: this Json type keeps
    // keys as they were inserted.
    EXPECT_EQ(IMSModelParser::SerializeActionValue(&value).dump(),
              R"({"vae":"pack_1","eDa":"extra"})");
    // Missing strings are written as JSON null, not left out, so both keys are present in either
    // case.
    const IMSActionValue bare(std::nullopt, std::nullopt, std::nullopt, 0);
    EXPECT_EQ(IMSModelParser::SerializeActionValue(&bare).dump(), R"({"vae":null,"eDa":null})");
    EXPECT_TRUE(IMSModelParser::SerializeActionValue(nullptr).is_null());
}

TEST(IMSModelParserValuesTest, ListAndDictionaryReaders) {
    // A null pointer stands for an absent key and gives nullopt; a value of the wrong kind gives
    // an empty list.
    EXPECT_EQ(IMSModelParser::JsonArrayToStringList(nullptr), std::nullopt);
    const engine::Json number = 5;
    EXPECT_EQ(IMSModelParser::JsonArrayToStringList(&number), Strings{});
    // Each element becomes text: a string without its quotes, a number or boolean as written, an
    // object as compact JSON.
    const engine::Json mixed = engine::Json::parse(R"(["a", 1, {"b": 2}, true])");
    EXPECT_EQ(IMSModelParser::JsonArrayToStringList(&mixed),
              (Strings{"a", "1", R"({"b":2})", "true"}));
    EXPECT_TRUE(IMSModelParser::JsonArrayToObjectList(&number).empty());
    // Unlike the list reader, the dictionary reader gives nullopt for a value of the wrong kind
    // too.
    EXPECT_EQ(IMSModelParser::JsonObjectToStringDictionary(&mixed), std::nullopt);
    const engine::Json object = engine::Json::parse(R"({"n": 5, "f": 1.5, "o": {"x": 1}})");
    EXPECT_EQ(
        IMSModelParser::JsonObjectToStringDictionary(&object),
        (IMSInteractionZone::OptionalParamMap{{"n", "5"}, {"f", "1.5"}, {"o", R"({"x":1})"}}));
    EXPECT_EQ(IMSModelParser::TryGetIntValueFromJsonToken(&object, "n", -1), 5);
    EXPECT_EQ(IMSModelParser::TryGetIntValueFromJsonToken(&object, "missing", -1), -1);
}

// An incremental offer's banner and popup, in both orders of the document.
class IncrementalOffersTest : public IMSModelParserTest,
                              public ::testing::WithParamInterface<bool> {};

// Runs twice, with the parameter deciding whether the banner or the popup is read first. The
// origin metadata must be the banner's both times, while the optional parameters follow the order
// of reading.
TEST_P(IncrementalOffersTest, TheBannersOriginIsKeptAndZonesAreShared) {
    const bool bannerFirst = GetParam();
    const engine::Json banner = engine::Json::parse(
        R"({"tId": "FBB", "mTe": "B", "lon": "L2", "mDa": "M", "oPs": {"from": "banner"}})");
    const engine::Json popup =
        engine::Json::parse(R"({"tId": "FBB", "mTe": "P", "mDa": "N", "oPs": {"from": "popup"}})");
    // Keys keep their insertion order, so the first of the two assignments below decides which
    // zone the parser meets first.
    engine::Json zones = engine::Json::object();
    zones[bannerFirst ? "B" : "P"] = bannerFirst ? banner : popup;
    zones[bannerFirst ? "P" : "B"] = bannerFirst ? popup : banner;
    model.ParseIMSData(engine::Json{{"iZMp", zones}});

    const auto b = model.GetInteractionZone("B");
    const auto p = model.GetInteractionZone("P");
    EXPECT_EQ(b->OriginMetadata(), "M");
    // The popup's own metadata "N" is never taken as the origin, not even when the popup is read
    // first.
    EXPECT_EQ(p->OriginMetadata(), "M");
    // Every zone of the template carries the parameters of the zone read last.
    const char* last = bannerFirst ? "popup" : "banner";
    EXPECT_EQ(b->OptionalParam("from"), last);
    EXPECT_EQ(p->OptionalParam("from"), last);
    // The banner list holds the zone-map object, so later writes show in both.
    ASSERT_EQ(model.GetBannersByLocation("L2").size(), 1u);
    EXPECT_EQ(model.GetBannersByLocation("L2")[0], b);
    // Written through the zone-map pointer and read back through the banner list, so a copy in
    // either place would fail here.
    b->SetPopupIndex(3);
    EXPECT_EQ(model.GetBannersByLocation("L2")[0]->PopupIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, IncrementalOffersTest, ::testing::Bool(),
                         [](const auto& info) {
                             // These names become the suffix of each run's test name. GoogleTest
                             // requires them to be unique and free of spaces.
                             return info.param ? "BannerFirst" : "PopupFirst";
                         });

TEST_F(IMSModelParserTest, IncrementalOffersTouchOnlyTheirTemplate) {
    model.ParseIMSData(engine::Json::parse(R"({"iZMp": {
        "B": {"tId": "FBB", "mTe": "B", "lon": "L2", "mDa": "M"},
        "C": {"tId": "FBM", "mTe": "P", "oPs": {"k": "v"}},
        "D": {"tId": "PO", "mTe": "P", "oPs": {"k": "own"}}
    }})"));
    // B and C are both incremental offers, but of different templates: B's metadata does not reach
    // C, and C's parameters do not reach B. D's template is no incremental offer, so it keeps its
    // own parameters.
    EXPECT_EQ(model.GetInteractionZone("C")->OriginMetadata(), "");
    EXPECT_EQ(model.GetInteractionZone("B")->OptionalParams(), std::nullopt);
    EXPECT_EQ(model.GetInteractionZone("D")->OptionalParam("k"), "own");
    EXPECT_EQ(model.GetInteractionZone("D")->OriginMetadata(), "");
}

}  // namespace
