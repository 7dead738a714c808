/*
 * Checks the commands that the Gondel socket service registers by sending frames from a loopback
 * peer to a complete table scene. The fixture connects the service to the peer, and a test then
 * delivers a frame and looks at the record its event carried, at the log or at the state of a
 * table service. One table of codes, events and record types serves both the plain run and the run
 * with a second table scene. Frames that hold the Game queue need it released before the next one
 * can run. The race tests push progress over the same connection to a controller filled from a
 * fake race server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/messages/TableMatchFixture.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/services/IdleReporterService.h"
#include "cardgame/table/GameDataProvider.h"
#include "gondel/rules/match/GondelSocketCommunicationService.h"
#include "gondel/rules/messages/BattlePassEndGameCommand.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "gondel/rules/messages/EndMatchCommand.h"
#include "gondel/rules/messages/EndMatchCommandDTO.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelDrawCardCommandDTO.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelEndTurnCommandDTO.h"
#include "gondel/rules/messages/GondelFTUEStatusCommandDTO.h"
#include "gondel/rules/messages/GondelFtueStatusCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommandDTO.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/messages/StartMatchCommand.h"
#include "gondel/rules/messages/StartMatchCommandDTO.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "race/QuarloRaceController.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeTurnMessages.h"

#ifdef GONDEL_DEV_TOOLS
#include "cardgame/cheats/GetCardsCheatCommand.h"
#include "cardgame/cheats/InGameCheatGetCards.h"
#include "gondel/flow/cheats/GondelSetPhaseWinnerCheatCommand.h"
#include "gondel/flow/cheats/SetPhaseWinnerCheatCommandDTO.h"
#include "platform/socket/SimpleParam.h"
#include "support/fake_server/FakeCheatAnswers.h"
#endif

namespace {

using namespace std::chrono_literals;
using M = FakeTurnMessages;

// The table scene's services with the Gondel socket service (and the idle
// reporter) on the platform's socket, connected to the loopback peer: the
// commands are the ones the service registered.
class GondelTableSocketTest : public TableMatch {
protected:
    void SetUp() override {
        TableMatch::SetUp();
        if (HasFatalFailure())
            return;
        // The platform's socket takes the peer's one connection.
        connector.reset();
        socketPeer.AutoEcho("XX");
#ifdef GONDEL_DEV_TOOLS
        FakeCheatAnswers::Install(socketPeer);
#endif
        // The settings must name the peer's port before Connect is called below, or the service
        // would not reach the loopback peer.
        sockettest::UseSettings(sockettest::LoopbackSettings(socketPeer.Port()));
        provider = &MakeTable("Table services");
        const engine::Task<bool> connecting = provider->SocketCommunicationService->Connect();
        // Connecting needs the world to be pumped, so the test waits on the task this way instead
        // of blocking on it. The peer accepts its side only after the client reports success.
        ASSERT_TRUE(PumpUntil([&] { return connecting.Completed(); }, 10s));
        ASSERT_TRUE(connecting.Result());
        ASSERT_TRUE(socketPeer.AcceptOne(2s));
    }
    void TearDown() override {
        // The settings pointer is static and outlives the fixture, so it is cleared for whatever
        // test runs next.
        QuarloSocketSettings::Current = nullptr;
        TableMatch::TearDown();
    }

    // Adds the Gondel socket service and the idle reporter to a new services object and hands the
    // table references to them. A test may call it again to get a second table in the same world.
    ServiceProvider& MakeTable(const std::string& name) {
        return CreateTableServices(name, [](engine::GameObject& services, ServiceProvider& table) {
            table.SocketCommunicationService = engine::Ref<SocketCommunicationService>(
                &services.AddComponent<GondelSocketCommunicationService>());
            table.IdleReporterService =
                engine::Ref<IdleReporterService>(&services.AddComponent<IdleReporterService>());
        });
    }

    // The record type each Gondel code's event carried, after the frame.
    std::string RecordTypeAfter(DTOEvent& event, const std::string& frame) {
        // Recording starts before the frame is delivered, otherwise the event would pass unseen.
        auto recorder = Record(event);
        Deliver(frame);
        // Some commands, such as the end of a round, hold the Game queue. Without the release the
        // next row's frame would stay waiting.
        ReleaseGameQueue();
        // Any other number of records comes back as text such as "0 records" or "2 records". That
        // can never equal a type name, so the failed comparison also tells how often the command
        // ran.
        if (recorder->records.size() != 1)
            return std::to_string(recorder->records.size()) + " records";
        const DTO* record = recorder->records.back().get();
        // The record is held as a DTO, and typeid on the dereferenced object gives its actual
        // class, which tells a Gondel record from its base. Null is tested first because typeid
        // would throw on it.
        return record != nullptr ? typeid(*record).name() : "null";
    }

    // Stays on the table made in SetUp, even when a test creates a second one. The fixture does
    // not own it.
    ServiceProvider* provider = nullptr;
};

// Keeps a reference to the event, so the event has to outlive the row.
struct CodeRow {
    DTOEvent& event;
    std::string frame;
    std::string type;
};

// Several events belong to the general cardgame commands while the expected record is the Gondel
// one. A match therefore proves that the Gondel version was registered for that code, not just
// that some command answered.
std::vector<CodeRow> GondelCodes() {
    return {
        {StartGameCommand::StartGameReceivedFromServer(), M::Frame(M::StartGame{}),
         typeid(GondelStartGameCommandDTO).name()},
        {StartRoundCommand::OnCommandReceived(), M::Frame(M::StartRound{}),
         typeid(GondelStartRoundCommandDTO).name()},
        {StartTurnCommand::StartTurnReceivedFromServer(), M::Frame(M::StartTurn{}),
         typeid(GondelStartTurnCommandDTO).name()},
        {PlayCardCommand::OnPlayCardCommandReturned(), M::Frame(M::PlayCard{}),
         typeid(GondelPlayCardCommandDTO).name()},
        {GondelStartPhaseCommand::StartPhaseReceivedFromServer(), M::Frame(M::StartPhase{}),
         typeid(GondelStartPhaseCommandDTO).name()},
        {GondelDrawCardCommand::DrawCardReceivedFromServer(), M::Frame(M::DrawCard{}),
         typeid(GondelDrawCardCommandDTO).name()},
        {GondelEndTurnCommand::GondelEndTurnReceivedFromServer(), M::Frame(M::EndTurn{}),
         typeid(GondelEndTurnCommandDTO).name()},
        {EndRoundCommand::EndRoundReceivedFromServer(), M::Frame(M::EndRound{}),
         typeid(GondelEndRoundCommandDTO).name()},
        {ReconnectCommand::OnCommandReceived(), M::Frame(M::Reconnect{}),
         typeid(GondelReconnectCommandDTO).name()},
        {StartMatchCommand::StartMatchReceivedFromServer(),
         "F1{777," + M::PackedDocument(engine::Json::object()) + "}",
         typeid(StartMatchCommandDTO).name()},
        {EndMatchCommand::EndMatchReceivedFromServer(), M::Frame(M::EndMatch{}),
         typeid(EndMatchCommandDTO).name()},
        {GondelFtueStatusCommand::OnGondelFTUEStatusCommandArrived(), "FT{777,{1}}",
         typeid(GondelFTUEStatusCommandDTO).name()},
        {BattlePassEndGameCommand::OnCommandReceived(), "H5{1001,A,1,2,3,4,5,O,6,7}",
         typeid(BattlePassEndGameCommandDTO).name()},
    };
}

}  // namespace

TEST_F(GondelTableSocketTest, EachGondelCodeRunsTheGameCommand) {
    for (const CodeRow& row : GondelCodes()) {
        // The first two characters of a frame are its code, so a failure in the "FT{777,{1}}" row
        // is reported under "FT".
        SCOPED_TRACE(row.frame.substr(0, 2));
        EXPECT_EQ(RecordTypeAfter(row.event, row.frame), row.type);
    }
}

#ifdef GONDEL_DEV_TOOLS
// The peer sends the answer without any request from the client, so this covers the registration
// and reading of C6 and not the sending of the cheat.
TEST_F(GondelTableSocketTest, ThePhaseWinnerCheatAnswerRunsItsCommand) {
    EXPECT_EQ(RecordTypeAfter(
                  GondelSetPhaseWinnerCheatCommand::GondelSetPhaseWinnerCheatReceivedFromServer(),
                  "C6{777,0}"),
              typeid(SetPhaseWinnerCheatCommandDTO).name());
}
#else
// Without the development tools the cheat answers are not commands.
TEST_F(GondelTableSocketTest, CheatAnswersAreUnknown) {
    // The three codes each log this error, so it has to be announced before the first frame.
    ExpectErrors({"Unknown command for Code"});
    for (const std::string code : {"C1", "C5", "C6"}) {
        SCOPED_TRACE(code);
        Deliver(code + "{777,0}");
        // The code is part of the counted text, which keeps the count at one per round although
        // all three lines begin alike.
        EXPECT_EQ(CountLines("Unknown command for Code: " + code), 1u);
    }
}
#endif

TEST_F(GondelTableSocketTest, ASecondTableSceneRegistersNothing) {
    // A second table scene in the same world: no code is registered twice
    // ("Command already registered" would be an Error line failing the
    // test), and each message still runs its one command.
    MakeTable("Second table services");
    Step();
    EXPECT_EQ(CountLines("Command already registered"), 0u);
    // If the second scene had added another command for a code, its event would fire twice and the
    // row would read "2 records".
    for (const CodeRow& row : GondelCodes()) {
        SCOPED_TRACE(row.frame.substr(0, 2));
        EXPECT_EQ(RecordTypeAfter(row.event, row.frame), row.type);
    }
}

TEST_F(GondelTableSocketTest, ADrawResultStopsTheIdleReportersLog) {
    Deliver("GC{}");
    // Confirms that GC turned the logger on. Otherwise the check after the draw would pass without
    // proving anything.
    ASSERT_TRUE(provider->IdleReporterService->IsLoggerActive());
    Deliver(M::Frame(M::DrawCard{}));
    EXPECT_FALSE(provider->IdleReporterService->IsLoggerActive());
    // The draw frame was not sent through RecordTypeAfter, so the queue release that helper makes
    // is done here.
    ReleaseGameQueue();
}

// The race progress push on the table's live connection, with the race
// controller holding plans 1 and 2 from the race server.
class RaceProgressPushTest : public GondelTableSocketTest {
protected:
    // Not part of SetUp, because one test needs to push progress before the controller exists.
    void InitializeRace() {
        // The answer is set before the controller asks for its plans. Plan 2 is written out with
        // just an id and two dates, next to the first default plan.
        race.SetAnswer(FakeRaceServer::GET_PLANS,
                       {{"plns", engine::Json::array({FakeRaceServer::DefaultPlans()[0],
                                                      {{"racePlanId", 2},
                                                       {"lastEntryDateSec", 4102444800},
                                                       {"raceEndDateSec", 4102444800}}})}});
        QuarloRaceController::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, peer.BaseUrl(), nullptr);
        controller = QuarloRaceController::Instance();
        // Plans are fetched before their progress, and both must count as active, since a push for
        // a plan the controller does not hold is dropped.
        Await(controller->GetRacePlan());
        Await(controller->GetPlanProgress());
        ASSERT_EQ(controller->NumOfActivePlans(), 2);
    }
    // Call after InitializeRace and with plan 1 or 2: the looked-up plan is dereferenced directly.
    RaceModel& Race(int planId) { return controller->GetRacePlanModelByKey(planId)->RaceModel(); }
    // Writes each participant as name, progress, placement and avatar, with a star for the player.
    // {Ann,7,12,x,1,m} becomes "Ann:12:1:Avatar_m_7* ": the 7 and the m form the avatar, 12 is the
    // progress and 1 the placement.
    static std::string Names(const RaceModel& model) {
        std::string names;
        for (const RaceParticipantModel& p : model.RaceParticipants)
            names += p.Name + ":" + std::to_string(p.CurrentProgress) + ":" +
                     std::to_string(p.Placement) + ":" + p.AvatarData + (p.IsPlayer ? "*" : "") +
                     " ";
        return names;
    }

    FakeRaceServer race{server};
    // Null until InitializeRace has run.
    QuarloRaceController* controller = nullptr;
};

TEST_F(RaceProgressPushTest, QualifyingPlansUpdateStatusRaceIdAndParticipantsOnly) {
    InitializeRace();
    // Collects the plan ids as their models report an update. The push names plan 2 before plan 1,
    // so {2, 1} shows that plans are applied in the order sent, once each.
    std::vector<int> order;
    Race(1).OnModelUpdate.Add([&] { order.push_back(1); });
    Race(2).OnModelUpdate.Add([&] { order.push_back(2); });
    // These three values are not part of a push and are kept to show that applying one leaves them
    // alone.
    const int64_t end = Race(1).RaceEndTime;
    const int32_t threshold = Race(1).RaceVictoryThreshold;
    const std::size_t rewards = Race(1).RacePlacementRewards.size();
    // The first two entries have seven children and are applied. The third has six and the last is
    // plain text, so both are passed over; had the third been applied, plan 1 would show race 999
    // instead of 202.
    Deliver(
        "R4{{0,2,C,303,x,{{Ann,7,12,x,1,m},{Bob,3,9,x,2,f}},z},"
        "{0,1,I,202,x,{{Cid,4,5,x,3,f}},z},"
        "{0,1,E,999,x,{}},"
        "plain}");
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(Race(2).RaceStatus, RaceStatus::Completed);
    EXPECT_EQ(Race(2).RaceEventId, 303);
    EXPECT_EQ(Names(Race(2)), "Ann:12:1:Avatar_m_7* Bob:9:2:Avatar_f_3 ");
    EXPECT_EQ(Race(1).RaceStatus, RaceStatus::InProgress) << "a 6-child composite is ignored";
    EXPECT_EQ(Race(1).RaceEventId, 202);
    EXPECT_EQ(Names(Race(1)), "Cid:5:3:Avatar_f_4* ");
    EXPECT_EQ(Race(1).RaceEndTime, end);
    EXPECT_EQ(Race(1).RaceVictoryThreshold, threshold);
    EXPECT_EQ(Race(1).RacePlacementRewards.size(), rewards);
}

TEST_F(RaceProgressPushTest, WhatCannotBeAppliedIsDroppedAndTheRestStillIs) {
    // Before the controller exists: dropped, and the command manager goes on.
    Deliver("R4{{0,1,I,202,x,{{Ann,7,12,x,1,m}},z}}");
    EXPECT_EQ(CountLines("Race progress push for plan 1 dropped"), 1u);
    InitializeRace();
    // Each row has one fault: an unknown plan, a plan id or race id that is not a number, a
    // participant with five fields instead of six, or an avatar number in letters. The unknown
    // plan is dropped with its id, while the unreadable ones share a general line.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"{0,9,I,500,x,{},z}", "Race progress push for plan 9 dropped"},
        {"{0,one,I,500,x,{},z}", "Race progress push skipped a plan"},
        {"{0,1,I,5x0,x,{},z}", "Race progress push skipped a plan"},
        {"{0,1,I,500,x,{{Ann,7,12,x,1}},z}", "Race progress push skipped a plan"},
        {"{0,1,I,500,x,{{Ann,seven,12,x,1,m}},z}", "Race progress push skipped a plan"},
    };
    for (const auto& [plan, line] : rows) {
        SCOPED_TRACE(plan);
        // Four rows expect the same line, so the count is compared with its value before the push.
        // That value also gives plan 2 its new race id: with one earlier match it becomes 601.
        const std::size_t before = CountLines(line);
        Deliver("R4{" + plan + ",{0,2,I," + std::to_string(600 + static_cast<int>(before)) +
                ",x,{},z}}");
        EXPECT_EQ(CountLines(line), before + 1);
        // The rows with a bad participant carry a readable race id of 500, yet plan 1 keeps its
        // old one. A plan is thus skipped whole and not half applied.
        EXPECT_EQ(Race(1).RaceEventId, FakeRaceServer::DEFAULT_RACE_ID) << "left as it was";
        EXPECT_EQ(Race(2).RaceEventId, 600 + static_cast<int>(before)) << "the next plan applied";
        EXPECT_TRUE(Race(2).RaceParticipants.empty());
    }
    // Still running: a good push after all of them applies.
    Deliver("R4{{0,1,C,777,x,{},z}}");
    EXPECT_EQ(Race(1).RaceEventId, 777);
}

#ifdef GONDEL_DEV_TOOLS
TEST_F(GondelTableSocketTest, ACheatAnswerReachesItsCheatHandler) {
    auto answers = Record(GetCardsCheatCommand::GetCardsCheatReceivedFromServer());
    Deliver(M::Frame(M::EndRound{}));  // holds the Game queue, as a match does
    ParamList cards;
    cards.push_back(std::make_shared<SimpleParam>("R5|B7"));
    // Sends the cheat as a player would. The answer comes from the FakeCheatAnswers installed in
    // SetUp.
    std::make_shared<InGameCheatGetCards>(cards)->ProcessCheat();
    ASSERT_TRUE(PumpUntil([&] { return !answers->records.empty(); }, 10s));
    // The handler's release shows in the log because the end of the round was holding the queue.
    // This proves that the answer got past the command to its handler.
    ASSERT_TRUE(PumpUntil(
        [&] { return CountLines("releasing queue: Game by: OnGetCardsCheatResponse") == 1; }, 10s));
}
#endif

TEST_F(GondelTableSocketTest, TheTableSetsTheQuitLineOfTheMatchDataLog) {
    // The nav bar calls the hook once per accepted quit with its record.
    const InitNavBarGameStep::QuitLogHook& hook = InitNavBarGameStep::QuitMatchDataLog();
    ASSERT_TRUE(hook);
    // The hook gets a bare record without any match data and still has to write its line.
    GameDataProvider record(nullptr, nullptr, nullptr, nullptr);
    hook(&record);
    EXPECT_EQ(CountLines("Quit Game Clicked"), 1u);
    // Matches the same single line again, this time with the prefix the hook puts in front of the
    // message.
    EXPECT_EQ(CountLines("(Game: )Quit Game Clicked"), 1u);
}
