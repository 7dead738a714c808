// The game's match cheats and the test round of development builds, through
// the Gondel table's socket service on the platform's socket, against the
// loopback peer and its cheat answers (support/fake_server/FakeCheatAnswers).
#include <gtest/gtest.h>

#ifdef GONDEL_DEV_TOOLS

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cardgame/cheats/EndRoundCheatCommandDTO.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/TableMatchFixture.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/table/EndRoundType.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "gondel/flow/cheats/CheatSelectedColor.h"
#include "gondel/flow/cheats/GondelCheatsPopup.h"
#include "gondel/flow/cheats/GondelGeneralCheatsView.h"
#include "gondel/flow/cheats/GondelSetPhaseWinnerCheatCommand.h"
#include "gondel/flow/cheats/InGameCheatFactory.h"
#include "gondel/flow/cheats/InGameCheatHandler.h"
#include "gondel/flow/cheats/SetPhaseWinnerCheatCommandDTO.h"
#include "gondel/flow/steps/TestRound.h"
#include "gondel/rules/match/GondelSocketCommunicationService.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SimpleParam.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/fake_server/FakeCheatAnswers.h"
#include "support/fake_server/FakeTurnMessages.h"

namespace {

using namespace std::chrono_literals;
using Color = CheatSelectedColor;

// A match at the table: user 1001 signed in, the Gondel table's socket
// service (its own command table) connected to the peer, which answers the
// cheats.
class GondelCheatsTest : public TableMatch {
protected:
    void SetUp() override {
        TableMatch::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the code below would run on a half-built match.
        if (HasFatalFailure())
            return;
        // The platform's socket takes the peer's one connection.
        connector.reset();
        // The answers and the loopback settings must be in place before Connect, which needs the
        // peer's port.
        FakeCheatAnswers::Install(socketPeer);
        sockettest::UseSettings(sockettest::LoopbackSettings(socketPeer.Port()));
        provider = &CreateTableServices(
            "Table services", [this](engine::GameObject& services, ServiceProvider& table) {
                // The services object owns the component. The raw pointer is kept so that the
                // tests can connect and flush the same service that the table's provider hands
                // out.
                socket = &services.AddComponent<GondelSocketCommunicationService>();
                table.SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
            });
        const engine::Task<bool> connecting = socket->Connect();
        // Connecting needs the pump to progress. The 10 s are a limit, not a wait: the pump stops
        // as soon as the task completes.
        ASSERT_TRUE(PumpUntil([&] { return connecting.Completed(); }, 10s));
        ASSERT_TRUE(connecting.Result());
        ASSERT_TRUE(socketPeer.AcceptOne(2s));
        // An empty token would turn up in the expected reconnect frames as well, and the
        // comparisons would then prove little.
        ASSERT_FALSE(QuarloRestClient::LoginToken().value_or("").empty());
    }
    void TearDown() override {
        // Current is static and would otherwise carry over into the next test.
        QuarloSocketSettings::Current = nullptr;
        TableMatch::TearDown();
    }

    // The frames the peer received whose code starts with prefix, in order.
    std::vector<std::string> FramesOf(const std::string& prefix) {
        // The match is by prefix, so "C" collects the frames of all cheat codes while "C6" narrows
        // them to one. The payloads are copied, so the result stays valid while more frames
        // arrive.
        std::vector<std::string> found;
        for (const auto& frame : socketPeer.Frames())
            if (frame.payload.starts_with(prefix))
                found.push_back(frame.payload);
        return found;
    }
    // The cheat frames ("C...") that reached the peer while call ran; the
    // client is flushed first, so a cheat not sent shows as none.
    std::vector<std::string> CheatsSentBy(const std::function<void()>& call) {
        // The peer's list keeps growing through a test, so the count taken before the call marks
        // where the new frames begin. With 3 cheat frames before and 4 after, only the fourth is
        // returned.
        const std::size_t before = FramesOf("C").size();
        call();
        FlushClient(*socket);
        const std::vector<std::string> all = FramesOf("C");
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    // Holds the Game queue with one end of a round and queues a second one
    // behind it: the second runs once something releases the queue.
    void LockTheGameQueue() {
        // The counter is reset and the handler subscribed before delivery, or the first end of
        // round would go uncounted.
        roundEnds = 0;
        ends = EndRoundCommand::EndRoundReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++roundEnds; });
        DeliverAll({FakeTurnMessages::Frame(FakeTurnMessages::EndRound{}),
                    FakeTurnMessages::Frame(FakeTurnMessages::EndRound{})});
        // Exactly one: the first end of round has run and holds the queue, while the second waits
        // behind it. A later count of 2 therefore means that the queue was released.
        ASSERT_EQ(roundEnds, 1);
    }

