#include <arpa/inet.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "NetTestWaits.h"
#include "engine/net/TcpMessageClient.h"
#include "support/TestTcpPeer.h"

namespace {

using engine::TcpMessageClient;
using EventType = TcpMessageClient::EventType;
using namespace std::chrono_literals;

constexpr auto kWait = 5000ms;

std::string Text(const engine::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

int ThreadCount() {
    int count = 0;
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr)
        return -1;
    while (const dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    ::closedir(tasks);
    return count;
}

// The thread count once it reaches `expected`, or the last one seen after
// `timeout`: a joined thread's entry can outlive the join by a moment, since
// the kernel wakes the joiner before it removes the thread's task.
int ThreadCountSettlingAt(int expected, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int count = ThreadCount();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        count = ThreadCount();
    }
    return count;
}

// Log lines the client writes from its threads.
class HookRecorder {
public:
    void Attach(TcpMessageClient& client) {
        client.SetLogHooks([this](const std::string& l) { Add("info", l); },
                           [this](const std::string& l) { Add("warn", l); },
                           [this](const std::string& l) { Add("error", l); });
    }
    int Count(const std::string& level) const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& [l, text] : m_lines)
            n += l == level ? 1 : 0;
        return n;
    }
    // How many lines of that level contain text.
    int CountWith(const std::string& level, const std::string& text) const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& [l, line] : m_lines)
            n += l == level && line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // Every line of that level containing text, in order.
    std::vector<std::string> AllWith(const std::string& level, const std::string& text) const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> found;
        for (const auto& [l, line] : m_lines)
            if (l == level && line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }
    // The first line of that level containing text, or "".
    std::string Find(const std::string& level, const std::string& text) const {
        std::lock_guard lock(m_mutex);
        for (const auto& [l, line] : m_lines) {
            if (l == level && line.find(text) != std::string::npos)
                return line;
        }
        return "";
    }

private:
    void Add(const std::string& level, const std::string& line) {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(level, line);
    }
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_lines;
};

class TcpMessageClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TcpMessageClient::SetHeaderSize(2));
        port = peer.Listen();
        ASSERT_NE(port, 0);
        client = std::make_unique<TcpMessageClient>();
        client->SetMaxMessageSize(65536);
        client->SetNoDelay(true);
        hooks.Attach(*client);
    }

    std::optional<TcpMessageClient::Message> NextEvent(std::chrono::milliseconds timeout = kWait) {
        TcpMessageClient::Message message;
        if (PollUntil([&] { return client->GetNextMessage(message); }, timeout))
            return message;
        return std::nullopt;
    }

    // Connects and takes the Connected event; the peer has accepted.
    void ConnectAndAccept() {
        client->Connect("127.0.0.1", port);
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value());
        ASSERT_EQ(event->eventType, EventType::Connected);
        ASSERT_TRUE(peer.AcceptOne(kWait));
    }

    // Everything still queued, once the client's threads are gone.
    std::vector<TcpMessageClient::Message> DrainAfterJoin() {
        client->Disconnect();
        std::vector<TcpMessageClient::Message> rest;
        TcpMessageClient::Message message;
        while (client->GetNextMessage(message))
            rest.push_back(message);
        return rest;
    }

    TestTcpPeer peer;
    uint16_t port = 0;
    HookRecorder hooks;
    std::unique_ptr<TcpMessageClient> client;
};

TEST_F(TcpMessageClientTest, ConnectQueuesOneConnectedWithTheSocketId) {
    client->Connect("localhost", port);
    const auto event = NextEvent();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->eventType, EventType::Connected);
    EXPECT_TRUE(event->payload.empty());
    EXPECT_TRUE(client->Connected());
    EXPECT_NE(client->ConnectionId(), 0);
    EXPECT_EQ(event->connectionId, client->ConnectionId());
    EXPECT_TRUE(peer.AcceptOne(kWait));
}

