/*
 * Feeds small JSON documents and one login fixture into the in-app message model and checks what
 * its lookups, events and log lines show afterwards. The documents a test reads go into the same
 * model one after another, so later expectations depend on what earlier ones stored. Two
 * subscriptions record the locations reported as updated or removed, which lets the tests check
 * the notices as well as the final state. The log checks rest on the counters and the captured log
 * of the base fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "ImsTestSupport.h"
#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/QuarloIMSModel.h"

namespace {

using Strings = std::vector<std::string>;

class QuarloIMSModelTest : public ImsLogTest {
protected:
    // The location list has to be set before the first document is read. Banners at these seven
    // locations are kept side by side and sorted, while a location outside the list holds a single
    // banner.
    void SetUp() override {
        ImsLogTest::SetUp();
        model.SetMultiBannerLocations({"L2", "L1", "M1", "GI3", "E2", "E1", "E3"});
    }

    void Read(const char* text) { model.ParseIMSData(engine::Json::parse(text)); }

    // Keeps the order of the model's list, so comparing the result checks the sorting as well as
    // the membership.
    Strings BannerIds(const std::string& location) const {
        Strings ids;
        for (const auto& zone : model.GetBannersByLocation(location))
            ids.push_back(zone->Id());
        return ids;
    }

    QuarloIMSModel model;
    Strings updated;
    Strings removed;
    // The subscriptions are declared after the model and the two vectors on purpose. Members are
    // destroyed in reverse order, so both end before the events they hang on and the vectors their
    // lambdas write to.
    engine::ScopedSubscription onUpdated =
        model.OnBannerUpdated.AddScoped([this](const std::string& l) { updated.push_back(l); });
    engine::ScopedSubscription onRemoved =
        model.OnBannerRemoved.AddScoped([this](const std::string& l) { removed.push_back(l); });
};

TEST_F(QuarloIMSModelTest, ALoginDocumentThroughTheLookups) {
    model.ParseIMSData(ImsFixture("login.json"));
    EXPECT_TRUE(model.HasEvents());
    EXPECT_EQ(model.GetEvents().size(), 3u);
    const auto login = model.GetEvent("1");
    ASSERT_NE(login, nullptr);
    ASSERT_EQ(login->Decisions().size(), 3u);
    EXPECT_EQ(login->Decisions()[0]->Id(), 2);  // weight 1 first
    EXPECT_EQ(login->Decisions()[2]->Value()->PlanID(), 12);
    // Compares pointers: a decision leads back to the very event object that the lookup returns,
    // not to an equal copy.
    EXPECT_EQ(login->Decisions()[1]->ImsEvent(), login);

    // The event's own zone is stored like the others.
    const auto openTable = model.GetInteractionZone("3001");
    ASSERT_NE(openTable, nullptr);
    EXPECT_EQ(openTable->Metadata(), R"({"cmp":"welcome","v":2})");
    EXPECT_TRUE(openTable->IsAssetBundle());
    EXPECT_EQ(openTable->Action()->Value()->ExtraData(), "room-5");
    EXPECT_EQ(model.GetIzones().size(), 7u);

    EXPECT_EQ(BannerIds("L1"), (Strings{"1002", "1001"}));
    EXPECT_EQ(BannerIds("M1"), Strings{"1003"});
    EXPECT_EQ(BannerIds("L2"), Strings{"2001"});
    EXPECT_EQ(model.GetBannersByLocation().size(), 3u);
    // One notice goes out per stored banner, not per location, so L1 appears twice for its two
    // banners and the four banners give four entries.
    EXPECT_EQ(updated, (Strings{"L1", "L1", "M1", "L2"}));
    EXPECT_EQ(model.GetInteractionZone("1003")->OptionalParam("mId"), "301");

    EXPECT_EQ(model.GetPackages(), (std::vector<std::pair<std::string, std::optional<std::string>>>{
                                       {"coins_499", "com.game.coins499"},
                                       {"inc_1", "com.game.inc1"},
                                       {"pack_199", "com.game.pack199"},
                                       {"pack_999", "com.game.pack999"}}));

    // The incremental offer: the banner's origin reaches its popup.
    EXPECT_EQ(model.GetInteractionZone("2002")->OriginMetadata(), "inc-offer-meta");
    EXPECT_EQ(model.GetInteractionZone("2001")->OriginMetadata(), "inc-offer-meta");

    const auto byZone = model.GetFeatureModelByIzone(std::string("2001"));
    const auto byPlan = model.GetFeatureModelByPlanID(7);
    ASSERT_NE(byZone, nullptr);
    // The zone index and the plan index must share one object, otherwise progress changed through
    // one lookup would be missed by the other.
    EXPECT_EQ(byZone, byPlan);
    const auto offer = std::dynamic_pointer_cast<IMSEndlessOffersFeatureModel>(byPlan);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->Progress(), nullptr);
    EXPECT_EQ(offer->Progress()->GetCurrentBarIndex(), 1);
    EXPECT_EQ(LinesWith("Could not find parser for feature type XYZ"), 1u);
    // The totals are checked next to the single expected line, so any further complaint about the
    // fixture fails the test too.
    EXPECT_EQ(Warnings(), 0u);
    EXPECT_EQ(Errors(), 1u);
}

// The zone read first acts as a witness: it must survive each document that brings nothing usable,
// whether that is an empty object, null, an array or a plain number.
TEST_F(QuarloIMSModelTest, EmptyDocumentsChangeNothing) {
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "L1"}}})");
    for (const char* text : {"{}", "null", R"([{"iZMp": {}}])", "5"}) {
        log.Clear();
        Read(text);
        EXPECT_EQ(model.GetIzones().size(), 1u) << text;
        EXPECT_TRUE(model.HasBanners("L1")) << text;
    }
    model.ParseIMSData(nullptr);
    // The last clearing of the log came before the document 5 was read, so a count of 1 also shows
    // that a number is not reported as empty. The null pointer gives the first line and {} the
    // second, while [] is reported as an array instead.
    EXPECT_EQ(LinesWith("IMS JSON WAS EMPTY"), 1u);
    Read("{}");
    EXPECT_EQ(LinesWith("IMS JSON WAS EMPTY"), 2u);
    Read("[]");
    EXPECT_EQ(LinesWith("IMS document ims is an array where an object belongs; skipped"), 1u);
}

TEST_F(QuarloIMSModelTest, TheDocumentIsLoggedAtDebugLevel) {
    Read(R"({"vrs": 1})");
    // The text was read with a space after the colon and is found without it, so the log holds the
    // compact dump of the parsed document and not the input.
    EXPECT_TRUE(log.Contains(R"({"vrs":1})"));
}

TEST_F(QuarloIMSModelTest, MultiBannerLocationsKeepEveryBannerSortedByOrder) {
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "L1", "orr": 3},
                      "B": {"mTe": "B", "lon": "L1", "orr": 1}}})");
    EXPECT_EQ(BannerIds("L1"), (Strings{"B", "A"}));
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "L1", "orr": 0}}})");
    // Re-reading A with order 0 drops its old entry of order 3 and puts the new one ahead of B,
    // which has order 1. Without the removal the list would hold A twice.
    EXPECT_EQ(BannerIds("L1"), (Strings{"A", "B"}));
    // The re-read zone replaced the first one in both the list and the map.
    EXPECT_EQ(model.GetBannersByLocation("L1")[0], model.GetInteractionZone("A"));
    EXPECT_EQ(model.GetBannersByLocation("L1")[0]->Order(), 0);
}

TEST_F(QuarloIMSModelTest, BannersOfEqualOrderKeepTheDocumentsOrder) {
    Read(
        R"({"iZMp": {"Y": {"mTe": "B", "lon": "M1", "orr": 2}, "X": {"mTe": "B", "lon": "M1", "orr": 2},
                      "W": {"mTe": "B", "lon": "M1", "orr": 2}}})");
    // The ids run backwards through the alphabet, so a sort by id, or one that does not keep ties
    // in place, would show here.
    EXPECT_EQ(BannerIds("M1"), (Strings{"Y", "X", "W"}));
}

TEST_F(QuarloIMSModelTest, ZonesInOrderFollowTheDocumentsNotTheIds) {
    auto ids = [this] {
        Strings out;
        for (const auto& zone : model.GetIzonesInOrder())
            out.push_back(zone->Id());
        return out;
    };
    Read(R"({"iZMp": {"Z": {"mTe": "B", "lon": "L1"}, "A": {"mTe": "P"},
                      "M": {"mTe": "B", "lon": "M1"}}})");
    EXPECT_EQ(ids(), (Strings{"Z", "A", "M"}));
    // A later document appends new zones; a replaced zone keeps its place.
    Read(R"({"iZMp": {"B": {"mTe": "B", "lon": "L2"}, "Z": {"mTe": "B", "lon": "E1"}}})");
    // Z moves from L1 to E1 in this document and still stays first, because replacing a zone swaps
    // the object in its slot. B is new and goes to the end.
    EXPECT_EQ(ids(), (Strings{"Z", "A", "M", "B"}));
    EXPECT_EQ(model.GetIzonesInOrder()[0], model.GetInteractionZone("Z"));
    model.ClearEvents();
    EXPECT_TRUE(model.GetIzonesInOrder().empty());
    Read(R"({"iZMp": {"M": {"mTe": "P"}}})");
    // Clearing has to empty the order list together with the zone map. Any id left behind from
    // before would appear here ahead of M.
    EXPECT_EQ(ids(), Strings{"M"});
}

TEST_F(QuarloIMSModelTest, OtherLocationsHoldTheBannerReadLast) {
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "S9", "orr": 1},
                      "B": {"mTe": "B", "lon": "S9", "orr": 5}}})");
    // S9 is not among the locations given in SetUp, so it has one slot. B takes it by coming later
    // in the document; the order values 1 and 5 do not keep A there.
    EXPECT_EQ(BannerIds("S9"), Strings{"B"});
    // The second id ends in a space and counts as an id of its own, so ids are not trimmed.
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "L1"}, "A ": {"mTe": "B", "lon": "L1"}}})");
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "L1"}}})");
    // One entry per id; the re-read zone goes behind the others of its order.
    EXPECT_EQ(BannerIds("L1"), (Strings{"A ", "A"}));
}

TEST_F(QuarloIMSModelTest, RemovedZonesLeaveTheBannerListsButNotTheZoneMap) {
    Read(
        R"({"iZMp": {"123": {"mTe": "B", "lon": "L1", "orr": 1}, "K": {"mTe": "B", "lon": "L1", "orr": 2},
                      "B": {"mTe": "B", "lon": "M1"}}})");
    // Drops the notices of the first document, so that only those caused by the removal are
    // compared.
    updated.clear();
    Read(R"({"rIZs": [123, "B", "unknown"]})");
    EXPECT_EQ(BannerIds("L1"), Strings{"K"});
    // L1 still has K after losing 123 and is therefore reported as updated, while M1 loses its
    // last banner and is reported as removed. The number 123 matches the zone id "123", and the
    // unknown id causes no notice.
    EXPECT_EQ(updated, Strings{"L1"});
    EXPECT_EQ(removed, Strings{"M1"});
    EXPECT_FALSE(model.HasBanners("M1"));
    EXPECT_FALSE(model.GetBannersByLocation().contains("M1"));
    EXPECT_NE(model.GetInteractionZone("B"), nullptr);
    EXPECT_NE(model.GetInteractionZone("123"), nullptr);
}

TEST_F(QuarloIMSModelTest, AThrowingSubscriberDoesNotStopTheOthersOrTheDocument) {
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "M1"}, "B": {"mTe": "B", "lon": "E1"}}})");
    const auto thrower = model.OnBannerRemoved.AddScoped(
        [](const std::string&) { throw std::runtime_error("view gone"); });
    Strings later;
    // Subscribed after the throwing one, so it is reached only if each subscriber's exception is
    // caught separately. Two locations are emptied, which gives two log lines, and zone C shows
    // that the rest of the document is still read.
    const auto after =
        model.OnBannerRemoved.AddScoped([&](const std::string& l) { later.push_back(l); });
    Read(R"({"rIZs": ["A", "B"], "iZMp": {"C": {"mTe": "P"}}})");
    EXPECT_EQ(later, (Strings{"M1", "E1"}));
    EXPECT_EQ(LinesWith("view gone"), 2u);
    EXPECT_NE(model.GetInteractionZone("C"), nullptr);
}

TEST_F(QuarloIMSModelTest, ASubscriberMayChangeTheBannersWhileTheyAreRemoved) {
    Read(R"({"iZMp": {"A": {"mTe": "B", "lon": "M1"}, "B": {"mTe": "B", "lon": "E1"},
                      "C": {"mTe": "B", "lon": "E2"}}})");
    const auto clear =
        model.OnBannerRemoved.AddScoped([this](const std::string&) { model.ClearEvents(); });
    Read(R"({"rIZs": ["A", "B", "C"]})");
    // The first notice, for M1, clears the whole model. B and C then have no banner left to take
    // away, so E1 and E2 are not reported. The removal loop must cope with lists that vanish under
    // it.
    EXPECT_EQ(removed, Strings{"M1"});
    EXPECT_TRUE(model.GetBannersByLocation().empty());
}

// A missing entry comes back as null or as an empty container and none of these calls throws, so
// callers have to check the result.
TEST_F(QuarloIMSModelTest, LookupsOfWhatIsNotThere) {
    EXPECT_EQ(model.GetEvent(""), nullptr);
    EXPECT_EQ(model.GetInteractionZone("nope"), nullptr);
    EXPECT_TRUE(model.GetBannersByLocation("").empty());
    EXPECT_FALSE(model.HasBanners("L1"));
    EXPECT_FALSE(model.HasEvents());
    EXPECT_EQ(model.GetFeatureModelByPlanID(5), nullptr);
    EXPECT_EQ(LinesWith("Failed to find IMSMainFeatureModel matching the PlanID: 5"), 1u);
    EXPECT_EQ(model.GetFeatureModelByIzone(std::nullopt), nullptr);
    EXPECT_EQ(model.GetFeatureModelByIzone(std::string("Z9")), nullptr);
    EXPECT_EQ(LinesWith("Failed to find IMSMainFeatureModel matching the IZone: Z9"), 1u);
    EXPECT_EQ(Errors(), 3u);
}

TEST_F(QuarloIMSModelTest, ClearEventsKeepsPackagesPlansAndLocations) {
    model.ParseIMSData(ImsFixture("login.json"));
    // Held as a copy, so the comparison after clearing is made against the earlier state.
    const auto packages = model.GetPackages();
    model.ClearEvents();
    EXPECT_FALSE(model.HasEvents());
    EXPECT_TRUE(model.GetIzones().empty());
    EXPECT_TRUE(model.GetBannersByLocation().empty());
    EXPECT_EQ(model.GetPackages(), packages);
    EXPECT_NE(model.GetFeatureModelByPlanID(7), nullptr);
    EXPECT_EQ(model.MultiBannerLocations().size(), 7u);
    // The template index went with the zones: a new banner of the incremental
    // template only touches itself.
    Read(R"({"iZMp": {"N": {"tId": "FBB", "mTe": "B", "lon": "L2", "mDa": "new"}}})");
    EXPECT_EQ(model.ZonesOfTemplate("FBB").size(), 1u);
}

TEST_F(QuarloIMSModelTest, LaterDocumentsReplaceEventsZonesAndPlans) {
    Read(R"({"evs": {"1": {"des": [{"id": 1}]}}, "fes": [{"fTy": "FBB", "pId": 3, "iZe": "Z"}]})");
    const auto first = model.GetFeatureModelByPlanID(3);
    Read(
        R"({"evs": {"1": {"des": []}}, "fes": [{"fTy": "FBB", "pId": 3, "iZe": "Z"}, {"fTy": "FBB", "pId": 4}]})");
    EXPECT_TRUE(model.GetEvent("1")->Decisions().empty());
    // Holding the first pointer keeps the old model alive, so its address cannot be reused and the
    // inequality proves that a new object was built.
    EXPECT_NE(model.GetFeatureModelByPlanID(3), first);
    EXPECT_EQ(model.GetFeatureModelByIzone(std::string("Z")), model.GetFeatureModelByPlanID(3));
    EXPECT_NE(model.GetFeatureModelByPlanID(4), nullptr);  // kept by plan id without a zone
    model.RemoveEvent("1");
    // The second call finds nothing to remove and must be harmless.
    model.RemoveEvent("1");
    EXPECT_EQ(model.GetEvent("1"), nullptr);
}

TEST_F(QuarloIMSModelTest, AJunkDocumentOfFiveMegabytesKeepsWhatIsSound) {
    // Reading logs the whole document at debug level. Raising the level keeps that line out, which
    // would otherwise break the length limit checked at the end.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    engine::Json zones = engine::Json::object();
    zones["good"] = {{"mTe", "B"}, {"lon", "L1"}, {"tId", "S1"}};
    const std::string filler(200, 'x');
    for (int i = 0; i < 2000; ++i) {
        const std::string id = "junk" + std::to_string(i);
        // The ids fall into four groups of 500. Strings and arrays are no zones and get skipped;
        // objects with badly typed members still become zones.
        switch (i % 4) {
            case 0:
                zones[id] = filler;
                break;
            case 1:
                zones[id] = {{"orr", filler}, {"acs", filler}};
                break;
            case 2:
                zones[id] = engine::Json::array({filler, i, nullptr});
                break;
            default:
                zones[id] = {{"lon", engine::Json::array({filler})}, {"mTe", "B"}, {"tId", i}};
                break;
        }
    }
    engine::Json junk = engine::Json::array();
    // Each entry takes 203 bytes in the dump: 200 characters, two quotes and a comma. The loop
    // ends at 25,827 entries, or 5,242,881 bytes, just past the 5,242,880 of the limit.
    while (junk.size() * (filler.size() + 3) < 5u * 1024 * 1024)
        junk.push_back(filler);
    // Apart from the zone map, the known keys hold values of the wrong shape. A reader that gave
    // up at the first of them would lose the good zone.
    const engine::Json document = {{"evs", junk},
                                   {"iZMp", zones},
                                   {"rIZs", {{"a", 1}}},
                                   {"fes", engine::Json::array({5, "x", nullptr})},
                                   {"xJk", junk}};
    ASSERT_GT(document.dump().size(), 5u * 1024 * 1024);

    model.ParseIMSData(document);
    EXPECT_NE(model.GetInteractionZone("good"), nullptr);
    EXPECT_EQ(BannerIds("L1"), Strings{"good"});
    // Two of the four groups are objects, so 1 + 500 * 2 = 1001 zones are stored.
    EXPECT_EQ(model.GetIzones().size(), 1u + 2000u / 4u * 2u);  // objects are read, others skipped
    EXPECT_EQ(LinesWith("IMS document ims: key evs is an array where an object belongs"), 1u);
    EXPECT_EQ(LinesWith("where a zone object belongs; skipped"), 1000u);
    EXPECT_EQ(LinesWith("key orr holds \"xxxx"), 500u);
    // Lines quote a value only in part.
    for (const auto& line : log.Lines())
        EXPECT_LT(line.message.size(), 400u);
}

}  // namespace
