/*
 * Drives a QuarloSocketConnector over a real loopback TCP connection to a TestTcpPeer and checks
 * the bytes sent, the commands run, the events raised and the log lines written. Two clocks
 * matter: bytes cross the loopback in real time, while received messages are dispatched when a
 * frame calls OnUpdate, so tests either pump frames until a condition holds or sleep and then step
 * once. Commands have to be registered before their messages are drained. Executed commands append
 * to one list and connection events to another, which turns order into a plain vector comparison.
 */
#include "platform/socket/QuarloSocketConnector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "SocketTestSupport.h"
#include "engine/core/GameObject.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SimpleParam.h"
#include "support/EngineFixture.h"
#include "support/TestTcpPeer.h"

namespace {

using namespace std::chrono_literals;
using sockettest::RecordingCommand;

class SocketConnectorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clock, logging level and current settings are static and outlive a test, so they are set
        // here to keep one test's values out of the next.
        QuarloLogger::ResetClock();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        QuarloSocketSettings::Current = nullptr;
        auto* services = engine::GameObject::Create("Services");
        services->AddComponent<MainThreadDispatcher>();
        services->AddComponent<QuarloBackgroundController>();
        // Make() dials the port that Listen returns. A zero is a fatal failure in SetUp, and gtest
        // then skips the test body and goes on to TearDown.
        port = peer.Listen();
        ASSERT_NE(port, 0);
    }
    void TearDown() override {
        // Destroy the connector while the fixture is still whole: its callbacks capture this and
        // write to events. Frames run by the base class afterwards find a null pointer in the
        // driver and do nothing.
        connector.reset();
        peer.Stop();
        EngineFixture::TearDown();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    // The connector under test, drained every frame; made after the services
    // have started, so it finds the background controller.
    QuarloSocketConnector& Make() {
        Step();
        connector = std::make_unique<QuarloSocketConnector>("127.0.0.1", port);
        auto& driver = engine::GameObject::Create("Driver")->AddComponent<sockettest::EveryFrame>();
        // Looks the connector up through the fixture on each tick instead of holding a reference,
        // because TearDown resets it while the driver object still exists.
        driver.tick = [this] {
            if (connector)
                connector->OnUpdate();
        };
        // Both signals write to one vector, so a test can check how start, stop, connect and
        // disconnect interleave, not just how often each came.
        connector->OnClientConnectionStartChange.Add(
            [this](bool v) { events.push_back(v ? "starting" : "stopping"); });
        connector->OnClientConnectionChange.Add(
            [this](bool v) { events.push_back(v ? "connected" : "disconnected"); });
        return *connector;
    }

    template <typename T>
    T Await(const engine::Task<T>& task, engine::Duration realTimeout = 10s) {
        // A task that does not finish in time is recorded as a failure here and yields T{}, which
        // is false for bool. A test that expects false therefore still tells a real answer from a
        // timeout.
        EXPECT_TRUE(PumpUntil([&] { return task.Completed(); }, realTimeout));
        return task.Completed() ? task.Result() : T{};
    }

    // A disconnection that is never confirmed: still running after 4.9 s of
    // frame time, done with false at 5 s.
    void ExpectUnconfirmedAfterFiveSeconds(const engine::Task<bool>& disconnecting) {
        StepFor(4900ms, 100ms);
        EXPECT_FALSE(disconnecting.Completed());
        StepFor(100ms, 100ms);
        // Fatal, because Result() is read next and there is none before completion. ASSERT needs a
        // void function, and it leaves this helper only, not the calling test.
        ASSERT_TRUE(disconnecting.Completed());
        EXPECT_FALSE(disconnecting.Result());
    }

    QuarloSocketConnector& Connected() {
        QuarloSocketConnector& c = Make();
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT.
        // Accepting on the peer's side as well gives SendRaw and CloseConnection a connection to
        // act on.
        EXPECT_TRUE(Await(c.Connect()));
        EXPECT_TRUE(peer.AcceptOne(2000ms));
        return c;
    }

    std::shared_ptr<RecordingCommand> Register(const std::string& code,
                                               QueueTypes kind = QueueTypes::None) {
        // All commands share ran, so messages with different codes end up in one common order.
        auto command = std::make_shared<RecordingCommand>(kind, ran);
        QuarloSocketServerCommandManager::Instance().RegisterCommand(code, command);
        return command;
    }

    // Builds a message with one simple parameter: Msg("S1", "5") travels as S1{5}, and an empty
    // value still keeps its braces, as in XX{}.
    static MMessage Msg(const std::string& code, const std::string& value) {
        MMessage m(code);
        m.Params.push_back(std::make_shared<SimpleParam>(value));
        return m;
    }

    // Real time for bytes to cross the loopback into the client's queue; no
    // frame runs meanwhile, so whatever arrived is drained by one frame.
    static void LetBytesArrive() { std::this_thread::sleep_for(300ms); }

    TestTcpPeer peer;
    uint16_t port = 0;
    std::unique_ptr<QuarloSocketConnector> connector;
    std::vector<std::string> events;
    // One entry per executed command, as code and value: A1{1} is noted as A1:1.
    std::vector<std::string> ran;
};