TEST_F(TcpMessageClientTest, FramesEachPayloadWithItsBigEndianLength) {
    ConnectAndAccept();
    struct Case {
        std::string payload;
        std::string header;
    };
    const std::vector<Case> cases = {
        {"XX{}", std::string("\x00\x04", 2)},
        {std::string(300, 'm'), "\x01\x2C"},
        {"", std::string("\x00\x00", 2)},
        {std::string(65535, 'z'), "\xFF\xFF"},
    };
    std::string expected;
    for (const Case& c : cases) {
        ASSERT_TRUE(client->Send(c.payload));
        const auto frame = peer.NextFrame(kWait);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(*frame, c.payload);
        expected += c.header + c.payload;
    }
    EXPECT_EQ(peer.ReceivedBytes(), expected);  // nothing between the frames
}

TEST_F(TcpMessageClientTest, ReassemblesFramesSplitOverReadsAndSplitsMergedOnes) {
    ConnectAndAccept();
    const std::string first = TestTcpPeer::FrameOf("L1{\"a\":1}");
    const std::string second = TestTcpPeer::FrameOf("XX{}");
    const std::string third = TestTcpPeer::FrameOf(std::string(1000, 'q'));
    // One frame in three reads (the first cuts the header in half), then
    // two frames in one read, then a frame whose header shares a read with
    // the end of the one before.
    ASSERT_TRUE(peer.SendRaw(first, {1, 4}));
    ASSERT_TRUE(peer.SendRaw(second + third.substr(0, 1), {}));
    ASSERT_TRUE(peer.SendRaw(third.substr(1) + second, {}));

    const std::vector<std::string> expected = {"L1{\"a\":1}", "XX{}", std::string(1000, 'q'),
                                               "XX{}"};
    for (const std::string& payload : expected) {
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->eventType, EventType::Data);
        EXPECT_EQ(Text(event->payload), payload);
        EXPECT_EQ(event->connectionId, client->ConnectionId());
    }
}

TEST_F(TcpMessageClientTest, ReceivesTheLargestPayloadAFrameCanCarry) {
    ConnectAndAccept();
    const std::string big(65535, 'b');
    ASSERT_TRUE(peer.Send(big));
    const auto event = NextEvent();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->eventType, EventType::Data);
    EXPECT_EQ(Text(event->payload), big);
}

TEST_F(TcpMessageClientTest, ScriptedPeerRepliesReachTheClientInOrder) {
    peer.AutoEcho("XX");
    peer.OnCode("L1", [](const std::string&) {
        return std::vector<std::string>{"L2{ok}", "L3{}"};
    });
    ConnectAndAccept();
    ASSERT_TRUE(client->Send("XX{}"));
    ASSERT_TRUE(client->Send("L1{}"));
    for (const char* payload : {"XX{}", "L2{ok}", "L3{}"}) {
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(Text(event->payload), payload);
    }
    // Switched off, an XX frame gets no echo: the next thing the client
    // reads is the reply to the L1 sent after it.
    peer.AutoEcho("XX", false);
    ASSERT_TRUE(client->Send("XX{}"));
    ASSERT_TRUE(client->Send("L1{}"));
    for (const char* payload : {"L2{ok}", "L3{}"}) {
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(Text(event->payload), payload);
    }
}

TEST_F(TcpMessageClientTest, SendRefusesAnOversizePayloadWithAnErrorLine) {
    ConnectAndAccept();
    EXPECT_FALSE(client->Send(std::string(65536, 'x')));
    EXPECT_EQ(hooks.Count("error"), 1);
    EXPECT_TRUE(client->Connected());
    // Nothing of the refused payload went out: the next frame is the first.
    ASSERT_TRUE(client->Send("XX{}"));
    ASSERT_EQ(peer.NextFrame(kWait), "XX{}");
    EXPECT_EQ(peer.ReceivedBytes(), std::string("\x00\x04XX{}", 6));
}

