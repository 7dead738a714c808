// The match cheats of development builds, over the loopback peer's cheat
// answers (support/fake_server/FakeCheatAnswers).
#include <gtest/gtest.h>

#ifdef GONDEL_DEV_TOOLS

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cheats/ChangeColorCheatCommand.h"
#include "cardgame/cheats/ChangeColorCheatCommandDTO.h"
#include "cardgame/cheats/EndRoundCheatCommand.h"
#include "cardgame/cheats/EndRoundCheatCommandDTO.h"
#include "cardgame/cheats/EndRoundInGameCheat.h"
#include "cardgame/cheats/GetCardsCheatCommand.h"
#include "cardgame/cheats/GetCardsCheatCommandDTO.h"
#include "cardgame/cheats/InGameCheatChangeColor.h"
#include "cardgame/cheats/InGameCheatGetCards.h"
#include "cardgame/cheats/InGameCheatSetHand.h"
#include "cardgame/cheats/SetHandCheatCommand.h"
#include "cardgame/cheats/SetHandCheatCommandDTO.h"
#include "cardgame/messages/TableMatchFixture.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/table/EndRoundType.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SimpleParam.h"
#include "support/TableSocketLink.h"
#include "support/fake_server/FakeCheatAnswers.h"

namespace {

using namespace std::chrono_literals;

// Keeps the order of the texts, which becomes the order of the fields on the wire: "R5|B7" and "1"
// go out as C3{R5|B7,1}.
ParamList Params(const std::vector<std::string>& values) {
    ParamList params;
    for (const auto& value : values)
        params.push_back(std::make_shared<SimpleParam>(value));
    return params;
}

// The table's socket service on the platform's socket, connected to the
// peer, which answers the cheats; the game's answer commands registered as
// the game's socket service registers them.
class MatchCheatsTest : public TableMatch {
protected:
    // The order matters: the peer is freed and taught its answers, the settings are pointed at its
    // port, and only then is the service created and connected. The answer commands are registered
    // last, before a test sends anything.
    void SetUp() override {
        TableMatch::SetUp();
        if (HasFatalFailure())
            return;
        // The platform's socket takes the peer's one connection.
        connector.reset();
        socketPeer.AutoEcho("XX");
        FakeCheatAnswers::Install(socketPeer);
        sockettest::UseSettings(sockettest::LoopbackSettings(socketPeer.Port()));
        provider = &CreateTableServices(
            "Table services", [this](engine::GameObject& services, ServiceProvider& table) {
                // The fixture keeps a plain pointer to the component for connecting; the services
                // object owns it, and the table's provider gets a reference to the same one.
                socket = &services.AddComponent<SocketCommunicationService>();
                table.SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
            });
        ASSERT_TRUE(table_socket::ConnectToPeer(
            *socket, socketPeer, [this](const auto& done) { return PumpUntil(done, 10s); }));
        Register<ChangeColorCheatCommand>("C1");
        Register<GetCardsCheatCommand>("C2");
        Register<SetHandCheatCommand>("C3");
        Register<EndRoundCheatCommand>("C5");
        // Not a cheat: the tests use the end of a round to lock the Game queue and to see when it
        // is released.
        Register<EndRoundCommand>("G4");
        ends = EndRoundCommand::EndRoundReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++roundEnds; });
    }
    void TearDown() override {
        // The current settings are global, so they are cleared here to keep this peer's port from
        // reaching a later test.
        QuarloSocketSettings::Current = nullptr;
        TableMatch::TearDown();
    }

    // The frames of the peer that start with code, in arrival order.
    std::vector<std::string> FramesOf(const std::string& code) {
        // Matches by prefix and returns copies, so "C1" finds both C1{R} and C1{B}, and a result
        // already taken does not change when more frames arrive.
        std::vector<std::string> found;
        for (const auto& frame : socketPeer.Frames())
            if (frame.payload.starts_with(code))
                found.push_back(frame.payload);
        return found;
    }
    // Steps until the event carried n records.
    void AwaitRecords(const Recorder& recorder, std::size_t n) {
        ASSERT_TRUE(PumpUntil([&] { return recorder.records.size() >= n; }, 10s))
            << "answers: " << recorder.records.size();
    }
    // Locks the Game queue with one end of a round and queues a second one
    // behind it: the second runs once something releases the queue.
    void LockTheGameQueue() {
        // The count must be 0 before the call. A value of 1 afterwards proves that the second
        // message is held back; a later 2 then means the queue was released.
        DeliverAll({"G4{777,0}", "G4{777,1}"});
        ASSERT_EQ(roundEnds, 1);
    }

    // The 812 is the game id carried by the cheat answers, not the 777 of the round messages, so a
    // match shows that the request was built from the answer.
    std::string ReconnectFrame() const {
        return "G8{812," + std::to_string(kUserId) + "," +
               QuarloRestClient::LoginToken().value_or("") + "}";
    }

    ServiceProvider* provider = nullptr;
    SocketCommunicationService* socket = nullptr;
    int roundEnds = 0;
    engine::ScopedSubscription ends;
};

}  // namespace

