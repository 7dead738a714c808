/*
 * Pins down how the parser turns the server's short-keyed JSON into mission, challenge and
 * progress models. Tests start from valid JSON made by the MissionJson helpers or the small
 * builders below and alter the keys they are about, so a result can be traced to that change. Two
 * outcomes are kept apart: absent optional keys, empty elements and unknown challenge kinds lead
 * to defaults or are skipped, while a missing required key or an empty status letter throws
 * MissionsJsonError and loses the whole list. Time-based checks step the fixture's clock.
 */
#include "missions/comms/QuarloMissionsJsonParser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "MissionJson.h"
#include "goods/GoodsClock.h"
#include "goods/kinds/GoodCoins.h"
#include "missions/model/QuarloGenieMissionModel.h"
#include "missions/model/QuarloWeeklyMissionModel.h"
#include "support/EngineFixture.h"

namespace {

using MissionJson::Challenge;
using MissionJson::Mission;
using json = engine::Json;
using Parser = QuarloMissionsJsonParser;

class QuarloMissionsJsonParserTest : public EngineFixture {
protected:
    // Sends one mission through the list parser, so the list's own rules apply too. If the list
    // does not come back with one element, the expectation is recorded as failed; a null pointer
    // is returned when there is nothing to hand out.
    static std::shared_ptr<QuarloMissionModel> One(const json& mission) {
        const json list = json::array({mission});
        auto missions = Parser::ParseMissionsModelData(&list);
        EXPECT_TRUE(missions && missions->size() == 1);
        return missions && !missions->empty() ? missions->front() : nullptr;
    }

    // Goes straight to the challenge parser, so no mission has to be built around the challenge.
    static std::shared_ptr<QuarloChallengeModel> Read(const json& challenge) {
        return Parser::ParseQuarloChallenge(challenge);
    }
};

TEST_F(QuarloMissionsJsonParserTest, EveryKeyOfAMissionAndAChallenge) {
    // The arguments are order, kind, status letter and target numbers.
    json challenge = Challenge(2, 47, "C", {5, 3});
    challenge["bet"] = 1000;
    challenge["uCPs"] = 4;
    challenge["oIn"] = true;
    json mission = Mission("123", 5, json::array({challenge}));
    mission["mAs"] = "adhoc_bundle";
    mission["gLt"] = json::array({MissionJson::Coins(700)});
    // "cCId" holds an order, not an index. The list has a single challenge, and it is found
    // because its order is 2.
    mission["cCId"] = 2;
    mission["mSs"] = "A";

    const auto read = One(mission);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->MissionId(), "123");
    EXPECT_EQ(read->MissionAssets(), "adhoc_bundle");
    ASSERT_NE(read->GoodsList(), nullptr);
    ASSERT_NE(read->GoodsList()->GetGood<GoodCoins>(), nullptr);
    EXPECT_EQ(read->GoodsList()->GetGood<GoodCoins>()->Quantity, 700);
    EXPECT_EQ(read->MissionType(), 5);
    // The letter A means Awarded; the letter for a running mission is I.
    EXPECT_EQ(read->MissionStatus(), MissionStatus::Awarded);
    EXPECT_EQ(read->ActiveChallengeOrder(), 2);
    ASSERT_EQ(read->GetNumChallenges(), 1);

    const auto& c = *read->GetActiveChallenge();
    EXPECT_EQ(c.Status(), ChallengeStatus::Completed);
    EXPECT_EQ(c.TargetParams(), (std::vector<int32_t>{5, 3}));
    // The step count is the first target number, 5; the second one, 3, is kept in the list but
    // does not count here.
    EXPECT_EQ(c.ChallengeStepsCount(), 5);
    EXPECT_EQ(c.Order(), 2);
    EXPECT_EQ(c.Bet(), 1000);
    EXPECT_EQ(c.MissionBetOperator(), MissionBetOperator::Max);
    EXPECT_EQ(c.ChallengeType(), ChallengeTypes::EarnXCoins);
    EXPECT_EQ(c.ChallengeProgress(), 4);
    ASSERT_NE(c.GoodsList(), nullptr);
    EXPECT_EQ(c.GoodsList()->Goods.size(), 1u);
    EXPECT_TRUE(c.IsOptInRequired());
}