    // Builds the frame expected when the match is asked for again, from the game, the user and the
    // login token, in that order. Game 777 gives G8{777,1001, followed by the token and the
    // closing brace.
    std::string ReconnectFrame(int32_t gameId) const {
        return "G8{" + std::to_string(gameId) + "," + std::to_string(kUserId) + "," +
               QuarloRestClient::LoginToken().value_or("") + "}";
    }

    ServiceProvider* provider = nullptr;
    GondelSocketCommunicationService* socket = nullptr;
    InGameCheatHandler handler;
    int roundEnds = 0;
    // Declared after roundEnds and therefore destroyed before it, so the handler is unsubscribed
    // while the counter it increments still exists.
    engine::ScopedSubscription ends;
};

TEST_F(GondelCheatsTest, EachOperationSendsItsMessage) {
    // The sent field is the whole list of expected frames, so an extra frame fails a row just as a
    // missing one does. An empty list means that nothing may be sent.
    struct Row {
        const char* name;
        std::function<void(InGameCheatHandler&)> call;
        std::vector<std::string> sent;
    };
    // The last-card flag turns an add (C2) into a hand (C3) with ",0" appended. A colour puts its
    // letter in front, so P1 in yellow becomes YP1. Black wraps the special texts instead: DA
    // becomes LDAC and D2 becomes LD2C. Both EndRound overloads send the same number, 3 for
    // WinGame.
    const std::vector<Row> rows = {
        {"SetColor", [](auto& h) { h.SetColor("R"); }, {"C1{R}"}},
        {"SetHand", [](auto& h) { h.SetHand("R5|B7", 1); }, {"C3{R5|B7,1}"}},
        {"GetCards", [](auto& h) { h.GetCards("G2"); }, {"C2{G2}"}},
        {"EndRound by type", [](auto& h) { h.EndRound(EndRoundType::WinGame); }, {"C5{3}"}},
        {"EndRound by number", [](auto& h) { h.EndRound(3); }, {"C5{3}"}},
        {"SetPhaseWinner", [](auto& h) { h.SetPhaseWinner(1); }, {"C6{1}"}},
        {"simple add", [](auto& h) { h.HandleSimpleAddGetCards("LK", false); }, {"C2{LK}"}},
        {"simple last card", [](auto& h) { h.HandleSimpleAddGetCards("SZ", true); }, {"C3{SZ,0}"}},
        {"colour add",
         [](auto& h) { h.HandleAddGetColorCards("P1", false, Color::Yellow); },
         {"C2{YP1}"}},
        {"colour last card",
         [](auto& h) { h.HandleAddGetColorCards("P1", true, Color::Green); },
         {"C3{GP1,0}"}},
        {"DA black last card",
         [](auto& h) { h.HandleSpecialAddGetCards("DA", true, Color::Black); },
         {"C3{LDAC,0}"}},
        {"DA red",
         [](auto& h) { h.HandleSpecialAddGetCards("DA", false, Color::Red); },
         {"C2{RDA}"}},
        {"D2 black",
         [](auto& h) { h.HandleSpecialAddGetCards("D2", false, Color::Black); },
         {"C2{LD2C}"}},
        {"D2 blue last card",
         [](auto& h) { h.HandleSpecialAddGetCards("D2", true, Color::Blue); },
         {"C3{BD2,0}"}},
        {"another special text",
         [](auto& h) { h.HandleSpecialAddGetCards("P1", false, Color::Red); },
         {}},
    };
    // One handler serves all rows, so a cheat must not depend on what was sent before it. The
    // trace names the failing row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheatsSentBy([&] { row.call(handler); }), row.sent);
    }
}