TEST_F(MatchCheatsTest, AHandAnswerReleasesTheGameQueueAndAsksForTheMatchAgain) {
    ASSERT_FALSE(QuarloRestClient::LoginToken().value_or("").empty());
    struct Row {
        std::shared_ptr<InGameCheat> cheat;
        // A reference to the command's static event, so recording through the row listens to the
        // very event the answer raises.
        DTOEvent& event;
        std::string request;
        std::string answer;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {std::make_shared<InGameCheatChangeColor>(Params({"R"})),
         ChangeColorCheatCommand::ChangeColorCheatReceivedFromServer(), "C1{R}", "812 0",
         "OnChangeColorCheatResponse"},
        {std::make_shared<InGameCheatGetCards>(Params({"R5|B7"})),
         GetCardsCheatCommand::GetCardsCheatReceivedFromServer(), "C2{R5|B7}", "812 R5|B7|G2 0",
         "OnGetCardsCheatResponse"},
        {std::make_shared<InGameCheatSetHand>(Params({"R5|B7", "1"})),
         SetHandCheatCommand::SetHandCheatReceivedFromServer(), "C3{R5|B7,1}", "812 R5|B7 0",
         "OnSetHandCheatResponse"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request);
        // The counter runs on over the rows, while the lock helper expects to count from 0.
        roundEnds = 0;
        LockTheGameQueue();
        // The peer keeps the frames of earlier rows, so the row waits for more G8 frames than
        // there were before its own cheat.
        const std::size_t reconnects = FramesOf("G8").size();
        // Recording starts before the cheat is sent, so that the answer cannot arrive unheard.
        auto answers = Record(row.event);
        row.cheat->ProcessCheat();
        AwaitRecords(*answers, 1);
        EXPECT_EQ(FramesOf(row.request.substr(0, 2)).back(), row.request);
        std::string answer;
        // The record is asked for as each of the three types, and the text comes from the one that
        // fits. The colour answer gives "812 0"; the other two put the hand between game id and
        // status.
        if (auto r = answers->Last<ChangeColorCheatCommandDTO>())
            answer = std::to_string(r->GameId) + " " + std::to_string(r->Status);
        if (auto r = answers->Last<GetCardsCheatCommandDTO>())
            answer =
                std::to_string(r->GameId) + " " + r->UpdatedHand + " " + std::to_string(r->Status);
        if (auto r = answers->Last<SetHandCheatCommandDTO>())
            answer = std::to_string(r->GameId) + " " + r->NewHand + " " + std::to_string(r->Status);
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(roundEnds, 2) << "the queued end of round ran: the Game queue was released";
        EXPECT_EQ(CountLines("releasing queue: Game by: " + row.reason), 1u);
        ASSERT_TRUE(PumpUntil([&] { return FramesOf("G8").size() > reconnects; }, 10s));
        EXPECT_EQ(FramesOf("G8").back(), ReconnectFrame());
        // The queued end of round has run by now; the queue is freed so that the next row can take
        // its own lock.
        ReleaseGameQueue();
    }
}

TEST_F(MatchCheatsTest, AnEndRoundAnswerReleasesTheGameQueueAndSendsNothing) {
    LockTheGameQueue();
    auto answers = Record(EndRoundCheatCommand::EndRoundCheatReceivedFromServer());
    // The cheat takes the end type as a number in text form. WinGame travels as 3, hence C5{3}
    // below.
    std::make_shared<EndRoundInGameCheat>(
        Params({std::to_string(static_cast<int32_t>(EndRoundType::WinGame))}))
        ->ProcessCheat();
    AwaitRecords(*answers, 1);
    EXPECT_EQ(FramesOf("C5"), std::vector<std::string>({"C5{3}"}));
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(answers->Last<EndRoundCheatCommandDTO>(), nullptr);
    EXPECT_EQ(answers->Last<EndRoundCheatCommandDTO>()->Status, 0);
    EXPECT_EQ(roundEnds, 2);
    EXPECT_EQ(CountLines("releasing queue: Game by: OnRoundCheatResponse"), 1u);
    // A round trip later still no reconnect request.
    DeliverAll({});
    EXPECT_TRUE(FramesOf("G8").empty());
    ReleaseGameQueue();
}