TEST_F(QuarloMissionsJsonParserTest, OptionalKeysAbsent) {
    json challenge = Challenge(1);
    // The helper writes this key and "cCId", so they must be erased to test their absence.
    challenge.erase("uCPs");
    json mission = Mission("1", 1, json::array({challenge}));
    mission.erase("cCId");
    const auto read = One(mission);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->MissionAssets(), "");
    EXPECT_EQ(read->GoodsList(), nullptr);
    EXPECT_EQ(read->ActiveChallengeOrder(), 1);
    // The default for a missing "cCId" is 1, and it is reported once for the mission. Missing
    // goods and assets are simply left empty.
    EXPECT_EQ(Logs().CountContaining(
                  "When parsing mission of type 1, no cCid was found,default value to 1"),
              1u);
    const auto& c = *read->Challenges().front();
    EXPECT_EQ(c.ChallengeProgress(), 0);
    EXPECT_FALSE(c.IsOptInRequired());

    // A mission "gLt" that is no array reads as no goods.
    mission["gLt"] = "none";
    // The mission's goods are lenient here. The same fault in a challenge's "gLt" throws, as the
    // list of bad missions further down shows.
    EXPECT_EQ(One(mission)->GoodsList(), nullptr);
}

TEST_F(QuarloMissionsJsonParserTest, TheMissionIdAsTextOrNumber) {
    for (const json& id : {json("98765"), json(98765)}) {
        SCOPED_TRACE(id.dump());
        json mission = Mission("", 1, json::array());
        // Both forms must end as the same text, because the model keeps the id as a string.
        mission["mId"] = id;
        EXPECT_EQ(One(mission)->MissionId(), "98765");
    }
}

TEST_F(QuarloMissionsJsonParserTest, TheEndIntervalCountsWholeSeconds) {
    json mission = Mission("1", 1, json::array());
    // The fraction is cut off, not rounded up: 90.5 becomes 90 whole seconds.
    mission["eDIl"] = 90.5;
    const auto read = One(mission);
    // The exact comparison holds because the clock does not move between the read and this line;
    // it advances when the test steps it.
    EXPECT_EQ(read->MissionEndTime() - GoodsClock::Now(), std::chrono::seconds(90));
    StepFor(engine::Duration(std::chrono::seconds(89)), engine::Duration(std::chrono::seconds(1)));
    EXPECT_FALSE(read->IsExpired());
    // The end belongs to the expired side: 89 s after the read the mission still runs, at exactly
    // 90 s it is over.
    StepFor(engine::Duration(std::chrono::seconds(1)), engine::Duration(std::chrono::seconds(1)));
    EXPECT_TRUE(read->IsExpired());

    // A number no mission lasts does not overflow the end time.
    mission["eDIl"] = 1e300;
    // 1e300 is far outside the range of a 64-bit integer, where a plain conversion would be
    // undefined. The test asks for no exact end, just one more than fifty years away, which a
    // wrapped or negative value would miss.
    EXPECT_GT(One(mission)->MissionEndTime(),
              GoodsClock::Now() + std::chrono::hours(24 * 365 * 50));
}

TEST_F(QuarloMissionsJsonParserTest, TheBetOperator) {
    // Case matters here, unlike for the status letters: "M" is Max, but "m" falls through to Exact
    // like an unknown letter.
    const struct {
        const char* text;
        MissionBetOperator expected;
    } cases[] = {{"M", MissionBetOperator::Max},
                 {"N", MissionBetOperator::Min},
                 {"m", MissionBetOperator::Exact},
                 {"x", MissionBetOperator::Exact}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        json challenge = Challenge(1);
        challenge["bOr"] = c.text;
        EXPECT_EQ(Read(challenge)->MissionBetOperator(), c.expected);
    }
}