// One line at the first refusal of an outage, one that counts them all when
// it ends, whatever the number of sends meanwhile.
TEST_F(TcpMessageClientTest, SendsRefusedWhileNotConnectedAreLoggedOncePerOutage) {
    for (int i = 0; i < 1000; ++i)
        EXPECT_FALSE(client->Send("XX{}"));
    EXPECT_EQ(hooks.Count("warn"), 1);
    EXPECT_NE(hooks.Find("warn", "not connected; payload of 4 bytes dropped"), "");
    EXPECT_EQ(client->ConnectionId(), 0);

    ConnectAndAccept();
    EXPECT_NE(hooks.Find("warn", "refused 1000 payloads (4000 bytes) while not connected"), "");
    EXPECT_EQ(hooks.Count("warn"), 2);

    peer.CloseConnection();
    ASSERT_EQ(NextEvent()->eventType, EventType::Disconnected);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(client->Send(""));
    client.reset();  // the outage ends with the client
    EXPECT_NE(hooks.Find("warn", "refused 10 payloads (0 bytes) while not connected"), "");
    EXPECT_EQ(hooks.Count("warn"), 4);
}

TEST_F(TcpMessageClientTest, PeerCloseGivesExactlyOneDisconnected) {
    ConnectAndAccept();
    const int32_t id = client->ConnectionId();
    ASSERT_TRUE(peer.Send("A1{}"));
    ASSERT_TRUE(peer.Send("A2{}"));
    peer.CloseConnection();

    for (const char* payload : {"A1{}", "A2{}"}) {
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->eventType, EventType::Data);
        EXPECT_EQ(Text(event->payload), payload);
    }
    const auto end = NextEvent();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->eventType, EventType::Disconnected);
    EXPECT_EQ(end->connectionId, id);
    EXPECT_FALSE(client->Connected());
    EXPECT_EQ(client->ConnectionId(), 0);
    EXPECT_FALSE(client->Send("XX{}"));
    EXPECT_TRUE(DrainAfterJoin().empty());  // no second Disconnected, even from Disconnect
}

TEST_F(TcpMessageClientTest, RefusedPortGivesExactlyOneDisconnectedAndNoConnected) {
    TestTcpPeer closed;
    const uint16_t refusedPort = closed.Listen();
    closed.Stop();

    client->Connect("127.0.0.1", refusedPort);
    const auto event = NextEvent();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->eventType, EventType::Disconnected);
    EXPECT_FALSE(client->Connected());
    EXPECT_GE(hooks.Count("error"), 1);
    EXPECT_TRUE(DrainAfterJoin().empty());
}

TEST_F(TcpMessageClientTest, PeerThatClosesRightAfterAcceptGivesConnectedThenDisconnected) {
    peer.RefuseNext(1);
    client->Connect("127.0.0.1", port);
    const auto first = NextEvent();
    const auto second = NextEvent();
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_EQ(first->eventType, EventType::Connected);
    EXPECT_EQ(second->eventType, EventType::Disconnected);
    EXPECT_EQ(first->connectionId, second->connectionId);
    EXPECT_EQ(peer.AcceptedCount(), 0);
    EXPECT_TRUE(DrainAfterJoin().empty());
}

TEST_F(TcpMessageClientTest, UnresolvableHostGivesOneDisconnected) {
    client->Connect("no-such-host.invalid", port);
    const auto event = NextEvent(15000ms);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->eventType, EventType::Disconnected);
    EXPECT_TRUE(DrainAfterJoin().empty());
}

TEST_F(TcpMessageClientTest, DisconnectWhileIdleQueuesNothing) {
    client->Disconnect();
    TcpMessageClient::Message message;
    EXPECT_FALSE(client->GetNextMessage(message));

    // Nor after a connection that already ended and was reported.
    ConnectAndAccept();
    client->Disconnect();
    ASSERT_EQ(NextEvent().value().eventType, EventType::Disconnected);
    client->Disconnect();
    EXPECT_FALSE(client->GetNextMessage(message));
}

