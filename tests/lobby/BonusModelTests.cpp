/*
 * Feeds hand-built bonus JSON to the model and its parser and checks which objects come out, which
 * goods and times they hold, and when the model raises its event. Bonus and Goods build the input,
 * while Describe and Kinds flatten the result into text and numbers. Tests of the list go through
 * the fixture's Parse, where dropped entries, order and events show; tests of a single bonus call
 * ParseBonus directly and look at the returned object.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/data/Json.h"
#include "goods/kinds/GoodCoins.h"
#include "lobby/model/QuarloBonusModel.h"
#include "lobby/model/QuarloBonusModelParser.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/model/QuarloGeneralBonus.h"
#include "lobby/model/QuarloHourlyBonus.h"
#include "lobby/model/QuarloInviteBonus.h"
#include "lobby/model/QuarloRedeemBonus.h"
#include "lobby/model/QuarloRewardedVideoBonus.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"

namespace {

using json = engine::Json;
using Types = QuarloBonus::BonusTypes;
using namespace std::chrono_literals;

// An array holding one good. The default id of 1 keeps it clear of the -1 that Describe marks.
json Goods(const char* code, int64_t quantity, int id = 1) {
    return json::array({{{"gTe", code}, {"id", id}, {"quy", quantity}}});
}

// Members are copied over the defaults, so a given key wins: Bonus(3, {{"iEd", "1"}}) carries the
// text "1" in place of the number 1.
json Bonus(int kind, json members = json::object()) {
    json bonus = {{"bTe", kind}, {"iEd", 1}};
    for (auto& [key, value] : members.items())
        bonus[key] = value;
    return bonus;
}

// "C500 G5": each good as its type code and quantity.
std::string Describe(const QuarloGoodsList& goods) {
    std::string text;
    for (const auto& good : goods.Goods) {
        if (!text.empty())
            text += " ";
        text += std::string(good->TypeCode()) + std::to_string(good->Quantity);
        // A good made from a bare "cGs" amount has the ID -1, while one from "gLt" keeps the ID it
        // was sent with, so the mark shows which source was used.
        if (good->ID == -1)
            text += "#-1";
    }
    return text;
}

// Reads the optional without a check, so it may be called only once a parse has set the list.
std::vector<int> Kinds(const QuarloBonusModel& model) {
    std::vector<int> kinds;
    for (const auto& bonus : *model.Bonuses())
        kinds.push_back(static_cast<int>(bonus->bonusType()));
    return kinds;
}

class BonusModelTest : public EngineFixture {
protected:
    // Parses bos into the model and counts OnBonusDataSet.
    void Parse(const json& bos) {
        events = 0;
        // The subscription ends with this function, so a handler from one parse does not count the
        // events of the next.
        auto counted = model.OnBonusDataSet.AddScoped([this] { ++events; });
        model.ParseBonuses(&bos);
    }

    QuarloBonusModel model;
    int events = 0;
};

}  // namespace

TEST_F(BonusModelTest, EveryKindBecomesItsClassAndUnknownKindsAreDropped) {
    // Before the first parse the list is unset, not empty, and a lookup in that state gives null.
    EXPECT_FALSE(model.Bonuses().has_value());
    EXPECT_EQ(model.FindBonus(Types::Hourly), nullptr);

    // Kinds 7, 8, 222 and 99 and the entry without "bTe" must vanish. The others carry the members
    // their kind requires, with empty arrays where those are enough, and keep their order.
    Parse(json::array({
        Bonus(7),
        Bonus(1, {{"nSIl", 60}}),
        Bonus(8),
        Bonus(3),
        Bonus(5, {{"cGs", 10}}),
        Bonus(222),
        Bonus(6),
        Bonus(10, {{"eUD", json::array()}}),
        Bonus(99),
        Bonus(11),
        Bonus(12, {{"nSIl", 1}, {"nSs", 7}, {"nSp", 1}, {"fGLt", json::array()}}),
        json{{"iEd", 1}},
        Bonus(16),
        Bonus(25, {{"cGs", json::array()}}),
    }));
    EXPECT_EQ(Kinds(model), (std::vector<int>{1, 3, 5, 6, 10, 11, 12, 16, 25}));
    // One event for the whole list, not one for each bonus in it.
    EXPECT_EQ(events, 1);
    EXPECT_NE(dynamic_cast<QuarloHourlyBonus*>(model.FindBonus(Types::Hourly)), nullptr);
    EXPECT_NE(dynamic_cast<QuarloDailyBonus*>(model.FindBonus(Types::Daily)), nullptr);
    EXPECT_NE(dynamic_cast<QuarloGeneralBonus*>(model.FindBonus(Types::RateUs)), nullptr);
    // The redeem class derives from the general one, so this cast accepts it too and does not tell
    // them apart.
    EXPECT_NE(dynamic_cast<QuarloGeneralBonus*>(model.FindBonus(Types::Redeem)), nullptr);
    EXPECT_NE(dynamic_cast<QuarloInviteBonus*>(model.FindBonus(Types::Invite)), nullptr);
}

TEST_F(BonusModelTest, EveryVideoKindIsARewardedVideoOfType16) {
    // Kinds 20 and 23 come without goods, which does not get a video bonus skipped.
    Parse(json::array({Bonus(19, {{"gLt", Goods("C", 1)}}), Bonus(24, {{"gLt", Goods("C", 2)}}),
                       Bonus(20), Bonus(23)}));
    EXPECT_EQ(Kinds(model), (std::vector<int>{16, 16, 16, 16}));
    // The kind that was sent is lost in parsing. A lookup by 19, 20, 23 or 24 finds nothing, so
    // code that wants a video bonus has to ask for type 16.
    for (Types kind : {Types::RewardedSlotVideoBonus, Types::RewardedHourlyVideoBonus,
                       Types::RewardedVideoLevelUp, Types::RewardedVideoLoseInARow})
        EXPECT_EQ(model.FindBonus(kind), nullptr) << static_cast<int>(kind);
    QuarloBonus* first = model.FindBonus(Types::RewardedVideoBonus);
    ASSERT_NE(dynamic_cast<QuarloRewardedVideoBonus*>(first), nullptr);
    EXPECT_EQ(Describe(first->GoodsList()), "C1") << "the first of them";
}

TEST_F(BonusModelTest, TheGoodsOfEachKind) {
    struct Case {
        const char* name;
        json bonus;
        const char* goods;
    };
    // "gLt" takes precedence over "cGs" where a kind reads both, and its presence is enough even
    // when it is empty: a general bonus with neither member is refused, but one with an empty
    // "gLt" parses and has no goods.
    for (const Case& c : {
             Case{"general coins", Bonus(5, {{"cGs", 500}}), "C500#-1"},
             Case{"general goods replace the coins",
                  Bonus(5, {{"cGs", 500}, {"gLt", Goods("G", 5)}}), "G5"},
             Case{"general with an empty goods array", Bonus(5, {{"gLt", json::array()}}), ""},
             Case{"redeem amounts", Bonus(25, {{"cGs", json::array({100, 200})}}),
                  "C100#-1 C200#-1"},
             Case{"redeem goods replace the amounts",
                  Bonus(25, {{"cGs", json::array({100})}, {"gLt", Goods("G", 7)}}), "G7"},
             Case{"rate-us reads only its goods", Bonus(11, {{"gLt", Goods("C", 300)}}), "C300"},
             Case{"level-up", Bonus(3, {{"gLt", Goods("C", 40)}}), "C40"},
             Case{"collectible ignores other members",
                  Bonus(6, {{"cGs", 9}, {"gLt", Goods("C", 4)}}), "C4"},
             Case{"hourly", Bonus(1, {{"nSIl", 60}, {"gLt", Goods("C", 25)}}), "C25"},
         }) {
        auto bonus = QuarloBonusModelParser::ParseBonus(c.bonus);
        ASSERT_NE(bonus, nullptr) << c.name;
        EXPECT_EQ(Describe(bonus->GoodsList()), c.goods) << c.name;
    }
}

TEST_F(BonusModelTest, EntitledOnlyWhenTheServerSaysOne) {
    struct Case {
        json iEd;
        bool entitled;
    };
    // A null here makes the loop erase the member. Missing, 0 and 2 all mean not entitled, so the
    // parser looks for exactly 1 and not for any non-zero number.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{nullptr, false}}) {
        json bonus = Bonus(3);
        if (c.iEd.is_null())
            bonus.erase("iEd");
        else
            bonus["iEd"] = c.iEd;
        auto parsed = QuarloBonusModelParser::ParseBonus(bonus);
        ASSERT_NE(parsed, nullptr) << bonus.dump();
        EXPECT_EQ(parsed->IsEntitled(), c.entitled) << bonus.dump();
    }
}

TEST_F(BonusModelTest, TheTimedBonusesCountFromNow) {
    // The due times below are compared for equality with this value, which holds only while the
    // clock stands still. Moving the clock between here and those checks would break them.
    const auto now = engine::Clock::NowLocal();
    auto hourly = std::dynamic_pointer_cast<QuarloHourlyBonus>(
        QuarloBonusModelParser::ParseBonus(Bonus(1, {{"nSIl", 3600}})));
    ASSERT_NE(hourly, nullptr);
    EXPECT_EQ(hourly->Interval(), 3600);
    EXPECT_EQ(hourly->NextBonusTime(), now + 3600s);
    // The due time follows the interval after parsing as well: an interval of 0 makes the bonus
    // due now.
    hourly->SetInterval(0);
    EXPECT_EQ(hourly->NextBonusTime(), now);

    auto daily = std::dynamic_pointer_cast<QuarloDailyBonus>(QuarloBonusModelParser::ParseBonus(
        Bonus(12, {{"nSIl", 90},
                   {"nSs", 3},
                   {"nSp", 2},
                   {"fGLt", json::array({Goods("C", 100), Goods("G", 2), "malformed day"})}})));
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->Interval(), 90);
    EXPECT_EQ(daily->NextBonusTime(), now + 90s);
    EXPECT_EQ(daily->Steps(), 3);
    EXPECT_EQ(daily->NextStep(), 2);
    // The malformed third day turns into an empty goods list instead of dropping out, so index 2
    // still means the third day and the bonus as a whole is kept.
    ASSERT_EQ(daily->PayTable().size(), 3u) << "days keep their places";
    EXPECT_EQ(Describe(daily->PayTable()[0]), "C100");
    EXPECT_EQ(Describe(daily->PayTable()[1]), "G2");
    EXPECT_EQ(Describe(daily->PayTable()[2]), "");
}

TEST_F(BonusModelTest, TheInvitersAreUsersKnownById) {
    auto invite = std::dynamic_pointer_cast<QuarloInviteBonus>(QuarloBonusModelParser::ParseBonus(
        Bonus(10, {{"eUD", json::array({{{"uky", 12345678901LL}, {"avr", "Avatar_F_2"}},
                                        json::object()})}})));
    ASSERT_NE(invite, nullptr);
    // An inviter without "uky" stays in the list with the ID 0. The first ID needs more than 32
    // bits, so a narrower type anywhere on the way would change it.
    ASSERT_EQ(invite->Inviters().size(), 2u);
    EXPECT_EQ(invite->Inviters()[0]->GetID(), 12345678901LL);
    EXPECT_EQ(invite->Inviters()[1]->GetID(), 0);
}

TEST_F(BonusModelTest, ABonusWithABadRequiredMemberIsSkippedAndTheOthersKept) {
    struct Case {
        json bonus;
        const char* key;
    };
    // A valid pay table, so that the cases without "nSs" or "nSp" fail on that member alone.
    const json day = json::array({Goods("C", 1)});
    // Wrong types are refused, not converted: the text "60" is no interval and 1.5 is no coin
    // amount. "gLt" and "iEd" may be absent from kind 3, but once present they must have the right
    // type.
    for (const Case& c : {
             Case{Bonus(1), "nSIl"},
             Case{Bonus(1, {{"nSIl", "60"}}), "nSIl"},
             Case{Bonus(12, {{"nSIl", 1}, {"nSs", 1}, {"nSp", 1}}), "fGLt"},
             Case{Bonus(12, {{"nSIl", 1}, {"nSs", 1}, {"nSp", 1}, {"fGLt", json::object()}}),
                  "fGLt"},
             Case{Bonus(12, {{"nSIl", 1}, {"nSp", 1}, {"fGLt", day}}), "nSs"},
             Case{Bonus(12, {{"nSIl", 1}, {"nSs", 1}, {"fGLt", day}}), "nSp"},
             Case{Bonus(10), "eUD"},
             Case{Bonus(25, {{"cGs", 100}}), "cGs"},
             Case{Bonus(25, {{"cGs", json::array({100, "200"})}}), "cGs"},
             Case{Bonus(5), "cGs"},
             Case{Bonus(5, {{"cGs", 1.5}}), "cGs"},
             Case{Bonus(3, {{"gLt", json::object()}}), "gLt"},
             Case{Bonus(3, {{"iEd", "1"}}), "iEd"},
         }) {
        // Several cases share a key, so a line left over from an earlier one would satisfy the log
        // check below.
        Logs().Clear();
        // The bad bonus sits between two good ones, which shows that parsing goes on after it and
        // keeps the order.
        Parse(json::array({Bonus(3), c.bonus, Bonus(6)}));
        EXPECT_EQ(Kinds(model), (std::vector<int>{3, 6})) << c.bonus.dump();
        EXPECT_EQ(events, 1) << c.bonus.dump();
        EXPECT_TRUE(Logs().Contains(std::string("skipped: \"") + c.key + "\"")) << c.bonus.dump();
    }
}

TEST_F(BonusModelTest, ASectionThatIsNoArrayEmptiesTheListWithoutTheEvent) {
    Parse(json::array({Bonus(3)}));
    ASSERT_EQ(model.Bonuses()->size(), 1u);
    // An empty array is valid data: it empties the list and raises the event, unlike the inputs in
    // the loop below.
    Parse(json::array());
    EXPECT_TRUE(model.Bonuses()->empty());
    EXPECT_EQ(events, 1);

    // json("[]") is a string that merely looks like an array, and its text is not parsed again.
    // The JSON null here differs from the null pointer passed after the loop.
    for (const json& bos : {json::object({{"bTe", 3}}), json("[]"), json(nullptr)}) {
        // Filled anew in each round, so that an empty list afterwards shows that the bad section
        // cleared it.
        Parse(json::array({Bonus(3)}));
        Logs().Clear();
        Parse(bos);
        EXPECT_TRUE(Logs().Contains("Bonus data is not an array")) << bos.dump();
        ASSERT_TRUE(model.Bonuses().has_value()) << bos.dump();
        EXPECT_TRUE(model.Bonuses()->empty()) << bos.dump();
        EXPECT_EQ(events, 0) << bos.dump();
    }
    model.ParseBonuses(nullptr);
    EXPECT_TRUE(model.Bonuses()->empty());
}

TEST_F(BonusModelTest, EachParseMakesNewObjects) {
    Parse(json::array({Bonus(1, {{"nSIl", 5}})}));
    // Holding the first object keeps its address in use, so the second parse cannot place a new
    // object there and the pointers can be compared.
    std::shared_ptr<QuarloBonus> kept = model.Bonuses()->front();
    Parse(json::array({Bonus(1, {{"nSIl", 5}})}));
    EXPECT_NE(model.FindBonus(Types::Hourly), kept.get());
    EXPECT_TRUE(kept->Equals(model.FindBonus(Types::Hourly))) << "same kind, same class";
}

TEST_F(BonusModelTest, EntitlementAndEquality) {
    QuarloHourlyBonus hourly;
    std::vector<bool> changes;
    auto listen =
        hourly.OnIsEntitledChange.AddScoped([&](bool value) { changes.push_back(value); });
    hourly.SetIsEntitled(false);
    hourly.SetIsEntitled(true);
    hourly.SetIsEntitled(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true, true})) << "raised on every set";

    QuarloHourlyBonus otherHourly;
    QuarloDailyBonus daily;
    QuarloGeneralBonus general;
    QuarloRedeemBonus redeem;
    EXPECT_TRUE(hourly.Equals(&otherHourly));
    EXPECT_FALSE(hourly.Equals(&daily));
    EXPECT_FALSE(hourly.Equals(nullptr));
    // Both directions are tried because a check by dynamic_cast would accept the subclass in one
    // of them.
    EXPECT_FALSE(general.Equals(&redeem)) << "a subclass is another class";
    EXPECT_FALSE(redeem.Equals(&general));
    EXPECT_TRUE(daily.GoodsList().Goods.empty());
    EXPECT_TRUE(daily.PayTable().empty());
}