TEST_F(SocketConnectorTest, FramesCarryABigEndianLengthThatCountsThePayloadExactly) {
    QuarloSocketConnector& c = Connected();
    c.Send(Msg("XX", ""));
    MMessage big("B1");
    // The payload is B1{ plus 296 letters plus }, so 3 + 296 + 1 = 300 bytes, or 0x012C. Two
    // different nonzero length bytes are needed to show which one goes first.
    big.Params.push_back(std::make_shared<SimpleParam>(std::string(296, 'a')));
    c.Send(big);
    ASSERT_TRUE(peer.NextFrame(2000ms));
    ASSERT_TRUE(peer.NextFrame(2000ms));
    const std::string bytes = peer.ReceivedBytes();
    // Each frame is a two-byte length and its payload: 2 + 4 for XX{} and 2 + 300 for the long
    // one. The length does not count its own two bytes.
    ASSERT_EQ(bytes.size(), 6u + 302u);
    // The explicit size 6 is needed because the expected text begins with a zero byte, where a
    // plain C string would end.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x00\x04XX{}", 6));
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 0x2C);
    EXPECT_EQ(bytes.substr(8, 3), "B1{");
}

TEST_F(SocketConnectorTest, ReassemblesSplitAndMergedFramesAndTheLargestPayload) {
    Register("A1");
    Register("BB");
    QuarloSocketConnector& c = Connected();
    // Code and braces take 4 bytes, so 65,531 letters fill the payload to 65,535, the most a
    // two-byte length can express.
    const std::string largest = "BB{" + std::string(65531, 'x') + "}";
    ASSERT_EQ(largest.size(), 65535u);
    const std::string wire = TestTcpPeer::FrameOf("A1{1}") + TestTcpPeer::FrameOf("A1{2}") +
                             TestTcpPeer::FrameOf(largest) + TestTcpPeer::FrameOf("A1{3}");
    // The first piece is a single byte, so even the length prefix arrives in halves and has to be
    // kept until the rest comes.
    ASSERT_TRUE(peer.SendRaw(wire, {1, 2, 4, 9, 1000, 30000}));
    ASSERT_TRUE(PumpUntil([&] { return ran.size() == 4; }, 5s));
    EXPECT_EQ(ran,
              (std::vector<std::string>{"A1:1", "A1:2", "BB:" + std::string(65531, 'x'), "A1:3"}));

    // The same limit going out: 65,535 bytes go, one more is refused.
    MMessage out("BB");
    out.Params.push_back(std::make_shared<SimpleParam>(std::string(65531, 'y')));
    c.Send(out);
    ASSERT_TRUE(peer.NextFrame(2000ms));
    ExpectErrors({"65536"});
    // One letter more makes 65,532 + 4 = 65,536, which no longer fits the length field. The
    // message is refused whole with an error naming that size, and the peer gets no frame.
    out.Params[0] = std::make_shared<SimpleParam>(std::string(65532, 'y'));
    c.Send(out);
    Step();
    EXPECT_FALSE(peer.NextFrame(300ms));
}