TEST_F(TcpMessageClientTest, DisconnectClosesTheSocketAndQueuesOneDisconnectedAtOnce) {
    ConnectAndAccept();
    const int32_t id = client->ConnectionId();
    client->Disconnect();
    EXPECT_FALSE(client->Connected());
    EXPECT_EQ(client->ConnectionId(), 0);
    // Queued before Disconnect returned.
    TcpMessageClient::Message message;
    ASSERT_TRUE(client->GetNextMessage(message));
    EXPECT_EQ(message.eventType, EventType::Disconnected);
    EXPECT_EQ(message.connectionId, id);
    EXPECT_FALSE(client->GetNextMessage(message));
    EXPECT_TRUE(peer.WaitForClientClose(kWait));
    EXPECT_EQ(hooks.Count("error"), 0);
}

TEST_F(TcpMessageClientTest, ReconnectGetsANewIdAndItsOwnEvents) {
    ConnectAndAccept();
    const int32_t firstId = client->ConnectionId();
    // Connect on a connected client ends the first connection first.
    client->Connect("127.0.0.1", port);
    const auto end = NextEvent();
    const auto start = NextEvent();
    ASSERT_TRUE(end.has_value() && start.has_value());
    EXPECT_EQ(end->eventType, EventType::Disconnected);
    EXPECT_EQ(end->connectionId, firstId);
    EXPECT_EQ(start->eventType, EventType::Connected);
    EXPECT_NE(start->connectionId, firstId);
    ASSERT_TRUE(peer.AcceptOne(kWait));
    ASSERT_TRUE(client->Send("XX{}"));
    EXPECT_EQ(peer.NextFrame(kWait), "XX{}");
}

TEST_F(TcpMessageClientTest, FrameOverTheMaximumMessageSizeClosesWithAnErrorLine) {
    client->SetMaxMessageSize(100);
    ConnectAndAccept();
    ASSERT_TRUE(peer.Send(std::string(100, 'k')));  // at the limit: accepted
    ASSERT_TRUE(peer.Send(std::string(101, 'k')));
    const auto data = NextEvent();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->eventType, EventType::Data);
    EXPECT_EQ(data->payload.size(), 100u);
    const auto end = NextEvent();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->eventType, EventType::Disconnected);
    EXPECT_EQ(hooks.Count("error"), 1);
    EXPECT_TRUE(peer.WaitForClientClose(kWait));
}

TEST_F(TcpMessageClientTest, ReplacingAConnectedClientLeavesNoThread) {
    const int before = ThreadCount();
    ASSERT_GT(before, 0);
    ConnectAndAccept();
    ASSERT_TRUE(client->Send("XX{}"));
    ASSERT_TRUE(peer.NextFrame(kWait).has_value());
    EXPECT_EQ(ThreadCount(), before + 2);  // one receive and one send thread

    client = std::make_unique<TcpMessageClient>();  // the old one is destroyed
    EXPECT_EQ(ThreadCountSettlingAt(before, kWait), before);
    EXPECT_TRUE(peer.WaitForClientClose(kWait));
}

// A loopback listener that never accepts, with its accept queue filled by one
// connection: a further connect stays unanswered in the SYN stage.
class StalledListener {
public:
    StalledListener() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 0);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ~StalledListener() {
        ::close(m_filler);
        ::close(m_listener);
    }
    uint16_t port = 0;

private:
    int m_listener = -1;
    int m_filler = -1;
};

TEST_F(TcpMessageClientTest, DisconnectWhileConnectingStopsTheAttemptWithOneDisconnected) {
    StalledListener stalled;
    client->Connect("127.0.0.1", stalled.port);
    EXPECT_FALSE(NextEvent(100ms).has_value());  // still connecting
    const auto started = std::chrono::steady_clock::now();
    client->Disconnect();  // must not wait for the operating system's time-out
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2000ms);
    EXPECT_FALSE(client->Connected());
    const std::vector<TcpMessageClient::Message> events = DrainAfterJoin();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventType, EventType::Disconnected);
}