TEST_F(GondelCheatsTest, ARandomQuickAddIsAPlainCardOfARandomColour) {
    // Black: a random colour letter, never black, and a value from 1 to 9.
    std::set<char> letters;
    std::set<char> values;
    const std::size_t before = FramesOf("C2").size();
    // Fixed seeds make the run repeatable. 120 draws have to cover 4 letters and 9 values, so a
    // change to the generator, or to the order in which the handler draws from it, can call for
    // more seeds.
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        engine::Random::Seed(seed);
        handler.HandleSpecialAddGetCards("Random", false, Color::Black);
    }
    // A single flush after the loop is enough, as the frames are read only afterwards.
    FlushClient(*socket);
    const std::vector<std::string> sent = FramesOf("C2");
    ASSERT_EQ(sent.size() - before, 120u);
    // regex_match needs the whole payload to fit, so an extra character or a black card's letter
    // fails.
    const std::regex card(R"(C2\{[YBRG][1-9]\})");
    for (std::size_t i = before; i < sent.size(); ++i) {
        EXPECT_TRUE(std::regex_match(sent[i], card)) << sent[i];
        // In C2{R5} the characters at 3 and 4 are the letter R and the value 5.
        letters.insert(sent[i][3]);
        values.insert(sent[i][4]);
    }
    // Comparing the complete set shows that all four letters come up, and that no other does.
    EXPECT_EQ(letters, (std::set<char>{'B', 'G', 'R', 'Y'}));
    EXPECT_EQ(values.size(), 9u) << "every value from 1 to 9 comes up";

    // Another colour keeps its letter; the last-card flag makes it the hand.
    const std::vector<std::string> red =
        CheatsSentBy([&] { handler.HandleSpecialAddGetCards("Random", true, Color::Red); });
    // The size is asserted first because the next line reads the first element.
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(std::regex_match(red[0], std::regex(R"(C3\{R[1-9],0\})"))) << red[0];
}

TEST_F(GondelCheatsTest, AColourOutsideTheMenuLogsAndSendsNothing) {
    ExpectErrors({"Cheat colour 7 is not a colour of the menu"});
    // The cast makes a value outside the menu's colours, to reach the branch that refuses it.
    const auto outside = static_cast<CheatSelectedColor>(7);
    EXPECT_EQ(InGameCheatHandler::GetColor(outside), std::nullopt);
    EXPECT_TRUE(CheatsSentBy([&] {
                    handler.HandleAddGetColorCards("P1", false, outside);
                    handler.HandleSpecialAddGetCards("DA", true, outside);
                    handler.HandleSpecialAddGetCards("Random", false, outside);
                }).empty());
    // GetColor logs the line itself: once for the direct call and once for each of the three
    // handler calls, which makes 4.
    EXPECT_EQ(CountLines("Cheat colour 7 is not a colour of the menu: nothing sent"), 4u);
}

TEST_F(GondelCheatsTest, TheFactoryKnowsTheFiveCheatCodes) {
    // A single parameter is enough here, since the test looks at the choice of cheat and not at
    // its contents.
    ParamList params{std::make_shared<SimpleParam>("1")};
    for (const char* code : {"C1", "C2", "C3", "C5", "C6"}) {
        SCOPED_TRACE(code);
        const std::shared_ptr<InGameCheat> cheat = InGameCheatFactory::GetInGameCheat(code, params);
        ASSERT_NE(cheat, nullptr);
        EXPECT_EQ(cheat->mMessage.Code, code);
    }
    // C4 is a gap within the known range, and c1 shows that the match is case-sensitive. Unknown
    // codes give null instead of throwing, so callers must check.
    for (const char* code : {"C4", "C7", "G8", "c1", ""}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(InGameCheatFactory::GetInGameCheat(code, params), nullptr);
    }
}

TEST_F(GondelCheatsTest, APhaseWinnerAnswerReleasesTheGameQueueAndAsksForTheMatchAgain) {
    // The queue is locked before the cheat is sent. Otherwise both ends of round could run early,
    // and the release would leave no trace to check.
    LockTheGameQueue();
    // Recording starts before the send so that the answer cannot be missed.
    auto answers =
        Record(GondelSetPhaseWinnerCheatCommand::GondelSetPhaseWinnerCheatReceivedFromServer());
    handler.SetPhaseWinner(0);
    // The answer comes back over the loopback socket, so the test pumps until the record arrives.
    ASSERT_TRUE(PumpUntil([&] { return !answers->records.empty(); }, 10s));
    EXPECT_EQ(FramesOf("C6"), std::vector<std::string>{"C6{0}"});
    const auto record = answers->Last<SetPhaseWinnerCheatCommandDTO>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GameId, 777);
    EXPECT_EQ(record->Status, 0);
    EXPECT_EQ(roundEnds, 2) << "the queued end of round ran: the Game queue was released";
    EXPECT_EQ(CountLines("releasing queue: Game by: OnSetPhaseWinnerCheatResponse"), 1u);
    // Waited for separately, because the request follows the handling of the answer and may reach
    // the peer later.
    ASSERT_TRUE(PumpUntil([&] { return !FramesOf("G8").empty(); }, 10s));
    EXPECT_EQ(FramesOf("G8"), std::vector<std::string>{ReconnectFrame(777)});
    // Spelled out in full so that the check does not rest on the helper that builds the expected
    // frame.
    EXPECT_EQ(FramesOf("G8")[0], "G8{777,1001,peer-login-token}");
    EXPECT_EQ(CountLines("peer-login-token"), 0u) << "the login token is never logged";
    // The second end of round is of the same kind as the one that held the queue, so the queue is
    // released by hand before teardown.
    ReleaseGameQueue();
}