TEST_F(SocketConnectorTest, MessagesOfOneFrameAreAllDispatchedFirstCompletelyBeforeSecond) {
    auto first = Register("A1");
    auto second = Register("A2");
    std::vector<std::string> order;
    first->onExecute = [&](const MMessage&) { order.push_back("first done"); };
    second->onExecute = [&](const MMessage&) { order.push_back("second"); };
    Connected();
    ASSERT_TRUE(peer.SendRaw(TestTcpPeer::FrameOf("A1{x}") + TestTcpPeer::FrameOf("A2{y}"), {}));
    LetBytesArrive();
    // Both messages have arrived by now, so one step has to run both. Taking one message per frame
    // would leave order with a single entry.
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first done", "second"}));
    ASSERT_EQ(first->frames.size(), 1u);
    ASSERT_EQ(second->frames.size(), 1u);
    // The frame recorded by each command is the same, which rules out that the second one slipped
    // into a later frame.
    EXPECT_EQ(first->frames[0], second->frames[0]);
}

TEST_F(SocketConnectorTest, ABadPayloadOrAThrowingCommandIsDroppedAndTheDrainGoesOn) {
    ExpectErrors({"could not be decoded (code: Z9", "could not be decoded (code: , 1 bytes)",
                  "Socket command T1 failed", "Unknown command for Code: U1"});
    Register("A1");
    Register("T1")->onExecute = [](const MMessage&) { throw std::runtime_error("broken"); };
    Connected();
    std::string wire;
    // Z9abc has no braces, A is too short for a code, T1 throws and U1 is not registered. The
    // valid A1 messages at both ends show that the drain gets past all four.
    for (const char* text : {"A1{1}", "Z9abc", "A", "T1{x}", "U1{}", "A1{2}"})
        wire += TestTcpPeer::FrameOf(text);
    ASSERT_TRUE(peer.SendRaw(wire, {}));
    LetBytesArrive();
    Step();
    // T1:x is listed although its command threw: the recording command notes the message
    // regardless of what onExecute does.
    EXPECT_EQ(ran, (std::vector<std::string>{"A1:1", "T1:x", "A1:2"}));
    EXPECT_TRUE(Logs().Contains("could not be decoded (code: Z9, 5 bytes)"));
    EXPECT_TRUE(Logs().Contains("Socket command T1 failed and its message was dropped"));
}

TEST_F(SocketConnectorTest, APeersControlBytesAreLoggedEscaped) {
    ExpectErrors({"could not be decoded (code: \\x1B[", "Unknown command for Code: \\x07\\x08"});
    Register("A1");
    Connected();
    std::string wire;
    // An undecodable frame, an unknown code, and a known one with a
    // terminal sequence and an ill-formed byte in its value.
    for (const char* text : {"\x1B[2J", "\x07\x08{}", "A1{\x1B]0;owned\x07\xFF}"})
        wire += TestTcpPeer::FrameOf(text);
    ASSERT_TRUE(peer.SendRaw(wire, {}));
    LetBytesArrive();
    Step();
    // The frame is ESC [ 2 J, four bytes without braces. Its first two bytes are reported as the
    // code, with ESC written out as \x1B.
    EXPECT_TRUE(Logs().Contains("could not be decoded (code: \\x1B[, 4 bytes)"));
    EXPECT_TRUE(Logs().Contains("Unknown command for Code: \\x07\\x08"));
    EXPECT_TRUE(Logs().Contains("Message Received:  [Message: code=A1, params=\\x1B]0;owned\\x07"));
    for (const auto& line : Logs().Lines()) {
        for (const char c : line.message) {
            // Plain char may be signed, and then a byte such as 0xFF would be negative and pass
            // for a control character. The cast keeps the comparison on 0 to 255.
            const auto u = static_cast<unsigned char>(c);
            EXPECT_FALSE(u < 0x20 || u == 0x7F) << line.message;
        }
    }
}