TEST(TcpMessageClientHeaderTest, OnlyTheTwoByteHeaderIsSupported) {
    EXPECT_TRUE(TcpMessageClient::SetHeaderSize(2));
    EXPECT_FALSE(TcpMessageClient::SetHeaderSize(4));
    EXPECT_FALSE(TcpMessageClient::SetHeaderSize(1));
}

// --- bounded queues ----------------------------------------------------------

namespace {

// The number in `line` right after `before`, or -1.
long long NumberAfter(const std::string& line, const std::string& before) {
    const size_t at = line.find(before);
    return at == std::string::npos ? -1 : std::stoll(line.substr(at + before.size()));
}

}  // namespace

// Against a peer that does not read, the send queue fills to its bound of
// messages (small payloads, empty ones too) or of bytes (large ones, each
// counted with its framing); the refusals of one run give one line at the
// start and one with their count once the queue has drained.
TEST_F(TcpMessageClientTest, TheSendQueueIsBoundedByMessagesAndBytesAndLogsOncePerRun) {
    constexpr size_t kCost = sizeof(engine::Bytes) + 2;  // a message's cost besides its payload
    for (const size_t size : {size_t{0}, size_t{1}, size_t{1000}}) {
        SCOPED_TRACE("payloads of " + std::to_string(size) + " bytes");
        HookRecorder hooks;
        client = std::make_unique<TcpMessageClient>();
        hooks.Attach(*client);
        ConnectAndAccept();
        peer.PauseReading(true);
        const std::string payload(size, 'p');
        // The socket buffers take some; the queue then fills up to its bound.
        long long accepted = 0;
        const long long most = 20'000'000;
        while (accepted < most && client->Send(std::string_view(payload)))
            ++accepted;
        ASSERT_LT(accepted, most) << "Send never refused";
        constexpr int kRefusals = 100'000;
        // The send thread may still get frames into the kernel's buffers
        // (more often on a loaded machine); a run of refusals ends only once
        // the queue has drained to half, and the next refusal opens another.
        const std::string opened = "send queue full (";
        const std::string ended = "while the send queue was full";
        for (int refused = 1; refused < kRefusals;)
            refused += client->Send(std::string_view(payload)) ? 0 : 1;
        const std::string full = hooks.Find("warn", opened);
        EXPECT_NE(full.find("TcpMessageClient (" + std::to_string(client->ConnectionId()) + ")"),
                  std::string::npos)
            << full;
        EXPECT_NE(full.find("bounds 65536 messages, 4194304 bytes"), std::string::npos) << full;
        // One line opens each run, one closes it; the last run is still open.
        const int runs = hooks.CountWith("warn", opened);
        EXPECT_GE(runs, 1);
        EXPECT_EQ(hooks.CountWith("warn", ended), runs - 1);
        EXPECT_EQ(hooks.Count("warn"), 2 * runs - 1);
        // What is queued stays within both bounds.
        const long long queued = NumberAfter(full, "send queue full (");
        const long long queuedBytes = NumberAfter(full, " messages, ");
        EXPECT_LE(queued, static_cast<long long>(TcpMessageClient::kMaxSendQueueMessages));
        EXPECT_LE(queuedBytes, static_cast<long long>(TcpMessageClient::kMaxSendQueueBytes));
        EXPECT_EQ(queuedBytes, queued * static_cast<long long>(kCost + size)) << full;
        const long long bound =
            size < 1000
                ? static_cast<long long>(TcpMessageClient::kMaxSendQueueMessages)
                : static_cast<long long>(TcpMessageClient::kMaxSendQueueBytes / (kCost + size));
        EXPECT_GE(queued, bound - 1) << full;

        // Once the peer reads again the queue drains, and the next accepted
        // payload closes the run with its count (sends refused while it
        // drained included).
        peer.PauseReading(false);
        EXPECT_TRUE(PollUntil(
            [&] {
                client->Send(std::string_view(payload));
                return hooks.CountWith("warn", ended) == runs;
            },
            kWait));
        // The closing lines count every refusal (those while it drained too).
        long long refused = 0;
        for (const std::string& count : hooks.AllWith("warn", ended)) {
            const long long inRun = NumberAfter(count, "refused ");
            EXPECT_EQ(NumberAfter(count, " payloads ("), inRun * static_cast<long long>(size))
                << count;
            refused += inRun;
        }
        EXPECT_GE(refused, kRefusals);
        EXPECT_EQ(hooks.Count("warn"), 2 * runs);
        client->SetLogHooks({}, {}, {});
        client->Disconnect();
    }
}