TEST_F(GondelCheatsTest, AShortAnswerIsRefusedAndTheSenderWaitsForTheNext) {
    ExpectErrors({"Corrupt command Arrived"});
    // The answer lacks its second field, the status, which the complete C6{777,0} below carries.
    socketPeer.OnCode("C6", [](const std::string&) { return std::vector<std::string>{"C6{777}"}; });
    auto answers =
        Record(GondelSetPhaseWinnerCheatCommand::GondelSetPhaseWinnerCheatReceivedFromServer());
    handler.SetPhaseWinner(1);
    // The log line marks the moment the short answer was handled. Checking for an empty record
    // list before it would pass without proving anything.
    ASSERT_TRUE(PumpUntil([&] { return CountLines("Corrupt command Arrived") == 1; }, 10s));
    FlushClient(*socket);
    EXPECT_TRUE(answers->records.empty());
    EXPECT_TRUE(FramesOf("G8").empty());

    // Still subscribed: the next answer of the code ends it.
    Deliver("C6{777,0}");
    ASSERT_EQ(answers->records.size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return FramesOf("G8").size() == 1; }, 10s));
    EXPECT_EQ(FramesOf("G8")[0], ReconnectFrame(777));
    Deliver("C6{778,0}");
    FlushClient(*socket);
    // The sender unsubscribed on the first valid answer. If it still listened, game 778 would
    // bring a second G8 frame.
    EXPECT_EQ(FramesOf("G8").size(), 1u) << "a later answer reaches nobody";
}

TEST_F(GondelCheatsTest, AnotherRecordOnlyUnsubscribes) {
    // The peer stays silent, so no real answer can end the subscription before the foreign record
    // is invoked below.
    socketPeer.OnCode("C6", [](const std::string&) { return std::vector<std::string>{}; });
    handler.SetPhaseWinner(1);
    FlushClient(*socket);
    ASSERT_EQ(FramesOf("C6").size(), 1u);
    // The event passes on any DTO, so the handler can be given a record of another type. It must
    // drop its subscription without logging, releasing the queue or asking for the match.
    GondelSetPhaseWinnerCheatCommand::GondelSetPhaseWinnerCheatReceivedFromServer().Invoke(
        std::make_shared<EndRoundCheatCommandDTO>(0));
    EXPECT_EQ(CountLines("OnSetPhaseWinnerCheatResponse"), 0u);
    // The real answer that follows finds no sender.
    Deliver("C6{777,0}");
    FlushClient(*socket);
    EXPECT_TRUE(FramesOf("G8").empty());
    EXPECT_EQ(CountLines("OnSetPhaseWinnerCheatResponse"), 0u);
}

TEST_F(GondelCheatsTest, WithoutAnAvailableDebugPanelNothingIsSent) {
    // The panel has to be switched off before the cheat, which is refused at the time of sending.
    device.SetDebugPanelAvailable(false);
    EXPECT_TRUE(CheatsSentBy([&] { handler.SetPhaseWinner(1); }).empty());
    EXPECT_EQ(CountLines("Cheat C6 not sent: the debug panel is not available"), 1u);
    // Counting all warnings shows that the refusal is logged at that level and that nothing else
    // warned.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
    // A late answer of the code finds no sender either.
    Deliver("C6{777,0}");
    FlushClient(*socket);
    // A refused cheat must leave no subscription behind, or this answer would trigger a reconnect
    // request.
    EXPECT_TRUE(FramesOf("G8").empty());
}

TEST_F(GondelCheatsTest, ShowPanelActivatesOnlyTheGivenPanel) {
    engine::GameObject* object = engine::GameObject::Create("Cheats popup");
    auto& popup = object->AddComponent<GondelCheatsPopup>();
    std::vector<engine::GameObject*> panels;
    for (const char* name : {"General", "Economy", "Match"}) {
        panels.push_back(engine::GameObject::Create(name, &object->Transform()));
        popup.panelsList.emplace_back(panels.back());
    }
    // Gives one digit per panel in creation order, so "010" means that the second alone is active.
    // This checks the others were switched off as well.
    auto shown = [&] {
        std::string active;
        for (engine::GameObject* panel : panels)
            active += panel->ActiveSelf() ? "1" : "0";
        return active;
    };
    popup.ShowPanel(panels[1]);
    EXPECT_EQ(shown(), "010");
    popup.ShowPanel(panels[2]);
    EXPECT_EQ(shown(), "001");
    popup.ShowPanel(panels[0]);
    EXPECT_EQ(shown(), "100");
    // The popup's own object is not in the list, so no entry matches and all three panels are
    // switched off.
    popup.ShowPanel(object);
    EXPECT_EQ(shown(), "000") << "a panel outside the list shows none";
}