TEST_F(MatchCheatsTest, TheFirstAnswerEndsEverySenderOfItsCode) {
    auto answers = Record(ChangeColorCheatCommand::ChangeColorCheatReceivedFromServer());
    std::make_shared<InGameCheatChangeColor>(Params({"R"}))->ProcessCheat();
    // Both cheats are sent before any answer is awaited, so two senders are listening when the
    // first answer comes.
    std::make_shared<InGameCheatChangeColor>(Params({"B"}))->ProcessCheat();
    // Both answers arrive; the first one ends both senders.
    AwaitRecords(*answers, 2);
    DeliverAll({});
    EXPECT_EQ(FramesOf("C1"), std::vector<std::string>({"C1{R}", "C1{B}"}));
    // The reconnect requests cross the loopback socket after the answers.
    ASSERT_TRUE(PumpUntil([&] { return FramesOf("G8").size() >= 2; }, 10s));
    // Two senders and two answers give two requests, not four: the first answer makes each sender
    // ask once, and the second finds nobody listening.
    EXPECT_EQ(FramesOf("G8"), std::vector<std::string>({ReconnectFrame(), ReconnectFrame()}));
    EXPECT_EQ(CountLines("releasing queue: Game by: OnChangeColorCheatResponse"), 2u);
}

TEST_F(MatchCheatsTest, AnAnswerTooShortRaisesNothingAndTheSenderWaitsForTheNext) {
    ExpectErrors({"Corrupt command Arrived"});
    // Replaces the peer's usual answer by one with two fields; the complete one delivered further
    // down has a third, the hand.
    socketPeer.OnCode("C2",
                      [](const std::string&) { return std::vector<std::string>{"C2{812,0}"}; });
    auto answers = Record(GetCardsCheatCommand::GetCardsCheatReceivedFromServer());
    std::make_shared<InGameCheatGetCards>(Params({"R5"}))->ProcessCheat();
    ASSERT_TRUE(PumpUntil([&] { return CountLines("Corrupt command Arrived") == 1; }, 10s));
    DeliverAll({});
    EXPECT_TRUE(answers->records.empty());
    EXPECT_TRUE(FramesOf("G8").empty());

    // Still subscribed: the next answer of the code ends it.
    Deliver("C2{812,0,R5|G2}");
    // The short answer left no record, so the complete one is the first and only entry.
    ASSERT_EQ(answers->records.size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return FramesOf("G8").size() == 1; }, 10s));
    EXPECT_EQ(FramesOf("G8")[0], ReconnectFrame());
}

TEST_F(MatchCheatsTest, WithoutAnAvailableDebugPanelNothingIsSent) {
    device.SetDebugPanelAvailable(false);
    // The refusal must leave a warning and must also end the sender, which the late C3 answer at
    // the end of the test checks.
    std::make_shared<InGameCheatSetHand>(Params({"R5|B7", "1"}))->ProcessCheat();
    EXPECT_EQ(CountLines("Cheat C3 not sent: the debug panel is not available"), 1u);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);

    // The next cheat of an available panel is the first that reaches the peer.
    device.SetDebugPanelAvailable(true);
    auto answers = Record(EndRoundCheatCommand::EndRoundCheatReceivedFromServer());
    std::make_shared<EndRoundInGameCheat>(Params({"1"}))->ProcessCheat();
    AwaitRecords(*answers, 1);
    std::vector<std::string> cheats;
    // Collects every cheat frame, whatever its code, so a C3 that was merely delayed would appear
    // before the C5 and break the comparison.
    for (const auto& frame : socketPeer.Frames())
        if (frame.payload.starts_with("C"))
            cheats.push_back(frame.payload);
    EXPECT_EQ(cheats, std::vector<std::string>({"C5{1}"}));
    // The C3 answer that never came leaves no sender behind: a late one
    // reaches nobody.
    Deliver("C3{812,0,R5|B7}");
    // A sender still waiting for C3 would have answered the late message with a G8 request, as the
    // hand cheat does in the first test.
    EXPECT_TRUE(FramesOf("G8").empty());
}

#endif  // GONDEL_DEV_TOOLS
