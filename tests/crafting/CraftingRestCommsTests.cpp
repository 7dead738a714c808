/*
 * Sends crafting commands over HTTP to a fake game server and compares three things: the request
 * that arrived, the model read from the answer, and, for a failure, the Error line and the report
 * to the adapter. A test usually scripts the fake's answer for a command, awaits one call on the
 * comms, then looks at the result and the records. Tests that provoke Error lines announce them
 * with ExpectErrors first. The plan state is read from the QuarloCraftingModel singleton and not
 * from the result, since a failed request returns null yet still changes that state. The last test
 * leaves the server out and hands a built Response straight to a static parser.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/comms/CraftingRestCommsEvergreen.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/RecordingCommsAdapter.h"
#include "support/fake_server/FakeCraftingServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;
using Crafting = FakeCraftingServer;

// Gives the entry expected in adapter.errors for a failed command. The command is the last part of
// its path only, so crafting/cheat/setTier is reported as "setTier", and the status follows as the
// number behind the enum.
std::string Reported(const std::string& command, ResponseStatus status) {
    return command + " | " + std::to_string(static_cast<int>(status));
}

// Returns -1 when the list holds no coins good, so that a missing good cannot pass for one with a
// quantity of 0.
int64_t CoinsOf(const QuarloGoodsList& goods) {
    const GoodCoins* coins = goods.GetGood<GoodCoins>();
    return coins != nullptr ? coins->Quantity : -1;
}

// GoogleTest builds a new fixture object for each test, so the adapter's records and the comms
// start fresh. The plan state lives in a singleton outside the fixture, which is why tests that
// must see it change set it to InProgress first.
class CraftingRestCommsTest : public FakeServerFixture {
protected:
    // The base set-up comes first because server and peer, used right after it, belong to the
    // base. The comms get the adapter by address, so the fixture has to keep it alive as long as
    // they exist.
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The server checks every signature with the client's key.
        server.SetSigningKey("test-signing-key");
        comms = std::make_unique<CraftingRestCommsEvergreen>(&adapter, peer.BaseUrl());
    }
    void TearDown() override {
        // The comms go before the base takes its own parts down, so no comms object is left
        // holding the address of a server that has ended.
        comms.reset();
        FakeServerFixture::TearDown();
    }

    // The progress answer with key set to value, or without key.
    static json ProgressWith(const std::string& key, json value) {
        // Only one key differs from the default answer, so a change in the result can be put down
        // to that key. A null value is not the same as a missing key: ProgressWith("tOId", json())
        // sends the key holding null, while ProgressWithout leaves it out, and the reader treats
        // the two differently.
        json progress = Crafting::DefaultProgress();
        progress[key] = std::move(value);
        return progress;
    }
    static json ProgressWithout(const std::string& key) {
        json progress = Crafting::DefaultProgress();
        progress.erase(key);
        return progress;
    }
    // The answer is set before the request goes out, and the call waits for the whole round trip.
    // A null result is how the comms say that the reply failed, whether the server refused it or
    // the reader did.
    std::shared_ptr<CraftingUserPlanProgressResponseModel> Progress(json answer) {
        crafting.SetAnswer(Crafting::PROGRESS, std::move(answer));
        return Await(comms->GetUserPlanProgress());
    }
    // The texts of the comms' own Error lines, in order (without the time
    // before and the caller after them). They are known by their words, not
    // by the caller, which not every compiler names with its type.
    std::vector<std::string> Errors() {
        // The text is what lies between the first "] " and the last " [". Searching from both ends
        // keeps brackets inside the text itself from cutting it short.
        std::vector<std::string> found;
        for (const auto& line : Logs().Lines()) {
            const std::string& m = line.message;
            const size_t start = m.find("] ");
            const size_t caller = m.rfind(" [");
            // A line that lacks one of the two marks, or has them the wrong way round, has no text
            // to cut out and is passed over.
            if (line.type != engine::LogType::Error || start == std::string::npos ||
                caller == std::string::npos || caller < start)
                continue;
            // The 2 skips the "] " mark itself. With "12:00] Hit [x" start is 5 and caller is 10,
            // so three characters are taken from position 7: "Hit".
            std::string text = m.substr(start + 2, caller - start - 2);
            // Error lines from elsewhere, such as the request timeout, are dropped here. That lets
            // a test compare the complete list and so prove that no second line was written by the
            // comms.
            if (text.starts_with("Error sending request ") ||
                text.starts_with("Hit exception when parsing response for "))
                found.push_back(std::move(text));
        }
        return found;
    }

    RecordingCommsAdapter adapter;
    // Bound to the base's server, which is built before this member and outlives it. Members are
    // destroyed from the last to the first, so the comms declared below also go before the fake
    // and the adapter.
    FakeCraftingServer crafting{server};
    std::unique_ptr<CraftingRestCommsEvergreen> comms;
};

// Whether a send's result counts as done (a record or true). A function
// template, not a generic coroutine lambda: clang 14 leaves the task
// state's destructor out of such a lambda's instantiation.
template <typename T>
engine::Task<bool> Succeeded(engine::Task<T> task) {
    // The task is taken by value and moved, so the coroutine owns it while suspended and does not
    // depend on the caller's object. The cast makes a null record false and a filled one true, and
    // leaves a bool as it is.
    co_return static_cast<bool>(co_await std::move(task));
}

// Runs one row per command and checks that a single request went out, to the right path and with
// the right body. A new command needs a row here, inside the GONDEL_DEV_TOOLS block if it exists
// only in those builds.
TEST_F(CraftingRestCommsTest, EveryCommandGoesSignedToItsPathWithItsBody) {
    struct Case {
        std::string path;
        std::string body;
        // The commands return different record types or a bool. Reducing them to Task<bool> is
        // what lets one function type, and so one table, hold them all.
        std::function<engine::Task<bool>(CraftingRestCommsEvergreen&)> send;
    };
    // Each send turns its result into "it succeeded".
    const auto ok = [](auto task) { return Succeeded(std::move(task)); };
    const std::vector<Case> cases {
        {"/crafting/getActivePlan", "{}", [&](auto& c) { return ok(c.GetActivePlans()); }},
            {"/crafting/getUserPlanProgress", "{}",
             [&](auto& c) { return ok(c.GetUserPlanProgress()); }},
            {"/crafting/buildObject", R"({"objIdx":2})", [&](auto& c) { return ok(c.Build(2)); }},
            {"/crafting/collectTierJackpot", "{}",
             [&](auto& c) { return ok(c.CollectTierJackpot()); }},
            {"/crafting/collectPlanJackpot", "{}",
             [&](auto& c) { return ok(c.CollectPlanJackpot()); }},
            {"/crafting/setFtueCompleted", "{}", [&](auto& c) { return ok(c.CompleteFtue()); }},
#if GONDEL_DEV_TOOLS
            {"/crafting/cheat/purgeUserPlan", "{}",
             [&](auto& c) { return ok(c.CheatPurgePlan()); }},
            // Beyond 32 bits: the balance goes as a 64-bit number.
            {"/crafting/cheat/setTokensBalance", R"({"quy":5000000000})",
             [&](auto& c) { return ok(c.CheatSetTokenBalance(5'000'000'000)); }},
            {"/crafting/cheat/getVillageAssets", R"({"vNum":7})",
             [&](auto& c) { return ok(c.CheatGetVillageAssets(7)); }},
            {"/crafting/cheat/resetFTUE", "{}", [&](auto& c) { return ok(c.CheatResetFtue()); }},
            {"/crafting/cheat/almostCompleteCurrentTier", "{}",
             [&](auto& c) { return ok(c.CheatAlmostCompleteTier()); }},
            {"/crafting/cheat/setTier", R"({"tOId":4})",
             [&](auto& c) { return ok(c.CheatSetTier(4)); }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The fake's request list keeps growing over the rows, so the count is taken before the
        // send. Exactly one more afterwards also shows that a command that succeeds is not
        // repeated. The check is an ASSERT because back() needs a request to be there.
        const size_t before = crafting.Requests().size();
        EXPECT_TRUE(Await(c.send(*comms)));
        const auto requests = crafting.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().path, c.path);
        const json body = json::parse(requests.back().body);
        // Both sides are parsed, so spacing does not count. The loop below adds a check on the
        // type of the values, and does nothing for a body of {}.
        EXPECT_EQ(body, json::parse(c.body));
        // Numbers stay numbers.
        for (const auto& [key, value] : body.items())
            EXPECT_TRUE(value.is_number_integer()) << key;
    }
    // Each was signed and taken; none went wrong.
    EXPECT_EQ(adapter.errors, std::vector<std::string>{});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The answer has the status of a success but carries an error number. The raw answer is used so
// that the test writes the status itself. The build must still fail, with the text the build table
// has for 5, and the adapter is told Success, where a plain refusal reports JsonStsNotSuccess.
TEST_F(CraftingRestCommsTest, ABuildRefusedInsideASuccessAnswerFailsWithItsText) {
    ExpectErrors({"Error sending request"});
    crafting.SetRawAnswer(Crafting::BUILD, {{"sts", "S"}, {"eNr", 5}});
    EXPECT_EQ(Await(comms->Build(1)), nullptr);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "Error sending request crafting/buildObject: Insufficient token balance"});
    EXPECT_EQ(adapter.errors, std::vector{Reported("buildObject", ResponseStatus::Success)});
}

TEST_F(CraftingRestCommsTest, AnUnansweredPlanRequestIsSentThreeTimesThenLeavesNoPlan) {
    ExpectErrors({"Error sending request", "Request timeout"});
    // The answer is held back far longer than the shortened timeouts allow, so the tries end
    // before a reply can come. The 30s given to Await leave room for three of them in a row.
    QuarloRestClient::SetTimeoutDurationsGlobally(1, 1);
    server.DelayAnswers(Crafting::PLAN, 4000, Crafting::PREFIX);
    EXPECT_EQ(Await(comms->GetActivePlans(), 30s), nullptr);
    // The delay is taken off again before the checks, so that it does not hold up a later plan
    // request.
    server.DelayAnswers(Crafting::PLAN, 0, Crafting::PREFIX);
    EXPECT_EQ(crafting.BodiesOf(Crafting::PLAN).size(), 3u);
    // Three bodies reached the server, one first try and two repeats, yet there is one Error line
    // and one report. The comms speak up only when the last try has failed, not for the tries
    // before it.
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Error sending request crafting/getActivePlan: Unknown error"});
    EXPECT_EQ(adapter.errors, std::vector{Reported("getActivePlan", ResponseStatus::Timeout)});
    EXPECT_EQ(QuarloCraftingModel::Instance().PlanState, CraftingPlanState::NoPlan);
}

// Of the three numbers only 1 means that the content is over; 2, and 3, which has no text of its
// own, both leave NoPlan.
TEST_F(CraftingRestCommsTest, ARefusedPlanRequestSetsThePlanStateByItsErrorNumber) {
    ExpectErrors({"Error sending request"});
    struct Case {
        int errorNumber;
        CraftingPlanState state;
        std::string text;
    };
    const std::vector<Case> cases{
        {1, CraftingPlanState::NoMoreContent, "No active plan"},
        {2, CraftingPlanState::NoPlan, "Internal server error"},
        {3, CraftingPlanState::NoPlan, "Unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorNumber);
        // Set anew for each row. Rows two and three both expect NoPlan, so without this the third
        // would pass on the state the second left behind.
        QuarloCraftingModel::Instance().PlanState = CraftingPlanState::InProgress;
        crafting.Refuse(Crafting::PROGRESS, c.errorNumber);
        EXPECT_EQ(Await(comms->GetUserPlanProgress()), nullptr);
        EXPECT_EQ(QuarloCraftingModel::Instance().PlanState, c.state);
        // Log lines and adapter reports pile up over the rows, so back() picks the ones this row
        // has just added.
        EXPECT_EQ(Errors().back(), "Error sending request crafting/getUserPlanProgress: " + c.text);
        EXPECT_EQ(adapter.errors.back(),
                  Reported("getUserPlanProgress", ResponseStatus::JsonStsNotSuccess));
    }
}

TEST_F(CraftingRestCommsTest, ASuccessTheReaderRejectsIsLoggedThenHandledAsAFailure) {
    ExpectErrors({"Error sending request", "Hit exception"});
    QuarloCraftingModel::Instance().PlanState = CraftingPlanState::InProgress;
    // The server reports a success, but the one element of tPs is the number 5 where the reader
    // needs a structure. The failure therefore arises while reading and not in the server's
    // status.
    EXPECT_EQ(Progress(ProgressWith("tPs", json::array({5}))), nullptr);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    // Only the start of the line is compared, since the exception's own words follow it. rfind
    // with position 0 can match nowhere but at the beginning, so a result of 0 means "starts
    // with".
    EXPECT_EQ(errors[0].rfind(
                  "Hit exception when parsing response for crafting/getUserPlanProgress: ", 0),
              0u)
        << errors[0];
    // The reader's line comes first and the ordinary failure line second. The answer held no error
    // number, so the text falls back to "Unknown error", and the adapter gets the server's status,
    // Success.
    EXPECT_EQ(errors[1], "Error sending request crafting/getUserPlanProgress: Unknown error");
    EXPECT_EQ(QuarloCraftingModel::Instance().PlanState, CraftingPlanState::NoPlan);
    EXPECT_EQ(adapter.errors,
              std::vector{Reported("getUserPlanProgress", ResponseStatus::Success)});
}

#if GONDEL_DEV_TOOLS
// These cheats have no table of texts by error number. Their default text already reads "Error
// sending request" with the path and a full stop, and the log line puts the same words in front of
// it, hence the doubled path.
TEST_F(CraftingRestCommsTest, AFailedCheatNamesItsPathTwiceWithTheDefaultText) {
    ExpectErrors({"Error sending request"});
    crafting.Refuse(Crafting::SET_TIER, 2);
    crafting.Refuse(Crafting::PURGE, 1);
    EXPECT_EQ(Await(comms->CheatSetTier(2)), nullptr);
    EXPECT_FALSE(Await(comms->CheatPurgePlan()));
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two strings would otherwise split the macro's arguments.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Error sending request crafting/cheat/setTier: Error sending request "
                            "crafting/cheat/setTier.",
                            "Error sending request crafting/cheat/purgeUserPlan: Error sending "
                            "request crafting/cheat/purgeUserPlan."}));
    EXPECT_EQ(adapter.errors,
              (std::vector{Reported("setTier", ResponseStatus::JsonStsNotSuccess),
                           Reported("purgeUserPlan", ResponseStatus::JsonStsNotSuccess)}));
}
#endif

TEST_F(CraftingRestCommsTest, TheErrorTextsFollowEachHandlersTable) {
    ExpectErrors({"Error sending request"});
    struct Case {
        const char* command;
        int errorNumber;
        std::string text;
    };
    // A number has a meaning only together with its command: 3 is an unknown structure index for a
    // build, a wrong state for the tier jackpot and a finished tutorial for FTUE. The first number
    // past a table, such as 7 for a build or 4 for FTUE, gives "Unknown error".
    const std::vector<Case> cases{
        {Crafting::BUILD, 1, "No active plan"},
        {Crafting::BUILD, 2, "Internal server error"},
        {Crafting::BUILD, 3, "Unknown structure index"},
        {Crafting::BUILD, 4, "Structure already at max level"},
        {Crafting::BUILD, 5, "Insufficient token balance"},
        {Crafting::BUILD, 6, "Infra S2S failure"},
        {Crafting::BUILD, 7, "Unknown error"},
        {Crafting::TIER_JACKPOT, 1, "No active plan"},
        {Crafting::TIER_JACKPOT, 3, "Invalid state for jackpot collection"},
        {Crafting::PLAN_JACKPOT, 4, "Infra S2S failure"},
        {Crafting::PLAN_JACKPOT, 5, "Unknown error"},
        {Crafting::FTUE, 2, "Internal server error"},
        {Crafting::FTUE, 3, "Ftue already completed"},
        {Crafting::FTUE, 4, "Unknown error"},
    };
    for (const Case& c : cases) {
        // A std::string makes the comparisons below look at the characters; two const char
        // pointers would be compared by address.
        const std::string command = c.command;
        SCOPED_TRACE(command + " " + std::to_string(c.errorNumber));
        crafting.Refuse(command, c.errorNumber);
        // Three of the commands show failure by a null record and CompleteFtue by false; both end
        // up in this one flag.
        bool failed = false;
        if (command == Crafting::BUILD)
            failed = Await(comms->Build(0)) == nullptr;
        else if (command == Crafting::TIER_JACKPOT)
            failed = Await(comms->CollectTierJackpot()) == nullptr;
        else if (command == Crafting::PLAN_JACKPOT)
            failed = Await(comms->CollectPlanJackpot()) == nullptr;
        else
            failed = !Await(comms->CompleteFtue());
        EXPECT_TRUE(failed);
        EXPECT_EQ(Errors().back(), "Error sending request crafting/" + command + ": " + c.text);
    }
    // An empty object is enough for CompleteFtue to succeed, as it needs no key from the answer.
    // It also shows that the refusals above came from the answers and left nothing behind in the
    // comms.
    crafting.SetAnswer(Crafting::FTUE, json::object());
    EXPECT_TRUE(Await(comms->CompleteFtue()));
}

// Reads the fake's default answer in full, as the base from which the next test takes keys away or
// spoils them. The ASSERT lines stand before a pointer or an element is used, so a missing part
// ends the test instead of crashing it.
TEST_F(CraftingRestCommsTest, TheProgressReplyFillsTheTierTheTutorialAndTheBundles) {
    const auto progress = Progress(Crafting::DefaultProgress());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->TokenBalance, 250);
    ASSERT_TRUE(progress->TokenGoodsBalance);
    EXPECT_EQ(progress->TokenGoodsBalance->Goods.size(), 1);
    EXPECT_EQ(progress->PlanState, CraftingPlanState::InProgress);
    EXPECT_EQ(progress->CurrentVillageBundlePath, "crafting/village_3.tar.gz");
    EXPECT_EQ(progress->NextVillageBundlePath, "crafting/village_4.tar.gz");
    EXPECT_EQ(progress->CraftingLevel, 3);
    ASSERT_NE(progress->Ftue, nullptr);
    EXPECT_TRUE(progress->Ftue->IsCompleted);
    EXPECT_EQ(progress->Ftue->InitialFreeTokens(), 40);

    ASSERT_NE(progress->Tier, nullptr);
    const CraftingTierModel& tier = *progress->Tier;
    EXPECT_EQ(tier.Id, 3);
    EXPECT_EQ(tier.State, CraftingTierState::InProgress);
    EXPECT_EQ(tier.Name, "Harbour");
    EXPECT_EQ(tier.TierImages,
              (std::vector<std::string>{"crafting/tier_3_a.png", "crafting/tier_3_b.png"}));
    ASSERT_TRUE(tier.CompletionRewardGoods);
    EXPECT_EQ(CoinsOf(*tier.CompletionRewardGoods), 1000);
    ASSERT_NE(tier.Structures(), nullptr);
    ASSERT_EQ(tier.Structures()->size(), 3u);
    // The reference points into the list held by the tier, so it is good only while progress is
    // alive. The size was asserted just before, which makes index 2 valid.
    const CraftingStructureModel& third = (*tier.Structures())[2];
    EXPECT_EQ(third.Level, 2);
    EXPECT_EQ(third.MaxLevel, 3);
    EXPECT_EQ(third.MaxReachedLevel, 3);
    EXPECT_EQ(third.Cost, 90);
    EXPECT_EQ(third.State, CraftingStructureState::InProgress);
    EXPECT_EQ(CoinsOf(third.CompleteJackpot()), 50);
    EXPECT_EQ(third.OpponentModel, nullptr);
    EXPECT_EQ(tier.Progress(), 3);
    EXPECT_EQ(tier.ProgressMax(), 13);
}

// The reading conventions, shown on the progress reply: what a key that is
// missing gives, and what makes the whole reply fail.
TEST_F(CraftingRestCommsTest, TheProgressReaderTakesDefaultsAndFailsOnValuesThatDoNotRead) {
    ExpectErrors({"Error sending request", "Hit exception"});
    using Check = std::function<void(const CraftingUserPlanProgressResponseModel&)>;
    struct Case {
        const char* name;
        json answer;
        Check check;  // null: the reply fails
    };
    // The checks capture this helper by reference; that holds because the table and the helper
    // live in the same test body.
    const auto structures = [](const CraftingUserPlanProgressResponseModel& p) {
        return p.Tier->Structures();
    };
    // The rows show one rule: a missing key takes a default, while a key that is there with a
    // value that does not fit fails the whole reply. So a structure without mLvl gets a MaxLevel
    // of 0, but tOId holding null gives no model at all. A tPs that is no array is the milder case
    // and reads as an empty list.
    const std::vector<Case> cases{
        {"no tPs", ProgressWithout("tPs"),
         [&](const auto& p) {
             // A failed ASSERT returns from this lambda only, which is enough to keep the lines
             // below it from using a null list.
             ASSERT_NE(structures(p), nullptr);
             EXPECT_TRUE(structures(p)->empty());
             EXPECT_EQ(p.Tier->Progress(), 0);
         }},
        {"tPs not an array", ProgressWith("tPs", "three"),
         [&](const auto& p) { EXPECT_TRUE(structures(p)->empty()); }},
        {"no cTBAs", ProgressWithout("cTBAs"),
         [](const auto& p) { EXPECT_EQ(p.CurrentVillageBundlePath, std::nullopt); }},
        {"empty cTBAs", ProgressWith("cTBAs", json::array()),
         [](const auto& p) { EXPECT_EQ(p.CurrentVillageBundlePath, std::nullopt); }},
        {"no cTIAs", ProgressWithout("cTIAs"),
         [](const auto& p) { EXPECT_EQ(p.Tier->TierImages, std::vector<std::string>{}); }},
        {"no pSe, tSe, cTn, fCd", json{{"tBe", 5}},
         [](const auto& p) {
             // The missing states come out as code 0. They are compared as numbers because no
             // named state is expected for that code.
             EXPECT_EQ(static_cast<int>(p.PlanState), 0);
             EXPECT_EQ(static_cast<int>(p.Tier->State), 0);
             EXPECT_EQ(p.Tier->Name, std::nullopt);
             EXPECT_FALSE(p.Ftue->IsCompleted);
             EXPECT_EQ(p.TokenGoodsBalance, std::nullopt);
             EXPECT_EQ(p.Tier->CompletionRewardGoods, std::nullopt);
         }},
        {"cTn null", ProgressWith("cTn", json()),
         [](const auto& p) { EXPECT_EQ(p.Tier->Name, std::nullopt); }},
        {"a number as decimal text", ProgressWith("tBe", "6000000000"),
         [](const auto& p) { EXPECT_EQ(p.TokenBalance, 6'000'000'000); }},
        {"a structure without mLvl",
         ProgressWith("tPs", json::array({{{"cLvl", 2}, {"oSe", "C"}}})),
         [&](const auto& p) {
             const CraftingStructureModel& s = structures(p)->front();
             EXPECT_EQ(s.Level, 2);
             EXPECT_EQ(s.MaxLevel, 0);
             EXPECT_EQ(s.MaxReachedLevel, 0);
             EXPECT_EQ(s.State, CraftingStructureState::Completed);
             EXPECT_TRUE(s.CompleteJackpot().Goods.empty());
         }},
        {"a state of two letters", ProgressWith("tSe", "IC"), nullptr},
        {"a number holding null", ProgressWith("tOId", json()), nullptr},
        {"a number holding text", ProgressWith("cUl", "three"), nullptr},
        {"a number beyond int32", ProgressWith("tOId", 5'000'000'000), nullptr},
        {"a tPs element that is a number", ProgressWith("tPs", json::array({5})), nullptr},
        {"a structure state holding null", ProgressWith("tPs", json::array({{{"oSe", json()}}})),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto progress = Progress(c.answer);
        // An empty std::function converts to false. Such a row asks only that the reply came back
        // null, and has to go on to the next row before progress is dereferenced.
        if (!c.check) {
            EXPECT_EQ(progress, nullptr);
            continue;
        }
        ASSERT_NE(progress, nullptr);
        c.check(*progress);
    }
}

// Starts with the fake's default build answer, then goes on to one without goods and to two that
// must fail for lack of a usable structure.
TEST_F(CraftingRestCommsTest, TheBuildReplyNeedsItsStructureAndKeepsNoGoodsAsNone) {
    ExpectErrors({"Error sending request", "Hit exception"});
    const auto built = Await(comms->Build(2));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->StructureIndex, 2);
    EXPECT_EQ(built->Structure.Level, 2);
    EXPECT_EQ(built->Structure.MaxLevel, 5);
    EXPECT_EQ(built->Structure.Cost, 100);
    EXPECT_EQ(built->TierState, CraftingTierState::InProgress);
    EXPECT_EQ(built->TokenBalance, 150);
    ASSERT_TRUE(built->ReceivedGoods);
    EXPECT_EQ(CoinsOf(*built->ReceivedGoods), 20);
    // What the answer does not hold stays unset. A caller can therefore tell "no balance was sent"
    // from a balance of 0.
    EXPECT_EQ(built->TokenGoodsBalance, std::nullopt);
    EXPECT_EQ(built->TokenBalanceAfterCharge, std::nullopt);
    EXPECT_EQ(built->JackpotResponseModel, nullptr);

    const json structure = Crafting::Structure(1, 2, 10, "C");
    // Without rGs the goods stay nullopt and do not become an empty list, and the build still
    // succeeds, since the structure in oPs is there.
    crafting.SetAnswer(Crafting::BUILD, {{"tBe", 3}, {"tSe", "C"}, {"oPs", structure}});
    const auto noGoods = Await(comms->Build(0));
    ASSERT_NE(noGoods, nullptr);
    EXPECT_EQ(noGoods->ReceivedGoods, std::nullopt);
    EXPECT_EQ(noGoods->TierState, CraftingTierState::Completed);

    // The first answer has no oPs, the second has the structure wrapped in an array. Neither gives
    // the single object the reader needs, so the build fails although the server reported success,
    // and the adapter gets two Success reports.
    for (const json& answer : {json{{"tBe", 3}, {"rGs", json::array()}},
                               json{{"tBe", 3}, {"oPs", json::array({structure})}}}) {
        SCOPED_TRACE(answer.dump());
        crafting.SetAnswer(Crafting::BUILD, answer);
        EXPECT_EQ(Await(comms->Build(0)), nullptr);
    }
    EXPECT_EQ(adapter.errors, (std::vector{Reported("buildObject", ResponseStatus::Success),
                                           Reported("buildObject", ResponseStatus::Success)}));
}

TEST_F(CraftingRestCommsTest, TheJackpotReaderTakesJatOrTheAnswerAndKnowsThreeExactCodes) {
    struct Case {
        const char* name;
        json answer;
        std::optional<JackpotState> state;
        int64_t coins;  // -1: an empty list
    };
    const json goods = json::array({Crafting::Coins(300)});
    // The rows place the same keys under jat or directly in the answer. A missing ste counts as
    // EligibleAtTierCompletion, but a code that is there and not known, "ea" in lower case
    // included, leaves the state unset. The goods and the plan state are read all the same.
    const std::vector<Case> cases{
        {"jat with EA",
         {{"jat", {{"gLt", goods}, {"pSe", "A"}, {"ste", "EA"}}}},
         JackpotState::EligibleAtTheAssignment,
         300},
        {"no jat", {{"gLt", goods}, {"pSe", "A"}, {"ste", "A"}}, JackpotState::Awarded, 300},
        {"no ste",
         {{"jat", {{"gLt", goods}, {"pSe", "A"}}}},
         JackpotState::EligibleAtTierCompletion,
         300},
        {"EC",
         {{"jat", {{"pSe", "A"}, {"ste", "EC"}}}},
         JackpotState::EligibleAtTierCompletion,
         -1},
        {"lower case", {{"jat", {{"gLt", goods}, {"pSe", "A"}, {"ste", "ea"}}}}, std::nullopt, 300},
        {"unknown code", {{"gLt", goods}, {"pSe", "A"}, {"ste", "X"}}, std::nullopt, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crafting.SetAnswer(Crafting::TIER_JACKPOT, c.answer);
        const auto jackpot = Await(comms->CollectTierJackpot());
        ASSERT_NE(jackpot, nullptr);
        EXPECT_EQ(jackpot->JackpotState, c.state);
        EXPECT_EQ(jackpot->PlanState, CraftingPlanState::Awarded);
        EXPECT_EQ(CoinsOf(jackpot->Jackpot), c.coins);
    }
    // A missing plan state is still a value: code 0.
    crafting.SetAnswer(Crafting::PLAN_JACKPOT, json::object());
    const auto bare = Await(comms->CollectPlanJackpot());
    ASSERT_NE(bare, nullptr);
    ASSERT_TRUE(bare->PlanState);
    EXPECT_EQ(static_cast<int>(*bare->PlanState), 0);
    EXPECT_TRUE(bare->Jackpot.Goods.empty());
}

// A plan answer without pId is still a success with a PlanId of 0, so a null result is kept for
// requests that failed.
TEST_F(CraftingRestCommsTest, ThePlanAndVillageAssetReadersTakeTheirKeys) {
    crafting.SetAnswer(Crafting::PLAN, json::object());
    const auto noPlanId = Await(comms->GetActivePlans());
    ASSERT_NE(noPlanId, nullptr);
    EXPECT_EQ(noPlanId->PlanId, 0);
    crafting.SetAnswer(Crafting::PLAN, {{"pId", 12}});
    EXPECT_EQ(Await(comms->GetActivePlans())->PlanId, 12);

#if GONDEL_DEV_TOOLS

    const auto assets = Await(comms->CheatGetVillageAssets(1));
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->VillageBundlePath, "crafting/village_1.tar.gz");
    EXPECT_EQ(assets->VillageTierImages, std::vector<std::string>{"crafting/tier_1.png"});
    EXPECT_EQ(assets->VillageNum, 1);
    EXPECT_EQ(assets->VillageName, "Village 1");
    // With an empty tBAs and no other keys the path and the name are unset and the image list is
    // empty; the record itself is still returned.
    crafting.SetAnswer(Crafting::VILLAGE_ASSETS, {{"tBAs", json::array()}});
    const auto none = Await(comms->CheatGetVillageAssets(2));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->VillageBundlePath, std::nullopt);
    EXPECT_TRUE(none->VillageTierImages.empty());
    EXPECT_EQ(none->VillageName, std::nullopt);
#endif
}

TEST(CraftingBalanceAfterCharge, TheCoinsOfCgsOrNoneAndACgsWithoutCoinsFails) {
    // Wraps an answer as a successful Response, which is all the static parser takes; no comms
    // object or server is involved.
    const auto reply = [](json answer) {
        return Response(ResponseStatus::Success, std::make_shared<const json>(std::move(answer)));
    };
    // The list holds two goods, and the balance is the quantity of the coins, 75, not the 3 of the
    // other good.
    EXPECT_EQ(CraftingRestComms::ParseBalanceAfterCharge(
                  reply({{"cGs", {Crafting::Coins(75), {{"gTe", "G"}, {"id", 2}, {"quy", 3}}}}})),
              75);
    EXPECT_EQ(CraftingRestComms::ParseBalanceAfterCharge(reply(json::object())), std::nullopt);
    EXPECT_EQ(CraftingRestComms::ParseBalanceAfterCharge(reply({{"cGs", 75}})), std::nullopt);
    // A cGs that is missing or no array means that there is no balance. A list without coins
    // throws instead, so the two cases cannot be mixed up by a caller.
    EXPECT_THROW(CraftingRestComms::ParseBalanceAfterCharge(
                     reply({{"cGs", {{{"gTe", "G"}, {"id", 2}, {"quy", 3}}}}})),
                 std::exception);
}

}  // namespace