TEST_F(TcpMessageClientTest, ADisconnectCountsTheUnsentMessagesItDrops) {
    ConnectAndAccept();
    peer.PauseReading(true);
    const std::string payload(1000, 'p');
    int accepted = 0;
    while (accepted < 100'000 && client->Send(std::string_view(payload)))
        ++accepted;
    client->Disconnect();
    const std::string dropped = hooks.Find("warn", "queued messages unsent");
    ASSERT_FALSE(dropped.empty());
    // Most of what was accepted never left the queue.
    const long long count = NumberAfter(dropped, "with ");
    EXPECT_GT(count, 4000) << dropped;
    EXPECT_LE(count, accepted);
    EXPECT_NE(hooks.Find("warn", "refused 1 payloads (1000 bytes) while the send queue was full"),
              "");
}

// Nothing takes the events: the client closes the connection once the queue
// would pass its bound of bytes (large frames) or of messages (empty frames,
// which cost only bookkeeping), and what was queued within it is still
// delivered, then the end.
TEST_F(TcpMessageClientTest, AFloodThatIsNotTakenClosesTheConnectionAtTheReceiveBounds) {
    for (const size_t size : {size_t{60000}, size_t{0}}) {
        SCOPED_TRACE("frames of " + std::to_string(size) + " bytes");
        HookRecorder hooks;
        client = std::make_unique<TcpMessageClient>();
        hooks.Attach(*client);
        ConnectAndAccept();
        if (size > 0) {
            // The peer's writes fail once the client has closed.
            const std::string frame(size, 'f');
            const size_t most = 2 * TcpMessageClient::kMaxReceiveQueueBytes / size;
            size_t sent = 0;
            while (sent < most && peer.Send(frame))
                ++sent;
            ASSERT_LT(sent, most) << "the client never closed";
        } else {
            const size_t frames = TcpMessageClient::kMaxReceiveQueueMessages + 1000;
            ASSERT_TRUE(peer.SendRaw(std::string(2 * frames, '\0'), {}));
        }
        ASSERT_TRUE(peer.WaitForClientClose(kWait));
        const std::string error = hooks.Find("error", "receive queue over its bounds");
        EXPECT_NE(error.find("65536 messages, 16777216 bytes"), std::string::npos) << error;
        EXPECT_NE(error.find("closing the connection"), std::string::npos) << error;

        size_t data = 0;
        std::optional<TcpMessageClient::Message> event = NextEvent();
        for (; event.has_value() && event->eventType == EventType::Data; event = NextEvent())
            ++data;
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->eventType, EventType::Disconnected);
        EXPECT_GT(data, 0u);
        EXPECT_LE(data, TcpMessageClient::kMaxReceiveQueueMessages);
        EXPECT_LE(data * size, TcpMessageClient::kMaxReceiveQueueBytes);
        if (size == 0) {
            EXPECT_GT(data, TcpMessageClient::kMaxReceiveQueueMessages - 10);
        }
        client->SetLogHooks({}, {}, {});
        client->Disconnect();
    }
}

}  // namespace