TEST_F(SocketConnectorTest, ConnectionEventsAndTheServerClosingTheConnection) {
    QuarloSocketConnector& c = Make();
    engine::Task<bool> connecting = c.Connect();
    // No frame has run yet, so the start event has to come from inside Connect() itself.
    EXPECT_EQ(events, (std::vector<std::string>{"starting"}));
    EXPECT_TRUE(Await(connecting));
    EXPECT_TRUE(c.IsConnected());
    EXPECT_EQ(events, (std::vector<std::string>{"starting", "connected"}));
    // The socket id between the parentheses differs from run to run, so the line is matched in two
    // halves around it.
    EXPECT_TRUE(Logs().Contains("QuarloSocketConnector Socket (") &&
                Logs().Contains(") connected to: 127.0.0.1"));
    // The client's own lines reach the log through the dispatcher.
    EXPECT_TRUE(PumpUntil([&] { return Logs().Contains("connected to 127.0.0.1:"); }, 2s));

    ASSERT_TRUE(peer.AcceptOne(2000ms));
    peer.CloseConnection();
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 3; }, 5s));
    EXPECT_EQ(events.back(), "disconnected");
    EXPECT_FALSE(c.IsConnected());
    EXPECT_TRUE(Logs().Contains("QuarloSocketConnector Socket disconnected."));
}

TEST_F(SocketConnectorTest, ARefusedPortYieldsFalse) {
    ExpectErrors({"cannot connect"});
    // The port number stays in the fixture but nobody listens on it any more, so the connection
    // attempt is refused.
    peer.Stop();
    QuarloSocketConnector& c = Make();
    EXPECT_FALSE(Await(c.Connect()));
    EXPECT_EQ(events, (std::vector<std::string>{"starting", "disconnected"}));
    EXPECT_TRUE(Logs().Contains("QuarloSocketConnector Socket disconnected."));
    // Sending now is dropped, with a warning; the connector still writes its
    // line, without a socket id.
    c.Send(Msg("S1", "5"));
    EXPECT_TRUE(Logs().Contains("QuarloSocketConnector () Message Sent: [Message: code=S1"));
}

// However many messages an outage drops, it warns once at the first and once
// with the count when connected again.
TEST_F(SocketConnectorTest, MessagesDroppedWhileNotConnectedAreWarnedOfOncePerOutage) {
    QuarloSocketConnector& c = Make();
    // The time before the first Connect counts as an outage too: the first of these 100 messages
    // warns and the other 99 are dropped quietly.
    for (int i = 0; i < 100; ++i)
        c.Send(Msg("S1", std::to_string(i)));
    EXPECT_TRUE(Await(c.Connect()));
    ASSERT_TRUE(peer.AcceptOne(2000ms));
    c.Send(Msg("S2", "sent"));
    EXPECT_EQ(peer.NextFrame(2000ms).value_or(""), "S2{sent}");
    EXPECT_FALSE(peer.NextFrame(300ms).has_value()) << "nothing of the outage is sent";

    peer.CloseConnection();
    // Waits for the flag and the event together, so that the sends below surely fall into the
    // second outage.
    ASSERT_TRUE(PumpUntil([&] { return !c.IsConnected() && events.back() == "disconnected"; }, 5s));
    for (int i = 0; i < 50; ++i)
        c.Send(Msg("S3", std::to_string(i)));
    // The peer need not accept this one: the system completes the handshake for a listening
    // socket, and the connect alone brings out the closing count.
    EXPECT_TRUE(Await(c.Connect()));

    size_t warnings = 0;
    for (const auto& line : Logs().Lines())
        warnings += line.type == engine::LogType::Warning ? 1 : 0;
    // Two outages with two warnings each. The total also proves that none of the other drops, 99
    // and 49, warned by themselves.
    EXPECT_EQ(warnings, 4u);
    EXPECT_EQ(Logs().CountContaining("QuarloSocketConnector: not connected; message S1 dropped"),
              1u);
    EXPECT_EQ(
        Logs().CountContaining("QuarloSocketConnector: dropped 100 messages while not connected"),
        1u);
    EXPECT_EQ(Logs().CountContaining("QuarloSocketConnector: not connected; message S3 dropped"),
              1u);
    EXPECT_EQ(
        Logs().CountContaining("QuarloSocketConnector: dropped 50 messages while not connected"),
        1u);
}

