/*
 * Plays server messages into a round and checks what comes out of it: data kept by the provider,
 * turns started, requests sent to the server, error reports and log lines. A test first sets up
 * the steps, either through StartRound or through BuildSteps followed by StartSteps, then delivers
 * message strings and steps frames so that pending tasks can move on. Counters and logs grow
 * through a whole test, so later checks compare with running totals or with a count taken
 * beforehand. Errors that a test provokes are announced with ExpectErrors before the message that
 * causes them. The closing tests cover a round loaded from data files and the placing of the
 * momentum view.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RoundFixture.h"
#include "cardgame/records/EndRoundCommandDTO.h"
#include "cardgame/table/MomentumFlow.h"
#include "engine/core/Destroy.h"

namespace {

using namespace std::chrono_literals;

class RoundTest : public RoundFixture {};

TEST_F(RoundTest, LaterRoundStartsRenewTheHandlersWithoutDoublingThem) {
    StartRound();
    // The second number is the round: "G2{777,2,1}" is recorded as "G2 2". The first round is
    // listed as "provider" because the round takes it from the provider rather than from a later
    // "G2".
    DeliverAll({"G2{777,2,1}", "G2{777,3,0}"});
    StepFrames(2);
    EXPECT_EQ(round->roundStarts, (std::vector<std::string>{"provider", "G2 2", "G2 3"}));
    ASSERT_NE(provider->RoundData(), nullptr);
    EXPECT_EQ(provider->RoundData()->RoundNumber, 3);
    EXPECT_EQ(Sent("Game:StartRound roundNumber=2"), 1u);
    EXPECT_EQ(Sent("Game:StartRound roundNumber=3"), 1u);

    // One handler each: one turn, one end of round, one reminder report.
    ExpectErrors({"wrong player is playing"});
    // The reminder comes first on purpose. With nobody in turn yet it counts as wrong and sends
    // one request; after the client's turn had begun it would be right and send none.
    DeliverAll({kReminder, kBattlePass, kClientTurn});
    StepFrames(2);
    EXPECT_EQ(turn->turnsStarted, 1);
    EXPECT_EQ(Sent("Game:RequiredGC"), 1u);
    EXPECT_EQ(wrongTurnsRaised, 1);
    EXPECT_EQ(round->battlePassRecords.size(), 1u);
    Deliver(kEndOfRound);
    StepFrames(2);
    EXPECT_EQ(round->endRoundsArrived, 1);
}

TEST_F(RoundTest, InventoryRecordsAreKeptFromTheInitialisationOn) {
    // The steps are built but not started, so the record below arrives when only the
    // initialisation has run.
    BuildSteps();
    Deliver(kInventory);
    ASSERT_NE(provider->InGameInventoryData(), nullptr) << "kept before the round starts";
    // Kept for the comparison at the end, which shows that a later "GJ" replaces the stored record
    // instead of leaving the early one in place.
    const auto first = provider->InGameInventoryData();
    steps = stepsDirector->StartSteps();
    Deliver(kRoundOne);
    StepFrames(2);
    Deliver("GJ{777,1001,[(\"gTe\": \"PP\"~ \"id\": 0~ \"quy\": 5)]}");
    ASSERT_NE(provider->InGameInventoryData(), nullptr);
    EXPECT_NE(provider->InGameInventoryData(), first);
}

// One value of the digit setting and its expected reading. A setting of nullopt differs from an
// empty text, digits is the list the round should end up with, and warns tells whether reading it
// logs one warning.
struct FilterCase {
    const char* name;
    std::optional<std::string> setting;
    std::vector<int64_t> digits;
    bool warns;
};

TEST_F(RoundTest, WrongTurnRemindersReportOnlyForListedLastDigitsAndAlwaysReachAnalytics) {
    // The signed-in user is 1001: its last digit is 1.
    const std::vector<FilterCase> silent = {
        {"absent", std::nullopt, {}, false},
        {"empty", "", {}, false},
        {"without userIdDigits", R"({"other": [1]})", {}, false},
        {"not an array", R"({"userIdDigits": 1})", {}, false},
        {"an empty array", R"({"userIdDigits": []})", {}, false},
        {"not JSON", "1,3", {}, true},
        {"not an object", "[1, 3]", {}, true},
        {"texts", R"({"userIdDigits": ["1", "3"]})", {}, true},
        {"a fraction", R"({"userIdDigits": [1.5, 3]})", {}, true},
        {"other digits", R"({"userIdDigits": [3, 7]})", {3, 7}, false},
    };
    ExpectErrors({"wrong player is playing"});
    StartRound();
    // Runs on across the cases, because the sent requests and raised events are not reset between
    // them.
    std::size_t reminders = 0;
    for (const FilterCase& c : silent) {
        SCOPED_TRACE(c.name);
        SetFilter(c.setting);
        const std::size_t warnings = CountLines("TurnReminderLastDigitFilter");
        // InitStep reads the setting, so the filter has to be set before it. It runs again for
        // each case on the same round, and the totals below still rise by one per reminder, so
        // repeating it adds no second handler.
        round->InitStep(provider.get());
        EXPECT_EQ(round->PermittedUserIDsLastDigits(), c.digits);
        EXPECT_EQ(CountLines("TurnReminderLastDigitFilter") - warnings, c.warns ? 1u : 0u);
        // Nobody plays before the first "G3": the reminder is wrong.
        Deliver(kReminder);
        ++reminders;
        EXPECT_EQ(Sent("Game:RequiredGC"), reminders);
        EXPECT_EQ(wrongTurnsRaised, static_cast<int>(reminders));
    }

    // The list now holds 1, the last digit of user 1001, so wrong reminders are reported as well
    // as counted.
    SetFilter(R"({"userIdDigits": [3, 1]})");
    round->InitStep(provider.get());
    EXPECT_EQ(round->PermittedUserIDsLastDigits(), (std::vector<int64_t>{3, 1}));
    DeliverAll({kReminder, kReminder});
    // Reports arrive some time after the reminder. Waiting for two of them first also makes it
    // valid to read the first request by index below.
    AwaitReports(2);
    EXPECT_EQ(ReportTitles(), (std::vector<std::string>{"Wrong Player Turn", "Wrong Player Turn"}))
        << "none for the silent settings, one per wrong reminder";
    const engine::Json body = engine::Json::parse(restPeer.Requests("/saveLog")[0].body);
    EXPECT_EQ(body["msg"], "Detected incorrect player turn command");
    EXPECT_EQ(body["den"], "");
    // The ten silent cases sent one request each, so the total is 12 here and 13 after the
    // opponent's turn. The filter limits the reports, not these requests.
    EXPECT_EQ(Sent("Game:RequiredGC"), reminders + 2);
    EXPECT_EQ(wrongTurnsRaised, static_cast<int>(reminders + 2));
    EXPECT_EQ(CountLines("Turn Reminder Received and wrong player is playing"), reminders + 2);

    // The client in turn: a reminder is right and reports nothing.
    Deliver(kClientTurn);
    StepFrames(2);
    ASSERT_NE(turn->CurrentPlayingPlayer(), nullptr);
    Deliver(kReminder);
    EXPECT_EQ(CountLines("Turn Reminder Received and the correct player is playing"), 1u);
    EXPECT_EQ(Sent("Game:RequiredGC"), reminders + 2);
    // The opponent in turn: wrong again.
    Deliver(kOpponentTurn);
    StepFrames(2);
    Deliver(kReminder);
    AwaitReports(3);
    EXPECT_EQ(Sent("Game:RequiredGC"), reminders + 3);
}

// A record handed to the end of a round and the delay it should cause. The record may be null or
// of another type, and both fall back to the shortest wait.
struct WaitCase {
    const char* name;
    std::shared_ptr<DTO> record;
    int64_t milliseconds;
};

TEST_F(RoundTest, TheEndOfARoundWaitsTheRecordsStartTimeAndAtLeastHalfASecond) {
    BuildSteps();
    const std::vector<WaitCase> cases = {
        {"zero", std::make_shared<EndRoundCommandDTO>(777, 0), 500},
        {"negative", std::make_shared<EndRoundCommandDTO>(777, -4), 500},
        {"three", std::make_shared<EndRoundCommandDTO>(777, 3), 3000},
        {"another record", std::make_shared<OtherRecord>(), 500},
        {"none", nullptr, 500},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The start time is in seconds and the delay in milliseconds, with 500 as the lower bound:
        // 3 gives 3000, while 0 and -4 give 500.
        engine::Task<void> ending = endRound->StartEndRound(c.record, viewDirector);
        const std::string delay = "Delay " + std::to_string(c.milliseconds);
        // The delay is found by its task name, such as "Delay 3000". Timing starts only once that
        // task is running, so whatever happens before it does not shift the checks below.
        ASSERT_TRUE(StepUntil([&] { return !Running(delay).empty(); }, engine::Seconds(2)));
        EXPECT_EQ(Running(delay), std::vector<TaskType>{TaskType::Delay});
        // For a record of another type, or none, the cast gives null. Those cases come after
        // "three", so they also show that the earlier record does not linger in the provider.
        EXPECT_EQ(provider->EndRoundData(),
                  std::dynamic_pointer_cast<EndRoundCommandDTO>(c.record));
        // Stops two frames short of the delay and then steps three, so the end has to fall within
        // that narrow window: neither early nor noticeably late.
        StepFor(engine::Milliseconds(c.milliseconds) - 2 * kFrame);
        EXPECT_FALSE(ending.Completed());
        StepFrames(3);
        EXPECT_TRUE(ending.Completed());
    }
    // 2147483647 seconds times 1000 does not fit in 32 bits, so the product has to be formed in
    // 64.
    EXPECT_EQ(EndRound::NextRoundDelayMilliseconds(2147483647), 2147483647000LL)
        << "a huge start time waits long rather than wrapping round";
}

TEST_F(RoundTest, TheEndOfTheGameOpensTheGateAndLaterRoundMessagesFindNoHandler) {
    StartRound();
    Deliver(kClientTurn);
    StepFrames(2);
    ASSERT_TRUE(Turn::IsPlaying());
    // The steps stay pending for as long as the round's gate is closed, which is what makes their
    // completion further down meaningful.
    ASSERT_FALSE(steps.Completed());
    Deliver(kEndOfGame);
    // Checked before any frame is stepped: the gate opens while the message is being delivered.
    // The steps waiting on it need frames to finish.
    EXPECT_TRUE(round->IsReleased());
    ASSERT_NE(provider->EndGameData(), nullptr);
    StepFrames(2);
    EXPECT_TRUE(steps.Completed()) << "the round's start ended, and with it the steps";
    EXPECT_EQ(GameQueueTimeline().back(), "release EndGameReceived");

    DeliverAll({kClientTurn, kInventory, kBattlePass});
    // No handler is left to release the queue after the turn message, so the test does it by hand
    // to let the end of round through, and once more after that.
    ReleaseGameQueue();
    Deliver(kEndOfRound);
    ReleaseGameQueue();
    StepFrames(2);
    // Still the one turn from before the end of the game.
    EXPECT_EQ(turn->turnsStarted, 1);
    EXPECT_EQ(round->endRoundsArrived, 0);
    EXPECT_TRUE(round->battlePassRecords.empty());
}

TEST_F(RoundTest, TheBattlePassSeamReachesTheRoundOnlyWhileItsHandlersAreSubscribed) {
    BuildSteps();
    Deliver(kBattlePass);
    steps = stepsDirector->StartSteps();
    Deliver(kRoundOne);
    StepFrames(2);
    // The record delivered before the start is not replayed once the handlers are subscribed; only
    // the next one counts.
    EXPECT_TRUE(round->battlePassRecords.empty()) << "not before the round starts";
    Deliver(kBattlePass);
    EXPECT_EQ(round->battlePassRecords.size(), 1u);
    Deliver(kEndOfGame);
    Deliver(kBattlePass);
    EXPECT_EQ(round->battlePassRecords.size(), 1u);
}

TEST_F(RoundTest, DestroyingTheRoundOpensItsGateAndRemovesItsHandlers) {
    StartRound();
    Deliver(kClientTurn);
    StepFrames(2);
    // The gate opens and the turn is cleared within this call, before a frame runs. Without the
    // open gate, the steps waiting for the round would never complete.
    round->DestroyImmediate(std::any());
    EXPECT_TRUE(round->IsReleased());
    EXPECT_EQ(turn->CurrentPlayingPlayer(), nullptr) << "the turn was destroyed";
    StepFrames(2);
    EXPECT_TRUE(steps.Completed());

    // What the round would still have taken: the later messages of a match
    // whose round is gone.
    ForgetTheMatch();
    DeliverAll({kReminder, kInventory, kBattlePass, "G2{777,2,1}"});
    ReleaseGameQueue();
    Deliver(kClientTurn);
    ReleaseGameQueue();
    StepFrames(2);
    EXPECT_EQ(wrongTurnsRaised, 0);
    EXPECT_EQ(turn->turnsStarted, 1);
    // The single entry is the first round from StartRound; the "G2" for round 2 added nothing.
    EXPECT_EQ(round->roundStarts.size(), 1u);
    EXPECT_TRUE(round->battlePassRecords.empty());

    // The engine's destruction of the component goes the same way.
    ReleasingRound& second = round->GameObject().AddComponent<ReleasingRound>();
    // This component is added by code, so its turn is wired by hand, before InitStep and StartStep
    // use it.
    second._turn = engine::Ref<Turn>(turn);
    second.InitStep(provider.get());
    engine::Task<void> running = second.StartStep(provider.get());
    StepFrames(2);
    // It must still be waiting here, otherwise its completion after the destruction would prove
    // nothing.
    ASSERT_FALSE(running.Completed());
    // From here on the checks read only the task and the fixture's counters, not the destroyed
    // component.
    engine::Destroy(&second);
    StepFrames(2);
    ForgetTheMatch();
    DeliverAll({kReminder, "G2{777,3,1}"});
    ReleaseGameQueue();
    EXPECT_EQ(wrongTurnsRaised, 0);
    EXPECT_TRUE(running.Completed());
}

TEST_F(RoundTest, AWholeRoundRunsEachMessageAtItsReleasePointWithoutALockTimeOut) {
    BuildSteps();
    steps = stepsDirector->StartSteps();
    // All six messages are handed over before a frame runs. Each one locks the queue until its own
    // handler releases it, so the timeline has to show strict lock and release pairs in the order
    // of delivery.
    DeliverAll({kRoundOne, kClientTurn, kEndOfRound, "G2{777,2,1}", kOpponentTurn, kEndOfGame});
    // The limit leaves room for the end of round, whose start time of 3 stands for a wait of three
    // seconds.
    ASSERT_TRUE(StepUntil([&] { return steps.Completed(); }, engine::Seconds(10)));
    EXPECT_EQ(GameQueueTimeline(),
              (std::vector<std::string>{
                  "lock G2", "release StartRound", "lock G3", "release EvaluateTurn", "lock G4",
                  "release EndRound", "lock G2", "release StartRound", "lock G3",
                  "release EvaluateTurn", "lock G5", "release EndGameReceived"}));
    EXPECT_EQ(round->roundStarts, (std::vector<std::string>{"provider", "G2 2"}));
    EXPECT_EQ(Sent("Game:StartRound roundNumber=2"), 1u);
    EXPECT_EQ(turn->turnsStarted, 2);
    ASSERT_NE(provider->EndRoundData(), nullptr);
    EXPECT_EQ(provider->EndRoundData()->StartRoundTime, 3);
    ASSERT_NE(provider->EndGameData(), nullptr);
    EXPECT_TRUE(turn->IsFirstTurnPending());

    // The lock time-out would file its report through the HTTP peer.
    StepFor(engine::Seconds(6));
    // Pushes out anything still under way, so that an empty list of reports means none was sent.
    FlushClient();
    EXPECT_FALSE(Logs().Contains("Lock release timer executed"));
    EXPECT_TRUE(ReportTitles().empty());
}

// The round authored as data (tests/fixtures/cardgame/round): its turn and
// end of round are the template's sibling components.
TEST_F(RoundTest, TheRoundAuthoredAsDataFindsItsTurnAndEndOfRound) {
    // Taken before the catalogue is loaded, so the comparison at the end covers loading and
    // instantiating alike.
    const std::size_t warnings = Logs().Count(engine::LogType::Warning);
    engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" / "fixtures" /
                                   "cardgame" / "round" / "catalog.json");
    engine::GameObject* object = engine::Instantiate("CardgameFixture/Round", nullptr);
    ASSERT_NE(object, nullptr);
    auto* authored = object->GetComponent<Round>();
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->_turn.Get(), object->GetComponent<Turn>());
    EXPECT_EQ(authored->_endRound.Get(), object->GetComponent<EndRound>());
    // The two comparisons above would also hold if both sides were null, so the references are
    // checked on their own.
    EXPECT_NE(authored->_turn.Get(), nullptr);
    EXPECT_NE(authored->_endRound.Get(), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), warnings);
}

class MomentumTest : public RoundFixture {};

// The game's flow as far as the view goes: it creates the view.
class ViewOnlyMomentumFlow : public MomentumFlow {
public:
    // Returns the base class's creation task itself, so finishing it means the view's creation has
    // ended. The arguments go unused, which is why the test can pass a null transform and an empty
    // context.
    engine::Task<void> StartMomentumFlow(engine::Transform*, IPlayer*, const std::any&,
                                         bool) override {
        return CreateInGameViewFromKeyedAssets();
    }
    void UpdateMomentumData(std::shared_ptr<DTO>) override {}
};

TEST_F(MomentumTest, TheViewGoesFirstUnderTheFrontCanvasOrAnUnloadedTemplateKeepsNone) {
    engine::Assets::Register<engine::Template>(
        "MomentumTest/View", std::make_shared<engine::Template>("MomentumTest/View", [] {
            return engine::GameObject::CreateDetached("MomentumView", true);
        }));
    engine::Transform* front = CameraService::CurrentCanvasTransform(RenderModeType::Front);
    ASSERT_NE(front, nullptr);
    // Gives the front canvas a child beforehand. Without it, first and last place would be the
    // same and the order could not be checked.
    engine::GameObject::Create("Existing", front, true);

    auto& missing = engine::GameObject::Create("Missing")->AddComponent<ViewOnlyMomentumFlow>();
    // No template is registered under this key. The task must still complete, log one error and
    // leave the view null.
    missing._inGameMomentumReference = engine::AssetRef<engine::Template>("MomentumTest/Nothing");
    ExpectErrors({"Momentum in game object did not load"});
    Finish(missing.StartMomentumFlow(nullptr, Client(), std::any(), false));
    EXPECT_EQ(missing.MomentumInGameView(), nullptr);
    EXPECT_EQ(CountLines("Momentum in game object did not load"), 1u);

    auto& flow = engine::GameObject::Create("Flow")->AddComponent<ViewOnlyMomentumFlow>();
    flow._inGameMomentumReference = engine::AssetRef<engine::Template>("MomentumTest/View");
    Finish(flow.StartMomentumFlow(nullptr, Client(), std::any(), false));
    engine::GameObject* view = flow.MomentumInGameView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Transform().Parent(), front);
    // Exactly two children, the view and "Existing", so the flow with the missing template added
    // nothing to the canvas. The assertion also guards the indexed reads below.
    ASSERT_EQ(front->ChildCount(), 2);
    EXPECT_EQ(front->GetChild(0), &view->Transform()) << "first among its siblings";
    EXPECT_EQ(front->GetChild(1)->GameObject().Name(), "Existing");
}

}  // namespace
