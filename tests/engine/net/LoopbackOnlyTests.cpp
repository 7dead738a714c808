// With GONDEL_LOOPBACK_ONLY=1 the HTTP client and the TCP message client reach
// nothing but this machine's loopback: any other host is refused before a
// name lookup, as a refused connection fails.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "NetTestWaits.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackGuard.h"
#include "engine/net/TcpMessageClient.h"
#include "support/LogRecorder.h"
#include "support/TestHttpPeer.h"
#include "support/TestTcpPeer.h"

namespace {

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::LoopbackGuard;
using engine::MainThread;
using engine::TcpMessageClient;
using EventType = TcpMessageClient::EventType;
using namespace std::chrono_literals;

// This caps each wait and is not a delay: PollUntil returns as soon as its condition holds, so
// only a failing wait takes the full ten seconds.
constexpr auto kWait = 10000ms;
constexpr const char* kRefusal = "refused: not a loopback host (GONDEL_LOOPBACK_ONLY)";

// Sets the variable for one test and puts the caller's value back.
class ScopedVariable {
public:
    // A null value unsets the variable for the scope. The name is kept as a bare pointer, so it
    // must outlive this object; the literals and constants passed here do.
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        // The old value is copied into a string before the change, because setenv or unsetenv may
        // invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An empty m_old means the variable was not set at all, so it is unset again, not set to an
    // empty string. Nested scopes unwind in reverse order, each giving back the value it found.
    ~ScopedVariable() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A listener on ::1 that answers every connection, once its request head has
// come (or the peer closed), with one small HTTP answer. Port() is 0 where
// this machine has no IPv6 loopback.
class Ipv6LoopbackPeer {
public:
    Ipv6LoopbackPeer() {
        m_listener = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        socklen_t length = sizeof address;
        // sin6_port is still zero here, so bind lets the kernel pick a free port and getsockname
        // reads the choice back into address. The first failing call ends the chain and leaves
        // m_port at 0 with no thread started, which callers take as the cue to skip their IPv6
        // part.
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        m_port = ntohs(address.sin6_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The order matters: shutdown makes the blocked accept4 fail, join waits until Serve has left,
    // and only then is the descriptor closed. Closing it earlier could let its number be reused
    // while Serve still calls accept4 on it. The join also waits for a connection being served, so
    // its client must finish its head or close first.
    ~Ipv6LoopbackPeer() {
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);  // wakes accept
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    Ipv6LoopbackPeer(const Ipv6LoopbackPeer&) = delete;
    Ipv6LoopbackPeer& operator=(const Ipv6LoopbackPeer&) = delete;

    uint16_t Port() const { return m_port; }
    int Accepted() const { return m_accepted; }

private:
    // Serves one connection at a time on m_thread and ends when accept4 fails, as it does once the
    // destructor has shut the listener down.
    void Serve() {
        for (;;) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                return;
            ++m_accepted;
            std::string head;
            char chunk[1024];
            // The whole collected head is searched after each read, since the blank line may be
            // split between two chunks. A close or an error also leaves the loop, and the answer
            // is still tried.
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
                if (got <= 0)
                    break;
                head.append(chunk, static_cast<size_t>(got));
            }
            // Content-Length must match the body: "six!" is 4 bytes. The tests compare the text,
            // so all of these change together.
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nsix!";
            // The peer may already be gone, so the result is ignored, and MSG_NOSIGNAL keeps a
            // broken connection from killing the test process with SIGPIPE.
            [[maybe_unused]] const ssize_t sent =
                ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

TEST(LoopbackOnlyHosts, OnlyLoopbackLiteralsAndLocalhostPass) {
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"127.0.0.1", true},
        {"127.3.2.1", true},
        {"::1", true},
        {"[::1]", true},
        {"0:0:0:0:0:0:0:1", true},
        {"::ffff:127.0.0.1", true},
        {"localhost", true},
        {"LocalHost", true},
        {"api.gondel.example", false},
        {"game.gondel.example", false},
        {"localhost.example", false},
        {"127.0.0.1.example", false},
        {"10.0.0.1", false},
        {"192.168.1.20", false},
        {"0.0.0.0", false},
        {"127.1", false},  // a short form is left to a resolver: never taken
        {"2001:db8::1", false},
        {"[2001:db8::1]", false},
        {"::", false},
        {"::ffff:10.0.0.1", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoopbackGuard::IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(LoopbackOnlyHosts, TheGuardIsOnOnlyWithTheVariableSetToOne) {
    {
        ScopedVariable unset(LoopbackGuard::kVariable, nullptr);
        EXPECT_FALSE(LoopbackGuard::Refuses("api.gondel.example"));
    }
    {
        // Being set is not enough: "0" leaves the guard off just as an absent variable does. The
        // three answers differ within one process, so the guard cannot keep the value from its
        // first use.
        ScopedVariable off(LoopbackGuard::kVariable, "0");
        EXPECT_FALSE(LoopbackGuard::Refuses("api.gondel.example"));
    }
    ScopedVariable on(LoopbackGuard::kVariable, "1");
    EXPECT_TRUE(LoopbackGuard::Refuses("api.gondel.example"));
    EXPECT_FALSE(LoopbackGuard::Refuses("127.0.0.1"));
}

// The HTTP client on the main thread's post queue, with the guard on.
class LoopbackOnlyHttp : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::Clear();
        ASSERT_NE(peer.Listen(), 0);
        peer.On("GET", "/x",
                [](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(200, "here"); });
    }
    // The client is destroyed while the peer and the log still exist. Draining comes after that,
    // so callbacks it has left in the queue run here and not in a later test.
    void TearDown() override {
        client.reset();
        MainThread::Drain();
        MainThread::Clear();
    }

    // Turns the asynchronous request into a blocking call. The callback stores its result in a
    // local, and the drain inside the polling condition is what lets it run, on this thread, so
    // the local needs no lock.
    HttpResponse Get(const std::string& url) {
        HttpRequest request;
        request.Method = HttpMethod::Get;
        request.Url = url;
        std::optional<HttpResponse> response;
        client->Start(std::move(request), [&](HttpResponse r) { response = std::move(r); });
        const bool done = PollUntil(
            [&] {
                MainThread::Drain();
                return response.has_value();
            },
            kWait);
        EXPECT_TRUE(done) << url << ": no answer within the time-out";
        // On a time-out the failure is already recorded; a default response lets the caller's
        // checks go on instead of throwing on an empty optional.
        return response.value_or(HttpResponse{});
    }

    std::string PeerUrl(const std::string& host, const std::string& path = "/x") const {
        return "http://" + host + ":" + std::to_string(peer.Port()) + path;
    }

    // Members are built in declaration order and destroyed in reverse, so the guard is on before
    // the client exists and stays on until the client is gone.
    ScopedVariable guard{LoopbackGuard::kVariable, "1"};
    TestHttpPeer peer;
    LogRecorder log;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

TEST_F(LoopbackOnlyHttp, OtherHostsFailAsARefusedConnectionWithOneLineNamingThem) {
    struct Case {
        std::string url;
        std::string host;  // as the line names it
    };
    const Case cases[] = {
        {"https://api.gondel.example/user/login", "api.gondel.example"},
        {"http://10.20.30.40:18080/x", "10.20.30.40"},
        {"http://[2001:db8::7]:18080/x", "[2001:db8::7]"},
        // No scheme: libcurl would guess http and look the name up.
        {"cdn.gondel.example/bundles/a.tar", "cdn.gondel.example"},
    };
    for (const Case& c : cases) {
        // The counts below are exact, so lines from the previous case must go first.
        log.Clear();
        const HttpResponse response = Get(c.url);
        EXPECT_EQ(response.Outcome, HttpOutcome::ConnectionError) << c.url;
        EXPECT_EQ(response.ErrorText, "Cannot connect to destination host") << c.url;
        EXPECT_EQ(response.Status, 0) << c.url;
        // One error in total and one matching line together prove that the refusal is the only
        // error logged.
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << c.url;
        EXPECT_EQ(log.CountContaining("HttpClient: cannot connect to " + c.host + ": " + kRefusal),
                  1u)
            << c.url;
    }
    EXPECT_TRUE(peer.Requests().empty());
}

// libcurl takes any name under "localhost" to the loopback itself: without
// the guard such a URL reaches the peer, so its refusal shows that nothing
// was resolved or connected first.
TEST_F(LoopbackOnlyHttp, ANameThatWouldReachThePeerIsRefusedBeforeItIsResolved) {
    const std::string url = PeerUrl("gondel.localhost");
    const HttpResponse refused = Get(url);
    EXPECT_EQ(refused.Outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(log.CountContaining(std::string("cannot connect to gondel.localhost: ") + kRefusal),
              1u);
    EXPECT_TRUE(peer.Requests().empty());

    // This hides the fixture's "1" until the test body ends. The same client then gets through, so
    // the setting has to be looked up per request and not when the client is built.
    ScopedVariable off(LoopbackGuard::kVariable, nullptr);
    const HttpResponse reached = Get(url);
    EXPECT_EQ(reached.Outcome, HttpOutcome::Completed);
    EXPECT_EQ(reached.Text(), "here");
    // Two requests were made but the peer saw one, which is the one sent after the guard went off.
    EXPECT_EQ(peer.Requests("/x").size(), 1u);
}

TEST_F(LoopbackOnlyHttp, LoopbackAddressesAndLocalhostAreReached) {
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        const HttpResponse response = Get(PeerUrl(host));
        EXPECT_EQ(response.Outcome, HttpOutcome::Completed) << host;
        EXPECT_EQ(response.Text(), "here") << host;
    }
    Ipv6LoopbackPeer v6;
    if (v6.Port() != 0) {
        const HttpResponse response =
            Get("http://[::1]:" + std::to_string(v6.Port()) + "/anything");
        EXPECT_EQ(response.Outcome, HttpOutcome::Completed);
        EXPECT_EQ(response.Text(), "six!");
    }
    EXPECT_FALSE(log.Contains(kRefusal));
    EXPECT_EQ(peer.Requests("/x").size(), 2u);
}

TEST_F(LoopbackOnlyHttp, ARedirectOffLoopbackIsRefusedOneOnLoopbackFollowed) {
    peer.On("GET", "/away", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(302, "moved", {{"Location", "https://api.gondel.example/x"}});
    });
    const std::string here = PeerUrl("localhost");
    peer.On("GET", "/stay", [here](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(302, "moved", {{"Location", here}});
    });

    const HttpResponse away = Get(PeerUrl("127.0.0.1", "/away"));
    EXPECT_EQ(away.Outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(away.ErrorText, "Cannot connect to destination host");
    // The peer did answer 302, but the refused hop decides the result: the status is 0, as if no
    // answer had come.
    EXPECT_EQ(away.Status, 0);
    EXPECT_EQ(log.CountContaining(std::string("cannot connect to api.gondel.example: ") + kRefusal),
              1u);

    // Drops the refusal logged for the first redirect, which would otherwise fail the last check.
    log.Clear();
    const HttpResponse stay = Get(PeerUrl("127.0.0.1", "/stay"));
    EXPECT_EQ(stay.Outcome, HttpOutcome::Completed);
    EXPECT_EQ(stay.Text(), "here");
    EXPECT_FALSE(log.Contains(kRefusal));
}

// The TCP message client with the guard on; its lines come through its hooks.
class LoopbackOnlyTcp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(peer.Listen(), 0);
        // Only the third hook, for errors, is set. The list is guarded by the mutex so that the
        // hook may be called from a thread other than the test's.
        client.SetLogHooks({}, {}, [this](const std::string& line) {
            std::lock_guard lock(mutex);
            errors.push_back(line);
        });
    }

    // Takes one event off the client's queue, polling until there is one; an empty result means
    // the time-out passed.
    std::optional<TcpMessageClient::Message> NextEvent() {
        TcpMessageClient::Message message;
        if (PollUntil([&] { return client.GetNextMessage(message); }, kWait))
            return message;
        return std::nullopt;
    }
    std::vector<std::string> Errors() {
        std::lock_guard lock(mutex);
        return errors;
    }

    ScopedVariable guard{LoopbackGuard::kVariable, "1"};
    TestTcpPeer peer;
    TcpMessageClient client;
    std::mutex mutex;
    std::vector<std::string> errors;
};

TEST_F(LoopbackOnlyTcp, OtherHostsEndInTheDisconnectOfAFailedAttemptWithOneLine) {
    for (const std::string host : {"game.gondel.example", "10.20.30.40", "2001:db8::7"}) {
        client.Connect(host, 18081);
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value()) << host;
        EXPECT_EQ(event->eventType, EventType::Disconnected) << host;
        EXPECT_FALSE(client.Connected());
        // The lines are read right after the event, so this relies on the refusal being logged
        // before the Disconnected event can be taken.
        const std::vector<std::string> lines = Errors();
        ASSERT_EQ(lines.size(), 1u) << host;
        // Here the host is given and logged without brackets, unlike in the HTTP test: the third
        // case reads "cannot connect to 2001:db8::7:18081: " and then the refusal.
        EXPECT_NE(lines.back().find("cannot connect to " + host + ":18081: " + kRefusal),
                  std::string::npos)
            << lines.back();
        client.Disconnect();
        // Locked only after Disconnect, so a hook called during it would not block. The lock lasts
        // to the end of the pass, and Errors() takes the same non-recursive mutex, so it must not
        // be called below this line.
        std::lock_guard lock(mutex);
        errors.clear();
    }
    EXPECT_EQ(peer.AcceptedCount(), 0);
}

TEST_F(LoopbackOnlyTcp, LoopbackAddressesAndLocalhostConnect) {
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        client.Connect(host, peer.Port());
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value()) << host;
        EXPECT_EQ(event->eventType, EventType::Connected) << host;
        client.Disconnect();
        // Empties the queue so that an event left from this connection is not taken for the next
        // host's first event.
        TcpMessageClient::Message rest;
        while (client.GetNextMessage(rest)) {
        }
    }
    Ipv6LoopbackPeer v6;
    if (v6.Port() != 0) {
        client.Connect("::1", v6.Port());
        const auto event = NextEvent();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->eventType, EventType::Connected);
        // No request head is ever sent here, so the listener's thread waits in recv until the
        // connection ends. Disconnecting first lets the destructor of v6 join that thread.
        client.Disconnect();
    }
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