TEST_F(SocketConnectorTest, DisconnectConfirmsOrTimesOutAfterFiveSecondsOfFrameTime) {
    QuarloSocketConnector& c = Connected();
    EXPECT_TRUE(Await(c.Disconnect()));
    EXPECT_TRUE(peer.WaitForClientClose(2000ms));
    EXPECT_EQ(events,
              (std::vector<std::string>{"starting", "connected", "stopping", "disconnected"}));

    // The connection has ended already: done at once, nothing to wait for.
    engine::Task<bool> again = c.Disconnect();
    ASSERT_TRUE(again.Completed());
    EXPECT_TRUE(again.Result());

    // An end that cannot be taken (the drain pauses in the background) is
    // waited for five seconds of frame time.
    ASSERT_TRUE(Await(c.Connect()));
    ASSERT_TRUE(peer.AcceptOne(2000ms));
    // Called on the connector directly, so its drain pauses while StepFor still runs the frames
    // that count the five seconds.
    c.OnGoingToBackground();
    ExpectUnconfirmedAfterFiveSeconds(c.Disconnect());
    c.OnReturningFromBackground(false, engine::Duration::zero());
}

TEST_F(SocketConnectorTest, DisconnectWhenNothingWasEverConnectedTimesOutAfterFiveSeconds) {
    // Unlike a second Disconnect after a confirmed one, there is no finished connection here that
    // could count as the confirmation, so the full wait applies.
    ExpectUnconfirmedAfterFiveSeconds(Make().Disconnect());
}

TEST_F(SocketConnectorTest, DisconnectOfAConnectionThePeerClosedCompletesAtOnce) {
    QuarloSocketConnector& c = Connected();
    peer.CloseConnection();
    ASSERT_TRUE(
        PumpUntil([&] { return events.back() == "disconnected"; }, 3s, engine::Duration::zero()));
    engine::Task<bool> disconnecting = c.Disconnect();
    // No frame runs between the call and this check, so the task has to be complete when
    // Disconnect returns.
    ASSERT_TRUE(disconnecting.Completed());
    EXPECT_TRUE(disconnecting.Result());
}

TEST_F(SocketConnectorTest, ConnectWhileConnectedClosesThePreviousClientFirst) {
    QuarloSocketConnector& c = Connected();
    // Counted while one connection is live, the same state as at the end, so any client, socket or
    // thread left over from a replacement shows as a surplus.
    const int descriptors = sockettest::OpenDescriptors();
    const int threads = sockettest::Threads();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Await(c.Connect()));
        EXPECT_TRUE(peer.AcceptOne(2000ms));
    }
    // Connect while still connecting: the first attempt's client is closed
    // too, and both callers learn the one live connection's state.
    engine::Task<bool> a = c.Connect();
    engine::Task<bool> b = c.Connect();
    EXPECT_TRUE(Await(b));
    // Checked without pumping again: the overtaken first call must be finished by the time the
    // second one is, and with the same answer.
    EXPECT_TRUE(a.Completed() && a.Result());
    EXPECT_TRUE(peer.AcceptOne(2000ms));
    // Every replaced connection was reported as ended, so listeners (the
    // queues) never miss the end of one.
    int connected = 0, disconnected = 0;
    for (const auto& e : events) {
        connected += e == "connected";
        disconnected += e == "disconnected";
    }
    // Connected counts 1 from the setup, 5 from the loop and 1 shared by a and b. Disconnected
    // counts the 5 replaced in the loop and the 1 replaced by a; the attempt overtaken by b adds
    // to neither.
    EXPECT_EQ(connected, 7);
    EXPECT_EQ(disconnected, 6);
    // Threads and sockets of replaced clients may take a moment to go away, so the counts are
    // polled and not read once.
    EXPECT_TRUE(PumpUntil(
        [&] {
            return sockettest::OpenDescriptors() <= descriptors && sockettest::Threads() <= threads;
        },
        5s));
    // Equal, not just at most: the live connection must still have its own threads.
    EXPECT_EQ(sockettest::Threads(), threads);
    c.Send(Msg("S1", "only one"));
    ASSERT_TRUE(PumpUntil([&] { return !peer.Frames().empty(); }, 2s));
    EXPECT_EQ(peer.Frames().back().payload, "S1{only one}");
}