TEST_F(GondelCheatsTest, TheCheatsPopupClosesOnceWithoutHapticOrSound) {
    // A plain popup's close plays the light haptic; the cheats popup's none.
    auto& plain = engine::GameObject::Create("Plain popup")->AddComponent<PopupView>();
    auto& cheats = engine::GameObject::Create("Cheats popup")->AddComponent<GondelCheatsPopup>();
    int closes = 0;
    cheats.AfterClose = [&] { ++closes; };
    // The popups get a frame to start before their buttons are pressed.
    Step();
    const std::size_t haptics = device.Haptics().Entries().size();
    plain.CloseButtonPressed();
    Step();
    // The plain popup is the control: it shows that a close haptic is recorded at all, without
    // which the unchanged count at the end would mean nothing.
    ASSERT_EQ(device.Haptics().Entries().size(), haptics + 1);

    cheats.CloseButtonPressed();
    // Pressed again before any frame has passed, so the second press arrives while the first close
    // is still under way and must be ignored.
    cheats.CloseButtonPressed();
    StepFrames(3);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(device.Haptics().Entries().size(), haptics + 1);
}

TEST_F(GondelCheatsTest, ClearStoredSettingsEmptiesTheStoreAndAsksToQuit) {
    engine::KeyValueStore& store = engine::Prefs::Store();
    store.SetString("Currency7C", "500");
    store.SetInt("SoundOn", 1);
    // The request must not be set beforehand, or the final check would pass without the cheat
    // doing anything.
    ASSERT_FALSE(engine::Application::IsQuitRequested());
    engine::GameObject::Create("General")
        ->AddComponent<GondelGeneralCheatsView>()
        .ClearStoredSettings();
    EXPECT_FALSE(store.HasKey("Currency7C"));
    EXPECT_FALSE(store.HasKey("SoundOn"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(GondelCheatsTest, TheTestRoundSendsFourTestMessagesTwoSecondsApartThenTheEndOfRound) {
    auto& round = engine::GameObject::Create("Round")->AddComponent<TestRound>();
    Step();
    // Looks through the running tasks for the round's delay. The name is compared exactly,
    // including its leading space and lower case.
    auto waiting = [] {
        for (const auto& [id, task] : TaskService::RunningTasksData())
            if (task.Name == " delay 2000" && task.TaskType == TaskType::Delay)
                return true;
        return false;
    };
    // Flushing first makes sure that frames already sent have reached the peer. The payloads are
    // joined in order of arrival, so the string checks both their number and their order.
    auto sent = [&] {
        FlushClient(*socket);
        std::string codes;
        for (const auto& frame : socketPeer.Frames())
            if (frame.payload.starts_with("T1") || frame.payload.starts_with("G4"))
                codes += frame.payload + " ";
        return codes;
    };
    const engine::Task<void> start = round.StartRound(std::any());
    // The first message goes out at the start, before any delay.
    EXPECT_EQ(sent(), "T1 ");
    EXPECT_TRUE(waiting());
    // 1900 ms is just short of the first delay, and 150 ms more makes 2050 ms, just past it.
    StepFor(engine::Milliseconds(1900));
    EXPECT_EQ(sent(), "T1 ");
    StepFor(engine::Milliseconds(150));
    EXPECT_EQ(sent(), "T1 T1 ");
    // The total is now 6050 ms: the third message went out at about 4000 ms and the fourth at
    // about 6000 ms.
    StepFor(engine::Milliseconds(4000));
    EXPECT_EQ(sent(), "T1 T1 T1 T1 ");
    EXPECT_FALSE(start.Completed());
    // A delay follows the last test message too, so the end of round goes out at about 8000 ms and
    // the start completes with it.
    StepFor(engine::Milliseconds(2000));
    EXPECT_EQ(sent(), "T1 T1 T1 T1 G4 ");
    EXPECT_TRUE(start.Completed());
    EXPECT_FALSE(waiting());

    // The framework round's start ran: its handlers are subscribed, and the
    // end of the game opens its gate.
    EXPECT_FALSE(round.IsReleased());
    // A completed start does not release the round: the gate stays closed until the end of the
    // game arrives.
    Deliver(kEndOfGame);
    EXPECT_TRUE(round.IsReleased());
}

}  // namespace

#endif  // GONDEL_DEV_TOOLS
