/*
 * Checks how lists of goods are read from JSON items and written back. An item's "gTe" code picks
 * the kind that reads it, ParseGood writes a good back as an item, and QuarloGoodConverter does
 * both for a single good. The log is part of the contract: an unknown code is skipped in silence,
 * while a malformed item of a known kind is skipped with one warning and its neighbours are kept.
 * The kinds sit in a registry that outlives a single test, which matters to the test that adds one
 * of its own.
 */
#include "goods/QuarloGoodsJsonParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "goods/QuarloGoodConverter.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodGem.h"
#include "support/EngineFixture.h"

namespace {

using json = engine::Json;

class QuarloGoodsJsonParserTest : public EngineFixture {};

// Flattens each good to code, quantity and id in list order, such as "C:100:0", so one comparison
// catches a lost, merged, reordered or extra good.
std::vector<std::string> Entries(const QuarloGoodsList& list) {
    std::vector<std::string> entries;
    for (const auto& good : list.Goods)
        entries.push_back(std::string(good->TypeCode()) + ":" + std::to_string(good->Quantity) +
                          ":" + std::to_string(good->ID));
    return entries;
}

// One item per kind, written exactly as the kind writes it back, so reading
// and writing it again must give the same item and an equal good.
struct RoundTrip {
    // Serves as the trace label and also as the type code that the good must report.
    const char* name;
    json item;
};

// Thirty kinds share the plain shape of code, id and quantity, and six more are listed by
// themselves, which gives the 36 that the test asserts. A new kind needs an entry here and a new
// count there.
std::vector<RoundTrip> RoundTrips() {
    std::vector<RoundTrip> cases;
    // The quantity of 5,000,000,000 is above the 32-bit limit of 4,294,967,295, so a kind that
    // narrows it on the way in or out fails the comparison.
    for (const char* code :
         {"AR", "I",  "BT",  "BB", "BI", "B",  "BX", "BR", "TBX", "C",  "CB", "CK", "PP", "D", "EG",
          "BF", "GI", "TGI", "G",  "E",  "GT", "MI", "PB", "MR",  "PR", "PS", "PG", "CS", "T", "X"})
        cases.push_back({code, {{"gTe", code}, {"id", 2}, {"quy", 5'000'000'000LL}}});
    // This kind has no "quy": its quantity is the sum of "oc" and "ac", here 150 + 0. The zero
    // must be written out too, as the written item is compared whole.
    cases.push_back({"AC", {{"gTe", "AC"}, {"id", 1}, {"eDa", {{"oc", 150}, {"ac", 0}}}}});
    cases.push_back({"CT", {{"gTe", "CT"}, {"id", 17}, {"quy", 3}, {"ter", 2}}});
    // Has no "quy" either. Its texts lie in a nested object, and each of them must return under
    // its own key.
    cases.push_back({"CD",
                     {{"gTe", "CD"},
                      {"id", 4},
                      {"cDNe", "Gold"},
                      {"cDASs",
                       {{"bue", "bundles/gold"},
                        {"iny", "inv/gold"},
                        {"gVw", "view/gold"},
                        {"tie", "title/gold"},
                        {"cDOBSe", "back/gold"}}}}});
    // The numbers are mostly different, so two fields swapped in reading or writing would show.
    // The 0 of "iBo" must be written and not left out as a default.
    cases.push_back({"K",
                     {{"gTe", "K"},
                      {"id", 12},
                      {"quy", 2},
                      {"cQy", 5},
                      {"cMRy", 4},
                      {"qCMRy", 1},
                      {"nCb", 2},
                      {"iJr", 1},
                      {"iBo", 0},
                      {"rMb", 3}}});
    cases.push_back({"LB", {{"gTe", "LB"}, {"id", 9}, {"quy", 1}}});
    // The one case that mixes a fractional number type, a nested object and lists of texts, so it
    // covers the shapes that the other kinds do not use.
    cases.push_back({"V",
                     {{"gTe", "V"},
                      {"id", 4},
                      {"quy", 1},
                      {"vae", 100},
                      {"vTe", "P"},
                      {"tLt", 3600.0},
                      {"dFr",
                       {{"min", 10},
                        {"max", 500},
                        {"iSl", 1},
                        {"gMe", "solo"},
                        {"gVt", {"classic", "party"}},
                        {"gSVt", {"fast"}}}}}});
    return cases;
}

// Goes from item to good, back to an item and again to a good. Comparing the items catches a field
// that is dropped or added in writing, and comparing the goods catches one that Equals or DeepCopy
// treats differently.
TEST_F(QuarloGoodsJsonParserTest, EveryKindRoundTripsThroughItsJsonItem) {
    const auto cases = RoundTrips();
    ASSERT_EQ(cases.size(), 36u);  // every kind of the platform once
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(json::array({c.item}));
        ASSERT_EQ(list.Goods.size(), 1u);
        const QuarloGood& good = *list.Goods[0];
        EXPECT_EQ(good.TypeCode(), c.name);
        const auto written = QuarloGoodsJsonParser::ParseGood(good);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, c.item);
        const QuarloGoodsList again =
            QuarloGoodsJsonParser::ParseGoodsList(json::array({*written}));
        ASSERT_EQ(again.Goods.size(), 1u);
        // Equality is asked from both sides, since each good runs its own Equals and one side
        // could overlook a field.
        EXPECT_TRUE(good.Equals(*again.Goods[0]));
        EXPECT_TRUE(again.Goods[0]->Equals(good));
        // A copy of the read good is equal, and so is what it writes.
        const auto copy = good.DeepCopy();
        EXPECT_TRUE(copy->Equals(good));
        EXPECT_EQ(QuarloGoodsJsonParser::ParseGood(*copy), written);
    }
    // Called with no exceptions listed, so any error fails the test. Warnings are counted
    // separately because a skipped field or item would be reported as one.
    Logs().ExpectNoErrorsExcept();
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

// Two items of the same kind and id stay two goods of 100 and 50 and are not merged into one of
// 150, so callers that want a total must add them up.
TEST_F(QuarloGoodsJsonParserTest, ItemsAreNeverStacked) {
    const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(
        json::parse(R"([{"gTe":"C","id":0,"quy":100},{"gTe":"C","id":0,"quy":50}])"));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"C:100:0", "C:50:0"}));
}

// "BM" and "BC" are markers and not goods: they need no id or quantity, and they set MGAP and
// PurchaseMission on the list. A list can therefore be empty of goods and still carry a flag.
TEST_F(QuarloGoodsJsonParserTest, MarkersSetFlagsAndAddNothing) {
    const QuarloGoodsList bm = QuarloGoodsJsonParser::ParseGoodsList(
        json::parse(R"([{"gTe":"BM"},{"gTe":"G","id":0,"quy":5}])"));
    EXPECT_EQ(Entries(bm), (std::vector<std::string>{"G:5:0"}));
    EXPECT_TRUE(bm.MGAP);
    EXPECT_FALSE(bm.PurchaseMission);

    const QuarloGoodsList bc =
        QuarloGoodsJsonParser::ParseGoodsList(json::parse(R"([{"gTe":"BC"}])"));
    EXPECT_TRUE(bc.Goods.empty());
    EXPECT_FALSE(bc.MGAP);
    EXPECT_TRUE(bc.PurchaseMission);
    // Read by itself, a marker gives null, since a single good has no list on which the flag could
    // be set.
    EXPECT_EQ(QuarloGoodConverter::ReadJson(json::parse(R"({"gTe":"BC"})")), nullptr);
}

// Codes are case-sensitive, so "c" is as unknown as "ZZ", and a nested array is passed over
// instead of being flattened into the list. None of this leaves a line in the log, unlike the
// malformed items tested next.
TEST_F(QuarloGoodsJsonParserTest, UnknownCodesAndNonObjectsAreSkippedSilently) {
    const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(json::parse(R"([
        {"gTe":"C","id":0,"quy":1},
        {"gTe":"ZZ","id":0,"quy":2},
        7,
        "text",
        [ {"gTe":"C","id":0,"quy":9} ],
        {"gTe":"c","id":0,"quy":3},
        {"gTe":"G","id":1,"quy":4}
    ])"));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"C:1:0", "G:4:1"}));
    EXPECT_TRUE(Logs().Lines().empty());
}

// Each bad item is skipped with a warning naming its key; the good items
// around it are kept.
TEST_F(QuarloGoodsJsonParserTest, MalformedItemsAreSkippedAndTheRestIsKept) {
    struct Case {
        const char* item;
        // A piece of the expected warning. For nested fields it holds the whole path, such as
        // 'eDa.oc', so the message has to say where in the item the fault lies.
        const char* key;
    };
    // The large numbers sit one past a limit: 9223372036854775808 is 2^63 and 2147483648 is 2^31.
    // In the case of "oc" at the 64-bit maximum with "ac" at 1, each value fits but the sum does
    // not, so the item is refused and does not wrap round.
    const Case cases[] = {
        {R"({"id":0,"quy":5})", "'gTe' is missing"},
        {R"({"gTe":null,"id":0,"quy":5})", "'gTe' is missing"},
        {R"({"gTe":7,"id":0,"quy":5})", "'gTe' is not a text"},
        {R"({"gTe":"C","id":0})", "'quy' is missing"},
        {R"({"gTe":"C","quy":5})", "'id' is missing"},
        {R"({"gTe":"C","id":0,"quy":"5"})", "'quy' is not a 64-bit integer"},
        {R"({"gTe":"C","id":0,"quy":1.5})", "'quy' is not a 64-bit integer"},
        {R"({"gTe":"C","id":0,"quy":9223372036854775808})", "'quy' is not a 64-bit integer"},
        {R"({"gTe":"C","id":2147483648,"quy":5})", "'id' is not a 32-bit integer"},
        {R"({"gTe":"G","id":true,"quy":5})", "'id' is not a 32-bit integer"},
        {R"({"gTe":"CT","id":1,"quy":1,"ter":"rare"})", "'ter' is not a 32-bit integer"},
        {R"({"gTe":"AC","id":1,"eDa":[100]})", "'eDa' is not an object"},
        {R"({"gTe":"AC","id":1,"eDa":{"oc":"100"}})", "'eDa.oc' is not a 64-bit integer"},
        {R"({"gTe":"AC","id":1,"eDa":{"oc":9223372036854775807,"ac":1}})", "'eDa' holds"},
        {R"({"gTe":"CD","id":1,"cDNe":5})", "'cDNe' is not a text"},
        {R"({"gTe":"CD","id":1,"cDASs":{"bue":1}})", "'cDASs.bue' is not a text"},
        {R"({"gTe":"K","id":1,"quy":1,"iJr":"yes"})", "'iJr' is not a 32-bit integer"},
        {R"({"gTe":"V","id":1,"quy":1,"tLt":"soon"})", "'tLt' is not a number"},
        {R"({"gTe":"V","id":1,"quy":1,"dFr":{"gVt":["a",3]}})", "'dFr.gVt' holds an element"},
        {R"({"gTe":"V","id":1,"quy":1,"dFr":{"min":"low"}})", "'dFr.min' is not a 32-bit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Clears the previous case's warning, so the count of one and the first line belong to
        // this case.
        Logs().Clear();
        // The bad item stands between two good ones. The one after it shows that reading goes on
        // past the fault.
        const json array =
            json::array({json{{"gTe", "C"}, {"id", 0}, {"quy", 1}}, json::parse(c.item),
                         json{{"gTe", "G"}, {"id", 0}, {"quy", 2}}});
        const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(array);
        EXPECT_EQ(Entries(list), (std::vector<std::string>{"C:1:0", "G:2:0"}));
        // Must stop the test on failure, because the next check reads the first log line.
        ASSERT_EQ(Logs().Count(engine::LogType::Warning), 1u);
        EXPECT_NE(Logs().Lines()[0].message.find(c.key), std::string::npos)
            << Logs().Lines()[0].message;
    }
}

// Cut to 32 bits, 4294967296 would become 0 and 2147483648 would turn negative. The two halves of
// "AC" add up to 6000000000, a negative quantity is kept as it is, and 7.0 is read as 7, although
// 1.5 is refused above.
TEST_F(QuarloGoodsJsonParserTest, QuantitiesAbove32BitsAreReadInFull) {
    const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(json::parse(R"([
        {"gTe":"C","id":0,"quy":2147483648},
        {"gTe":"K","id":3,"quy":4294967296},
        {"gTe":"AC","id":0,"eDa":{"oc":3000000000,"ac":3000000000}},
        {"gTe":"G","id":0,"quy":-5},
        {"gTe":"X","id":0,"quy":9223372036854775807},
        {"gTe":"PG","id":0,"quy":7.0}
    ])"));
    EXPECT_EQ(Entries(list),
              (std::vector<std::string>{"C:2147483648:0", "K:4294967296:3", "AC:6000000000:0",
                                        "G:-5:0", "X:9223372036854775807:0", "PG:7:0"}));
    EXPECT_EQ(QuarloGoodsJsonParser::ParseGood(*list.Goods[0])->at("quy").get<int64_t>(),
              2147483648LL);
}

// A null, an object, a number and a text each give an empty list and one warning. The text "[]" is
// not parsed as JSON a second time.
TEST_F(QuarloGoodsJsonParserTest, AnythingButAnArrayGivesAnEmptyListAndAWarning) {
    for (const json& notAnArray : {json(), json::object(), json(5), json("[]")}) {
        Logs().Clear();
        const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(notAnArray);
        EXPECT_TRUE(list.Goods.empty());
        EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
    }
    // Drops the loop's last warning, so the check below shows that an empty array is valid input
    // and logs nothing.
    Logs().Clear();
    EXPECT_TRUE(QuarloGoodsJsonParser::ParseGoodsList(json::array()).Goods.empty());
    EXPECT_TRUE(Logs().Lines().empty());
}

// An empty inner array keeps its place as an empty list, but the 7 gives no list at all, so three
// elements become two lists. After such a skip, positions in the result no longer match those in
// the input.
TEST_F(QuarloGoodsJsonParserTest, MultipleListsOnePerInnerArray) {
    const auto lists = QuarloGoodsJsonParser::ParseMultipleGoodsLists(
        json::parse(R"([ [ {"gTe":"C","id":0,"quy":1} ], [ ], 7 ])"));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(Entries(lists[0]), (std::vector<std::string>{"C:1:0"}));
    EXPECT_TRUE(lists[1].Goods.empty());
    EXPECT_TRUE(QuarloGoodsJsonParser::ParseMultipleGoodsLists(json()).empty());
}

// The converter answers null for an unknown code and for a value that is not an object, so callers
// have to check the pointer before using it.
TEST_F(QuarloGoodsJsonParserTest, ConverterReadsAndWritesOneGood) {
    const auto good = QuarloGoodConverter::ReadJson(json::parse(R"({"gTe":"G","id":2,"quy":7})"));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->TypeCode(), "G");
    EXPECT_EQ(good->Quantity, 7);
    EXPECT_EQ(QuarloGoodConverter::WriteJson(*good), json::parse(R"({"gTe":"G","id":2,"quy":7})"));
    EXPECT_EQ(QuarloGoodConverter::ReadJson(json::parse(R"({"gTe":"ZZ"})")), nullptr);
    EXPECT_EQ(QuarloGoodConverter::ReadJson(json(3)), nullptr);
}

// Each table is keyed by code, and the entry's own TypeCode must match its key, which catches a
// kind filed under another's code.
TEST_F(QuarloGoodsJsonParserTest, RegistriesHoldEveryPlatformKindOnce) {
    const auto& readers = QuarloGoodsJsonParser::GoodParsers();
    const auto& writers = QuarloGoodsJsonParser::JsonParsers();
    for (const char* code :
         {"AC", "AR", "I",  "CT", "BT", "BB", "BI", "B",  "BX", "BR",  "TBX", "CD",
          "C",  "K",  "CB", "CK", "PP", "D",  "EG", "BF", "GI", "TGI", "G",   "E",
          "GT", "LB", "MI", "PB", "MR", "PR", "PS", "PG", "CS", "T",   "V",   "X"}) {
        SCOPED_TRACE(code);
        // Stops before at() is called with a code that is not there, which would throw.
        ASSERT_TRUE(readers.contains(code));
        EXPECT_EQ(readers.at(code)->TypeCode(), code);
        ASSERT_TRUE(writers.contains(code));
        EXPECT_EQ(writers.at(code)->TypeCode(), code);
    }
    // The markers have no reader of their own, in line with their adding no good to a list.
    EXPECT_FALSE(readers.contains("BM"));
    EXPECT_FALSE(readers.contains("BC"));
}

TEST_F(QuarloGoodsJsonParserTest, AModuleKindRegistersOnceUnderItsCode) {
    // A kind of another module, registered the way the missions' token is.
    class GoodModuleTest : public GoodCoins {
    public:
        using GoodCoins::GoodCoins;
        std::string_view TypeCode() const override { return "ModuleTestToken"; }
        // Has to make the derived class. With the one inherited from GoodCoins, the good read
        // below would not report "ModuleTestToken".
        std::unique_ptr<SimpleGood> Create(int64_t quantity, int32_t id) const override {
            return std::make_unique<GoodModuleTest>(quantity, id);
        }
    };
    // The two refused registrations below each log an error, so both are announced here as
    // expected.
    ExpectErrors({"already registered under the code 'ModuleTestToken'",
                  "already registered under the code 'C'"});
    // The registry keeps the kind after the test ends. If the tests are repeated in the same
    // process the kind is already there, and a first registration would then be refused.
    if (!QuarloGoodKinds::Find("ModuleTestToken")) {
        EXPECT_TRUE(QuarloGoodKinds::Register(std::make_unique<GoodModuleTest>()));
    }
    // A code that is taken is refused with false and an error, and the kind registered first stays
    // in place.
    EXPECT_FALSE(QuarloGoodKinds::Register(std::make_unique<GoodModuleTest>()));
    EXPECT_FALSE(QuarloGoodKinds::Register(std::make_unique<GoodCoins>()));

    // The list parser finds the added kind by its code, so a module brings in a kind by
    // registering it, with no change to the parser.
    const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(
        json::parse(R"([{"gTe":"ModuleTestToken","id":1,"quy":3}])"));
    ASSERT_EQ(list.Goods.size(), 1u);
    EXPECT_EQ(list.Goods[0]->TypeCode(), "ModuleTestToken");
    EXPECT_EQ(QuarloGoodKinds::Find("C")->TypeCode(), "C");  // the first coins kind stays
}

}  // namespace