TEST_F(SocketConnectorTest, BackgroundHoldsSendingAndDrainingThenReplaysInOrder) {
    Register("A1");
    QuarloSocketConnector& c = Connected();
    GoToBackground();
    c.Send(Msg("S1", "lost"));
    for (const char* v : {"A1{1}", "A1{2}", "A1{3}"})
        ASSERT_TRUE(peer.Send(v));
    LetBytesArrive();
    AdvanceWallClock(60s);
    ReturnFromBackground();
    // Coming back does not dispatch anything by itself; the held messages run in the next frame.
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"A1:1", "A1:2", "A1:3"}));
    c.Send(Msg("S1", "after"));
    ASSERT_TRUE(peer.NextFrame(2000ms));
    const auto frames = peer.Frames();
    // A single frame shows that the message sent in the background was dropped, not queued and
    // sent after the return.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload, "S1{after}");
}

TEST_F(SocketConnectorTest, AFailingBackFromBackgroundListenerCannotLeaveTheSocketSuspended) {
    ExpectErrors({"Exception when invoking Action"});
    // Starts the services, so that the controller's Instance() can be used before Connected()
    // makes the connector.
    Step();
    // Subscribed before the connector, so it runs first on the return.
    QuarloBackgroundController::Instance()->OnBackFromBackground.Add(
        [](bool, engine::Duration) { throw std::runtime_error("a view is gone"); });
    Register("A1");
    Connected();
    GoToBackground();
    ASSERT_TRUE(peer.Send("A1{1}"));
    LetBytesArrive();
    ReturnFromBackground();
    Step();
    // The message runs only if the connector heard of the return, even though the listener ahead
    // of it threw.
    EXPECT_EQ(ran, (std::vector<std::string>{"A1:1"}));
}

TEST_F(SocketConnectorTest, IgnoredCodesAndTheLoginTokenStayOutOfTheLog) {
    Register("L1");
    Register("G1");
    QuarloSocketConnector& c = Connected();
    c.AddIgnoreCommand("L1");
    c.AddIgnoreCommand("L1");  // twice stays silent
    c.Send(Msg("L1", "secret-login-token"));
    c.Send(Msg("G1", "visible"));
    ASSERT_TRUE(peer.NextFrame(2000ms));
    ASSERT_TRUE(peer.NextFrame(2000ms));
    ASSERT_TRUE(peer.Send("L1{secret-login-token}"));
    ASSERT_TRUE(peer.Send("G1{seen}"));
    ASSERT_TRUE(PumpUntil([&] { return ran.size() == 2; }, 5s));
    // Log lines can come through the dispatcher a little later, so a few more frames run before
    // the absence of the token is checked.
    StepFrames(3);
    EXPECT_FALSE(Logs().Contains("secret-login-token"));
    // The G1 lines prove that messages are being logged in both directions, so the silence about
    // L1 comes from the ignore list.
    EXPECT_TRUE(Logs().Contains("Message Sent: [Message: code=G1, params=visible]"));
    EXPECT_TRUE(Logs().Contains("Message Received:  [Message: code=G1, params=seen]"));
}

TEST_F(SocketConnectorTest, QuitClosesTheClientAtOnce) {
    QuarloSocketConnector& c = Connected();
    c.OnQuit();
    // No frame runs after OnQuit, so the close cannot depend on OnUpdate being called again.
    EXPECT_FALSE(c.IsConnected());
    EXPECT_TRUE(peer.WaitForClientClose(2000ms));
}

}  // namespace