TEST_F(QuarloMissionsJsonParserTest, TheProgressOfAChallenge) {
    // "uCPs" wins over "prs": with 4 beside [2, 9] the progress is 4. Without it the first element
    // of "prs" counts, here 2. Where neither gives a number the progress is 0, and even a "prs" of
    // the wrong type does not throw.
    const struct {
        const char* name;
        std::optional<int32_t> current;
        json steps;
        int32_t expected;
    } cases[] = {{"\"uCPs\" beside \"prs\"", 4, json::array({2, 9}), 4},
                 {"\"prs\" alone", std::nullopt, json::array({2, 9}), 2},
                 {"neither", std::nullopt, nullptr, 0},
                 {"an empty \"prs\"", std::nullopt, json::array(), 0},
                 {"\"prs\" not an array", std::nullopt, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json challenge = Challenge(1);
        // The helper sets "uCPs", so it is taken out first and put back just for the cases that
        // name a value.
        challenge.erase("uCPs");
        if (c.current)
            challenge["uCPs"] = *c.current;
        // A null in the table means the key is left out, not that it is sent as a JSON null.
        if (!c.steps.is_null())
            challenge["prs"] = c.steps;
        EXPECT_EQ(Read(challenge)->ChallengeProgress(), c.expected);
    }
}

TEST_F(QuarloMissionsJsonParserTest, AChallengeOfAnUnknownKindIsDropped) {
    // Kind 76 is reported as an error, yet the mission survives: the challenge is skipped and its
    // neighbours stay.
    ExpectErrors({"Unknown challenge type 76 ignoring challenge"});
    const auto read =
        One(Mission("1", 1, json::array({Challenge(1), Challenge(2, 76), Challenge(3, 115)})));
    ASSERT_EQ(read->GetNumChallenges(), 2);
    // The remaining challenges keep their own orders, 1 and 3. Orders can therefore have gaps and
    // must not be taken for positions in the list.
    EXPECT_EQ(read->Challenges()[0]->Order(), 1);
    EXPECT_EQ(read->Challenges()[1]->Order(), 3);
    EXPECT_EQ(read->Challenges()[1]->ChallengeType(), ChallengeTypes::SpendXCoins);
    EXPECT_EQ(Logs().CountContaining("Unknown challenge type 76 ignoring challenge"), 1u);
    // The count is logged after the drop, so it says 2 although three were sent.
    EXPECT_TRUE(Logs().Contains("Found 2 challenges"));
}

TEST_F(QuarloMissionsJsonParserTest, ContributionsBelongToTheGenieOnly) {
    const json contributions = json::array({{{"eId", 3}, {"con", 10}}, {{"eId", 8}, {"con", 25}}});
    // Type 11 is read as a genie mission, 12 as a weekly one, and 5 as neither.
    json genie = Mission("1", 11, json::array());
    genie["eCn"] = contributions;
    // This named pointer keeps the mission alive; the cast below gives a raw pointer into it that
    // owns nothing.
    const auto readMission = One(genie);
    const auto* readGenie = dynamic_cast<QuarloGenieMissionModel*>(readMission.get());
    ASSERT_NE(readGenie, nullptr);
    EXPECT_EQ(readGenie->EventsContributions,
              (std::vector<GenieEventContribution>{{3, 10}, {8, 25}}));
    EXPECT_TRUE(readGenie->LastClaimedGoodsLists.empty());

    json weekly = Mission("2", 12, json::array());
    weekly["eCn"] = contributions;
    EXPECT_NE(dynamic_cast<QuarloWeeklyMissionModel*>(One(weekly).get()), nullptr);

    // The contributions of a plain mission cause no error; its model just has no place for them.
    json plain = Mission("3", 5, json::array());
    plain["eCn"] = contributions;
    const auto readPlain = One(plain);
    EXPECT_EQ(dynamic_cast<QuarloGenieMissionModel*>(readPlain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<QuarloWeeklyMissionModel*>(readPlain.get()), nullptr);
}

TEST_F(QuarloMissionsJsonParserTest, StatusLettersReadTheirFirstCharacterUpperCased) {
    // The first character decides, after upper-casing, so the whole word "Inactive" reads the same
    // as "i".
    for (const char* letter : {"I", "i", "Inactive"}) {
        SCOPED_TRACE(letter);
        json challenge = Challenge(1, 1, letter);
        json mission = Mission("1", 1, json::array({challenge}));
        mission["mSs"] = letter;
        const auto read = One(mission);
        // A status has the character code of its letter as its value: 'I' is 73 in ASCII. For a
        // challenge the same letter is called Active, so "Inactive" does not mean what the word
        // says.
        EXPECT_EQ(static_cast<int32_t>(read->MissionStatus()), 73);
        EXPECT_EQ(read->Challenges().front()->Status(), ChallengeStatus::Active);
    }
    // A lower-case L, which becomes 'L' and so Pending.
    EXPECT_EQ(Parser::GetMissionStatus("l"), MissionStatus::Pending);
    EXPECT_EQ(Parser::GetChallengeStatus("awarded"), ChallengeStatus::Awarded);
    // An empty text has no first character to read, and there is no default status to fall back
    // on, so this throws.
    EXPECT_THROW(Parser::GetChallengeStatus(""), Parser::MissionsJsonError);
}

TEST_F(QuarloMissionsJsonParserTest, OneBadMissionFailsTheWholeList) {
    // Builds a fresh valid mission and applies one edit, so that each case carries a single fault
    // and its message can have one cause.
    const auto edited = [](auto edit) {
        json mission = Mission("1", 1, json::array({Challenge(1)}));
        edit(mission);
        return mission;
    };
    const struct {
        const char* name;
        json mission;
        const char* reason;
    } cases[] = {
        {"an empty mission letter", edited([](json& m) { m["mSs"] = ""; }),
         "mission \"mSs\" is an empty status letter"},
        {"an empty challenge letter", edited([](json& m) { m["chs"][0]["cSs"] = ""; }),
         "challenge \"cSs\" is an empty status letter"},
        {"no type", edited([](json& m) { m.erase("mTe"); }), "mission \"mTe\" is missing"},
        {"no end", edited([](json& m) { m.erase("eDIl"); }), "mission \"eDIl\" is missing"},
        {"no challenges", edited([](json& m) { m.erase("chs"); }), "mission \"chs\" is missing"},
        {"challenges no array", edited([](json& m) { m["chs"] = json::object(); }),
         "mission \"chs\" is not an array"},
        {"no order", edited([](json& m) { m["chs"][0].erase("oId"); }),
         "challenge \"oId\" is missing"},
        {"targets no array", edited([](json& m) { m["chs"][0]["thd"] = 3; }),
         "challenge \"thd\" is not an array"},
        {"challenge goods no array", edited([](json& m) { m["chs"][0]["gLt"] = "x"; }),
         "challenge \"gLt\" is not an array"},
        {"an id of no kind", edited([](json& m) { m["mId"] = true; }),
         "mission \"mId\" is neither a text nor a whole number"},
        {"a contribution without its number", edited([](json& m) {
             // This mission is of type 1, not a genie one, yet the incomplete contribution still
             // fails it. The elements of "eCn" are thus checked whatever the type, even where the
             // result is not kept.
             m["eCn"] = json::array({{{"eId", 1}}});
         }),
         "contribution \"con\" is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound mission comes first, so the throw shows that nothing is returned for it either:
        // there is no partial list.
        const json list = json::array({Mission("2", 5, json::array()), c.mission});
        try {
            Parser::ParseMissionsModelData(&list);
            // Reached only if the parser did not throw; the case is then reported as failed and
            // the loop goes on.
            ADD_FAILURE() << "read";
        } catch (const Parser::MissionsJsonError& e) {
            // Compares the full text, so changing the wording or the quoted key in the parser
            // breaks this test.
            EXPECT_STREQ(e.what(), c.reason);
        }
    }
}

TEST_F(QuarloMissionsJsonParserTest, MissingDataAndEmptyElements) {
    // No data gives an empty optional, which a caller can tell from a list with no missions in it.
    EXPECT_FALSE(Parser::ParseMissionsModelData(nullptr).has_value());
    EXPECT_TRUE(Logs().Contains("Response dont contains missions data"));
    // An empty object and a null are skipped without an error. They differ from a mission with
    // some keys missing, which throws.
    const json list = json::array({json::object(), Mission("1", 1, json::array()), nullptr});
    const auto missions = Parser::ParseMissionsModelData(&list);
    ASSERT_TRUE(missions.has_value());
    EXPECT_EQ(missions->size(), 1u);
    EXPECT_TRUE(Logs().Contains("Found 1 missions"));
    EXPECT_EQ(Parser::ParseMission(json::object()), nullptr);
    EXPECT_EQ(Parser::ParseQuarloChallenge(json()), nullptr);

    EXPECT_FALSE(Parser::ParseMissionsProgressModelData(nullptr).has_value());
    EXPECT_FALSE(Parser::ParseMissionsStatesModelData(nullptr).has_value());
    // The two progress parsers share this text; the mission parser above words its own line
    // differently, so it is not counted here.
    EXPECT_EQ(Logs().CountContaining("Response doesn't contain missions data"), 2u);
}

TEST_F(QuarloMissionsJsonParserTest, AChallengeWithoutTargetNumbersHasNoSteps) {
    // Reported as an error, but unlike a challenge of unknown kind this one is kept, with 0 steps.
    ExpectErrors({"Challenge of order 2 has no target numbers; its step count is 0"});
    const auto read =
        One(Mission("1", 1, json::array({Challenge(1, 1, "A", {3}), Challenge(2, 1, "C", {})})));
    const auto& empty = *read->Challenges()[1];
    EXPECT_TRUE(empty.TargetParams().empty());
    EXPECT_EQ(empty.ChallengeStepsCount(), 0);
    // The empty challenge adds nothing to the sum: 3 + 0 = 3.
    EXPECT_EQ(read->GetTotalMissionProgressSteps(), 3);
    EXPECT_EQ(read->GetAccumulatedChallengeProgress(), 3);
    EXPECT_EQ(read->GetAccumulatedChallengeThreshold(1), 3);
    EXPECT_EQ(Logs().CountContaining("has no target numbers"), 1u);
}

TEST_F(QuarloMissionsJsonParserTest, LegacyProgressRecords) {
    // The id is 2 to the power of 32, one more than 32 bits can hold, so a narrower type anywhere
    // on the way would turn it into 0. In the same record "mSs" is the mission's letter and "sts"
    // the challenge's.
    const json records = json::array({{{"mId", 4294967296LL},
                                       {"mTe", 12},
                                       {"mSs", "c"},
                                       {"oId", 3},
                                       {"uCPs", 7},
                                       {"sts", "A"},
                                       {"dPs", {1, 2}}},
                                      json::object(),
                                      {{"mSs", "I"}, {"sts", "L"}, {"dPs", json::array()}}});
    const auto updates = Parser::ParseMissionsProgressModelData(&records);
    ASSERT_TRUE(updates.has_value());
    // Three elements give two updates, because the empty object is skipped. The record at index 1
    // below is therefore the third element.
    ASSERT_EQ(updates->size(), 2u);
    const QuarloMissionUpdateModel& first = (*updates)[0];
    EXPECT_EQ(first.MissionId(), 4294967296LL);
    EXPECT_EQ(first.MissionType(), 12);
    EXPECT_EQ(first.MissionStatus(), MissionStatus::Completed);
    EXPECT_EQ(first.CurrentChallengeOrder(), 3);
    EXPECT_EQ(first.CurrentChallengeProgress(), 7);
    EXPECT_EQ(first.CurrentChallengeStatus(), ChallengeStatus::Awarded);
    EXPECT_EQ(first.DeltaProgression(), (std::vector<int32_t>{1, 2}));
    const QuarloMissionUpdateModel& defaults = (*updates)[1];
    EXPECT_EQ(defaults.MissionId(), 0);
    EXPECT_EQ(defaults.CurrentChallengeOrder(), 0);
    // An empty "dPs" counts as no value, not as an empty list, while a missing id or order becomes
    // 0.
    EXPECT_FALSE(defaults.DeltaProgression().has_value());
}

// A tier carries its own order and letter around its challenges, and both levels take part in the
// choice tested below.
json Tier(int32_t order, const std::string& status, json challenges) {
    return {{"oId", order}, {"sts", status}, {"chs", std::move(challenges)}};
}

json State(int32_t order, const std::string& status, int32_t progress) {
    // The first element is the progress. The 99 behind it would show up in the results if the
    // parser took the wrong one.
    return {{"oId", order}, {"sts", status}, {"prs", {progress, 99}}};
}

json MissionState(json tiers) {
    return {{"id", 77}, {"tye", 15}, {"sts", "I"}, {"tis", std::move(tiers)}};
}

TEST_F(QuarloMissionsJsonParserTest, TheTierAndChallengeOfAMissionState) {
    // First the unlocked tier of greatest order is chosen, then the unlocked challenge of greatest
    // order within it; L means locked. In the first case tier 3 is locked, so its challenge 9 is
    // out although that one's own letter is I. Tier 2 is next, its challenge 6 is locked, and
    // challenge 5 with progress 5 remains. On equal orders the first wins: of the two tiers of
    // order 2 the result is progress 10, not 20.
    const struct {
        const char* name;
        json tiers;
        std::optional<int32_t> order;  // of the chosen challenge
        std::optional<int32_t> progress;
    } cases[] = {
        {"the greatest unlocked tier and challenge",
         json::array(
             {Tier(1, "A", json::array({State(1, "A", 1)})),
              Tier(2, "I", json::array({State(4, "A", 4), State(5, "I", 5), State(6, "L", 6)})),
              Tier(3, "L", json::array({State(9, "I", 9)}))}),
         5, 5},
        {"every tier locked", json::array({Tier(1, "L", json::array({State(1, "I", 1)}))}),
         std::nullopt, std::nullopt},
        {"two unlocked tiers of one order: the first",
         json::array({Tier(2, "I", json::array({State(1, "I", 10)})),
                      Tier(2, "C", json::array({State(1, "I", 20)}))}),
         1, 10},
        {"two unlocked challenges of one order: the first",
         json::array({Tier(1, "I", json::array({State(3, "I", 30), State(3, "C", 40)}))}), 3, 30},
        {"no tiers", json::array(), std::nullopt, std::nullopt},
        {"an empty tier", json::array({Tier(1, "I", json::array())}), std::nullopt, std::nullopt},
        {"every challenge locked", json::array({Tier(1, "I", json::array({State(1, "L", 1)}))}),
         std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto update = Parser::ParseMissionStateProgress(MissionState(c.tiers));
        // A case without an order expects no update at all: having nothing unlocked to choose from
        // is a normal outcome and does not throw.
        ASSERT_EQ(update.has_value(), c.order.has_value());
        if (!update)
            continue;
        EXPECT_EQ(update->MissionId(), 77);
        EXPECT_EQ(update->MissionType(), 15);
        EXPECT_EQ(update->MissionStatus(), MissionStatus::Active);
        EXPECT_EQ(update->CurrentChallengeOrder(), *c.order);
        EXPECT_EQ(update->CurrentChallengeProgress(), *c.progress);
    }

    // One update per state that yields one.
    const json states =
        json::array({MissionState(json::array({Tier(1, "I", json::array({State(2, "C", 3)}))})),
                     MissionState(json::array()), json::object()});
    // Of the three states, the second has no tiers and the third is an empty object. Both are left
    // out without failing the list, so one update remains.
    const auto updates = Parser::ParseMissionsStatesModelData(&states);
    ASSERT_TRUE(updates.has_value());
    ASSERT_EQ(updates->size(), 1u);
    EXPECT_EQ(updates->front().CurrentChallengeStatus(), ChallengeStatus::Completed);

    // A tier without its letter fails the read.
    json unlettered = MissionState(json::array({Tier(1, "I", json::array({State(1, "I", 1)}))}));
    // The challenge inside keeps its letter; the tier's own letter is required as well, since
    // without it the parser cannot tell whether the tier is locked.
    unlettered["tis"][0].erase("sts");
    EXPECT_THROW(Parser::ParseMissionStateProgress(unlettered), Parser::MissionsJsonError);
}

}  // namespace
