/*
 * Runs the HTTP client against peers on the local machine and checks what goes over the wire, how
 * each way of ending is reported and where the handlers run. The client works in the background
 * and posts its results to the main thread's queue, which the fixture drains until the response is
 * there. One peer answers by route, while a raw one records the bytes it got and can stall, drip
 * or close as scripted. Handlers write into shared result objects, which stay alive for as long as
 * a handler still refers to them. Several tests measure real time, with bounds wide enough for a
 * slow machine.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "NetTestWaits.h"
#include "engine/core/MainThread.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "support/RawHttpPeer.h"
#include "support/TestHttpPeer.h"

namespace {

using engine::Bytes;
using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThread;
using namespace std::chrono_literals;

// An upper bound for waits that should end far sooner. It is also longer than the peer's delays,
// so a missed cancel shows up as a late answer.
constexpr auto kWait = 10000ms;

Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Shared between a test and its coroutine, so it stays valid whichever of them ends first.
struct Awaited {
    std::optional<HttpResponse> response;
    bool resumedWhileDraining = false;
};

// Awaits one Send and notes where it resumed.
engine::Task<void> AwaitSend(HttpClient* client, HttpRequest request,
                             engine::CancellationToken token, const bool* draining,
                             std::shared_ptr<Awaited> out) {
    // The parameters are taken by value and so live in the coroutine's frame. References could
    // dangle by the time the answer comes.
    HttpResponse response = co_await client->Send(std::move(request), token);
    // Read straight after the resumption, before the flag can change. The flag itself is reached
    // through a plain pointer and has to outlive the task.
    out->resumedWhileDraining = *draining;
    out->response = std::move(response);
}

// Drives the main thread the way the frame loop does: posted actions run only
// inside Drain. Every handler checks that it runs there, on this thread.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process, so actions left by an earlier test would
        // otherwise run in this one's first drain.
        MainThread::Clear();
        ASSERT_NE(peer.Listen(), 0);
    }
    void TearDown() override {
        // The order matters. Destroying the client cancels what is in flight and queues the
        // completions; the drain runs them while the fixture they point to still exists, and the
        // last Clear leaves an empty queue behind.
        client.reset();
        Drain();
        MainThread::Clear();
    }

    void Drain() {
        // The flag is up just for the length of the drain, which is how a handler can tell that it
        // was called from inside one.
        draining = true;
        MainThread::Drain();
        draining = false;
    }

    struct Result {
        std::optional<HttpResponse> response;
        std::vector<float> progress;
        // Noted at the moment of the call, because the list of values alone would not show that
        // one came too late.
        bool progressAfterDone = false;
        // Set by a handler that runs outside a drain or on another thread; Await turns it into a
        // failure.
        bool offMainPhase = false;
    };

    // Wraps the caller's result in checking handlers and returns the id that Cancel takes. The
    // handlers share ownership of result, so a test may end without waiting for it. They also use
    // the fixture through this, which is why TearDown drains before the fixture goes away.
    HttpClient::TransferId Start(HttpRequest request, std::shared_ptr<Result> result,
                                 bool withProgress = false) {
        const auto mainThread = std::this_thread::get_id();
        auto onDone = [this, result, mainThread](HttpResponse response) {
            if (!draining || std::this_thread::get_id() != mainThread)
                result->offMainPhase = true;
            result->response = std::move(response);
        };
        HttpClient::ProgressHandler onProgress;
        // Without the flag the client gets an empty handler, so the other tests also cover
        // transfers for which nobody wants progress.
        if (withProgress) {
            onProgress = [this, result, mainThread](float value) {
                if (!draining || std::this_thread::get_id() != mainThread) {
                    result->offMainPhase = true;
                }
                if (result->response)
                    result->progressAfterDone = true;
                result->progress.push_back(value);
            };
        }
        return client->Start(std::move(request), onDone, onProgress);
    }

    // Drains (as frames would) until the response arrived.
    HttpResponse Await(const std::shared_ptr<Result>& result) {
        const bool done = PollUntil(
            [&] {
                // The response can be set from inside a drain alone, so each poll has to drain
                // before it looks.
                Drain();
                return result->response.has_value();
            },
            kWait);
        // ASSERT works in void functions only, so after a time-out the caller goes on with a
        // default response.
        EXPECT_TRUE(done) << "no response within the time-out";
        EXPECT_FALSE(result->offMainPhase) << "a handler ran outside MainThread::Drain";
        return result->response.value_or(HttpResponse{});
    }

    // took, when given, receives the real time the exchange lasted.
    HttpResponse Exchange(HttpRequest request,
                          std::chrono::steady_clock::duration* took = nullptr) {
        // The time taken runs until the response was drained, so it is slightly longer than the
        // transfer itself.
        const auto started = std::chrono::steady_clock::now();
        auto result = std::make_shared<Result>();
        Start(std::move(request), result);
        HttpResponse response = Await(result);
        if (took != nullptr)
            *took = std::chrono::steady_clock::now() - started;
        return response;
    }

    static HttpRequest Get(const std::string& url) {
        HttpRequest request;
        request.Method = HttpMethod::Get;
        request.Url = url;
        return request;
    }

    TestHttpPeer peer;
    // Held by pointer so that a test can destroy it while a transfer is still running.
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    bool draining = false;
};

TEST_F(HttpClientTest, SendsTheHeadersInTheGivenOrderAndNoExpect) {
    RawHttpPeer raw;
    ASSERT_NE(raw.Listen(), 0);
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = raw.BaseUrl() + "/rest/getUser";
    // This order is not alphabetical, so a client that sorted its headers, or kept them in a
    // sorted map, would fail the comparison below.
    request.Headers = {{"Auth-Token", "tok"},
                       {"Cookie", "lt=tok"},
                       {"Retry", "1"},
                       {"Content-Type", "application/json"},
                       {"Cache-Control", "no-cache"},
                       {"utp", "1700000000000"},
                       {"Digest", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0="},
                       {"Accept-Encoding", "gzip"}};
    // Large enough that libcurl would ask for 100-continue on its own.
    const std::string body = "{\"pad\":\"" + std::string(2 * 1024 * 1024, 'p') + "\"}";
    request.Body = ToBytes(body);

    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.Outcome, HttpOutcome::Completed);
    EXPECT_EQ(response.Text(), "ok");
    ASSERT_TRUE(raw.WaitForRequests(1, kWait));
    const RawHttpPeer::Capture capture = raw.Requests().at(0);
    // rfind with position 0 matches at the start and nowhere else, which makes it a prefix test.
    EXPECT_EQ(capture.head.rfind("POST /rest/getUser HTTP/1.1\r\n", 0), 0u) << capture.head;
    EXPECT_EQ(capture.body, body);

    const std::vector<std::string> names = RawHttpPeer::HeaderNames(capture.head);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Host");
    std::vector<std::string> ours;
    for (const std::string& name : names) {
        EXPECT_NE(name, "Expect") << capture.head;
        // Headers that libcurl adds itself, such as Host and Content-Length, are left out. The
        // test thereby fixes the order of the request's own headers without fixing where libcurl
        // puts the others.
        const bool isOurs = std::any_of(request.Headers.begin(), request.Headers.end(),
                                        [&](const auto& h) { return h.first == name; });
        if (isOurs)
            ours.push_back(name);
    }
    EXPECT_EQ(ours,
              (std::vector<std::string>{"Auth-Token", "Cookie", "Retry", "Content-Type",
                                        "Cache-Control", "utp", "Digest", "Accept-Encoding"}));
    // The length has to be the exact size of the body, with the line breaks on both sides ruling
    // out a match inside another header.
    EXPECT_NE(capture.head.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"),
              std::string::npos);
    EXPECT_NE(capture.head.find("\r\nDigest: qZk+NkcGgWq6PiVxeFDCbJzQ2J0=\r\n"), std::string::npos);
}

TEST_F(HttpClientTest, RefusesAHeaderValueThatWouldBreakTheHead) {
    HttpRequest request = Get(peer.BaseUrl() + "/x");
    // Written out as it stands, this value would end its own line and begin a second header.
    request.Headers = {{"Auth-Token", "tok\r\nX-Injected: 1"}};
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.Outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(response.ErrorText, "Invalid request header");
    EXPECT_TRUE(peer.Requests().empty());  // nothing was sent
}

TEST_F(HttpClientTest, KeepsAGzipBodyRawWithItsContentEncoding) {
    const nlohmann::json answer = {{"getUser", {{"sts", "S"}, {"name", "Ann"}}}};
    peer.On("POST", "/getUser",
            [&](const TestHttpPeer::Request&) { return TestHttpPeer::Json(200, answer, true); });
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = peer.BaseUrl() + "/getUser";
    request.Headers = {{"Content-Type", "application/json"}, {"Accept-Encoding", "gzip"}};
    request.Body = ToBytes("{}");

    const HttpResponse response = Exchange(request);
    ASSERT_EQ(response.Outcome, HttpOutcome::Completed);
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Header("content-encoding"), "gzip");
    ASSERT_GE(response.Body.size(), 2u);
    // The body still starts with the gzip header, so the client has not unpacked it, although the
    // request accepted gzip. Unpacking, with a cap, is left to the caller.
    EXPECT_EQ(response.Body[0], 0x1F);
    EXPECT_EQ(response.Body[1], 0x8B);
    const auto inflated = engine::Gzip::Inflate(response.Body, 1024 * 1024);
    ASSERT_TRUE(inflated.has_value());
    EXPECT_EQ(nlohmann::json::parse(inflated->begin(), inflated->end()), answer);
    EXPECT_EQ(peer.Requests("/getUser").at(0).body, "{}");
}

TEST_F(HttpClientTest, ErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    struct Case {
        int status;
        std::string errorText;
    };
    for (const Case& c :
         {Case{500, "HTTP/1.1 500 Internal Server Error"}, Case{404, "HTTP/1.1 404 Not Found"}}) {
        const std::string body = "{\"cmd\":{\"sts\":\"F\",\"eNr\":5002}}";
        // Set again in each turn because the lambda refers to this turn's status and body.
        peer.On("POST", "/cmd", [&](const TestHttpPeer::Request&) {
            return TestHttpPeer::Bytes(c.status, body, {{"Content-Type", "application/json"}});
        });
        HttpRequest request;
        request.Method = HttpMethod::Post;
        request.Url = peer.BaseUrl() + "/cmd";
        const HttpResponse response = Exchange(request);
        // An answer did arrive, which sets this apart from a connection error, where the status
        // stays 0. Body and headers are kept because the server's own error code is in them.
        EXPECT_EQ(response.Outcome, HttpOutcome::ProtocolError);
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.Status, c.status);
        EXPECT_EQ(response.Text(), body);
        EXPECT_EQ(response.ErrorText, c.errorText);
        EXPECT_EQ(response.Header("Content-Type"), "application/json");
    }
}

TEST_F(HttpClientTest, BodyOverTheLimitFailsAndOneWithinItIsKept) {
    const std::string body(1000, 'b');
    peer.On("GET", "/big",
            [&](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(200, body); });
    struct Case {
        std::optional<size_t> limit;
        bool tooLarge;
    };
    // The body has 1000 bytes, so 999 is too small and 1000 still fits: the limit is inclusive.
    // With no limit set the default cap applies, and that lies far above this size.
    for (const Case& c : {Case{999, true}, Case{10, true}, Case{1000, false}, Case{4096, false},
                          Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.limit ? std::to_string(*c.limit) : "none");
        HttpRequest request = Get(peer.BaseUrl() + "/big");
        request.MaxBodyBytes = c.limit;
        const HttpResponse response = Exchange(request);
        if (c.tooLarge) {
            EXPECT_EQ(response.Outcome, HttpOutcome::ConnectionError);
            EXPECT_EQ(response.ErrorText, "Response body too large");
        } else {
            EXPECT_EQ(response.Outcome, HttpOutcome::Completed);
            EXPECT_EQ(response.Status, 200);
            EXPECT_EQ(response.Text(), body);
        }
    }
}

TEST_F(HttpClientTest, BodyWithoutADeclaredLengthIsCutAtTheLimit) {
    // No Content-Length: libcurl cannot refuse it up front, the body is
    // counted as it arrives.
    for (const bool tooLarge : {true, false}) {
        RawHttpPeer raw;
        ASSERT_NE(raw.Listen(), 0);
        // With neither a length nor chunks in the head, closing the connection is what marks the
        // end of the body.
        raw.SetReply("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'r'));
        HttpRequest request = Get(raw.BaseUrl() + "/stream");
        // 5000 bytes arrive, so 4999 is passed by the very last one and 5000 is just met.
        request.MaxBodyBytes = tooLarge ? 4999 : 5000;
        const HttpResponse response = Exchange(request);
        if (tooLarge) {
            EXPECT_EQ(response.Outcome, HttpOutcome::ConnectionError);
            EXPECT_EQ(response.ErrorText, "Response body too large");
        } else {
            EXPECT_EQ(response.Outcome, HttpOutcome::Completed);
            EXPECT_EQ(response.Body.size(), 5000u);
        }
    }
}

TEST_F(HttpClientTest, TimeOutCoversTheWholeExchange) {
    peer.On("POST", "/slow", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"slow", "late"}}).Delay(5000);
    });
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = peer.BaseUrl() + "/slow";
    // One second against an answer that comes after five. The connection is made and the request
    // sent, so the limit has to cover the wait for the answer too.
    request.TimeoutSeconds = 1;
    std::chrono::steady_clock::duration took{};
    const HttpResponse response = Exchange(request, &took);
    EXPECT_EQ(response.Outcome, HttpOutcome::Timeout);
    EXPECT_EQ(response.ErrorText, "Request timeout");
    EXPECT_TRUE(response.Body.empty());
    EXPECT_GE(took, 900ms);
    // This bound lies below the peer's delay of 5 s, so a client that simply waited for the answer
    // would fail here.
    EXPECT_LT(took, 4000ms);
}

TEST_F(HttpClientTest, RefusedConnectionAndMissingAnswerAreConnectionErrors) {
    // Listens just long enough to be given a port and then stops, which leaves an address on this
    // machine where nobody answers.
    TestHttpPeer closed;
    ASSERT_NE(closed.Listen(), 0);
    const std::string refusedUrl = closed.BaseUrl() + "/x";
    closed.Stop();
    const HttpResponse refused = Exchange(Get(refusedUrl));
    EXPECT_EQ(refused.Outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(refused.ErrorText, "Cannot connect to destination host");
    EXPECT_EQ(refused.Status, 0);

    peer.On("GET", "/drop",
            [](const TestHttpPeer::Request&) { return TestHttpPeer::CloseWithoutAnswer(); });
    const HttpResponse dropped = Exchange(Get(peer.BaseUrl() + "/drop"));
    EXPECT_EQ(dropped.Outcome, HttpOutcome::ConnectionError);
    // The connection was made but no status line came back, so the status is 0 as it is for a
    // refused one.
    EXPECT_EQ(dropped.Status, 0);
    // The wording for this case is not fixed; there just has to be one.
    EXPECT_FALSE(dropped.ErrorText.empty());

    // libcurl knows file addresses as well, so the client has to limit the schemes itself. The
    // empty body shows that nothing was read from the disk.
    const HttpResponse badScheme = Exchange(Get("file:///etc/passwd"));
    EXPECT_EQ(badScheme.Outcome, HttpOutcome::ConnectionError);
    EXPECT_TRUE(badScheme.Body.empty());
}

TEST_F(HttpClientTest, CancelAbortsTheTransferAndCompletesAsCancelled) {
    peer.On("GET", "/hang", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, "late").Delay(8000);
    });
    auto result = std::make_shared<Result>();
    const auto id = Start(Get(peer.BaseUrl() + "/hang"), result);
    // Waits until the request has reached the peer, so that the cancel meets a running transfer.
    ASSERT_TRUE(peer.WaitForRequests(1, kWait, "/hang"));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(client->Cancel(id));
    // Cancel itself delivers nothing: the cancelled response comes through the usual handler in a
    // later drain.
    const HttpResponse response = Await(result);
    EXPECT_EQ(response.Outcome, HttpOutcome::Cancelled);
    // The peer holds its answer back for 8 s, so an end within 4 s can come from the cancel alone.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4000ms);
    EXPECT_FALSE(client->Cancel(id));  // already finished
    // An id that this client has not handed out is turned down in the same way as a finished one.
    EXPECT_FALSE(client->Cancel(987654));
}

TEST_F(HttpClientTest, ProgressRisesToOneBeforeTheCompletion) {
    // Large enough to arrive in many pieces rather than in a single read.
    const std::string big(4 * 1024 * 1024, 'd');
    peer.On("GET", "/big",
            [&](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(200, big); });
    auto result = std::make_shared<Result>();
    Start(Get(peer.BaseUrl() + "/big"), result, true);
    const HttpResponse response = Await(result);
    ASSERT_EQ(response.Outcome, HttpOutcome::Completed);
    EXPECT_EQ(response.Body.size(), big.size());
    ASSERT_FALSE(result->progress.empty());
    // Compared exactly: the last value has to be 1 itself and not a quotient close to it.
    EXPECT_EQ(result->progress.back(), 1.0f);
    EXPECT_FALSE(result->progressAfterDone);
    // Equal neighbours count as sorted, so a value may be reported twice, but it may not fall.
    EXPECT_TRUE(std::is_sorted(result->progress.begin(), result->progress.end()));
    for (const float value : result->progress) {
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
}

TEST_F(HttpClientTest, CompletionWaitsForTheMainThreadDrain) {
    peer.On("GET", "/quick",
            [](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(200, "now"); });
    auto result = std::make_shared<Result>();
    Start(Get(peer.BaseUrl() + "/quick"), result);
    ASSERT_TRUE(peer.WaitForRequests(1, kWait));
    // However long the worker has had, nothing arrives without a drain.
    std::this_thread::sleep_for(100ms);
    // The peer has had the request for a while, so the answer may well be in already, but the
    // handler is still waiting in the queue.
    EXPECT_FALSE(result->response.has_value());
    EXPECT_EQ(Await(result).Text(), "now");
}

TEST_F(HttpClientTest, FollowsRedirectsAndReportsTheFinalAnswer) {
    peer.On("GET", "/old", [](const TestHttpPeer::Request&) {
        // The Location is a bare path, so it has to be resolved against the address of the first
        // request.
        return TestHttpPeer::Bytes(302, "moved", {{"Location", "/new"}});
    });
    peer.On("GET", "/new", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, "here", {{"X-Final", "yes"}});
    });
    const HttpResponse response = Exchange(Get(peer.BaseUrl() + "/old"));
    EXPECT_EQ(response.Outcome, HttpOutcome::Completed);
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Text(), "here");
    // The peer sent X-Final; the lookup ignores case.
    EXPECT_EQ(response.Header("x-final"), "yes");
    // Location belongs to the 302, whose headers must not be mixed into those of the final answer.
    EXPECT_FALSE(response.Header("Location").has_value());
}

TEST_F(HttpClientTest, ContentHostGetsRetryAfterFailuresFromAServedFolder) {
    // The process id in the name keeps test runs side by side from sharing a folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("h5-cdn-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "bundles");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // peer serves it.
    std::ofstream(dir / "bundles" / "cards.csv") << "id,name\n1,Ace\n";
    peer.ServeFolder("/cdn", dir);
    // The first two requests below this path get a 404 and the third is served from the folder.
    peer.FailTimes(2, 404, "/cdn/");

    const std::string url = peer.BaseUrl() + "/cdn/bundles/cards.csv";
    EXPECT_EQ(Exchange(Get(url)).Status, 404);
    EXPECT_EQ(Exchange(Get(url)).Status, 404);
    const HttpResponse served = Exchange(Get(url));
    EXPECT_EQ(served.Outcome, HttpOutcome::Completed);
    EXPECT_EQ(served.Text(), "id,name\n1,Ace\n");
    // An escape from the served folder (libcurl would fold a plain "/../").
    EXPECT_EQ(Exchange(Get(peer.BaseUrl() + "/cdn/%2e%2e/secret")).Status, 400);
    // Three requests for three calls: the client passes a 404 on and does not try again by itself.
    // The escape had another path and does not count here.
    EXPECT_EQ(peer.Requests("/cdn/bundles/cards.csv").size(), 3u);
    std::filesystem::remove_all(dir);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWhatIsInFlight) {
    peer.On("GET", "/hang", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, "late").Delay(8000);
    });
    auto result = std::make_shared<Result>();
    Start(Get(peer.BaseUrl() + "/hang"), result);
    ASSERT_TRUE(peer.WaitForRequests(1, kWait, "/hang"));
    client.reset();
    // Destroying the client can queue the completion but not run it, as that takes a drain. The
    // next line then gets the response with the client already gone, so the queued action must not
    // reach back into it.
    EXPECT_FALSE(result->response.has_value());
    EXPECT_EQ(Await(result).Outcome, HttpOutcome::Cancelled);
}

TEST_F(HttpClientTest, SendResumesTheAwaitingTaskInsideTheMainThreadDrain) {
    peer.On("GET", "/task",
            [](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(200, "done"); });
    auto out = std::make_shared<Awaited>();
    engine::Task<void> task =
        AwaitSend(client.get(), Get(peer.BaseUrl() + "/task"), {}, &draining, out);
    ASSERT_TRUE(PollUntil(
        [&] {
            Drain();
            return out->response.has_value();
        },
        kWait));
    // Shows that the coroutine went on from inside a drain, as plain handlers do, and not on the
    // client's own thread.
    EXPECT_TRUE(out->resumedWhileDraining);
    EXPECT_EQ(out->response->Outcome, HttpOutcome::Completed);
    EXPECT_EQ(out->response->Text(), "done");
}

TEST_F(HttpClientTest, CancellingTheTokenCompletesTheTaskAtOnceAsCancelled) {
    peer.On("GET", "/hang", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, "late").Delay(8000);
    });
    engine::CancellationTokenSource source;
    auto out = std::make_shared<Awaited>();
    engine::Task<void> task =
        AwaitSend(client.get(), Get(peer.BaseUrl() + "/hang"), source.Token(), &draining, out);
    ASSERT_TRUE(peer.WaitForRequests(1, kWait, "/hang"));
    // The peer is holding its answer back for 8 s, so this drain has nothing to deliver and the
    // task stays suspended.
    Drain();
    EXPECT_FALSE(out->response.has_value());

    source.Cancel();  // resumes the awaiter before it returns
    // There is no drain before this check. HttpClient::Cancel delivers through the queue, whereas
    // cancelling the token completes the awaiting task on the spot.
    ASSERT_TRUE(out->response.has_value());
    EXPECT_EQ(out->response->Outcome, HttpOutcome::Cancelled);
    EXPECT_FALSE(out->response->Succeeded());
    // The aborted transfer's own late completion changes nothing.
    client.reset();
    // With the client gone its transfer has ended too, so this drain delivers whatever it had
    // queued, and the check below sees the final state.
    Drain();
    EXPECT_EQ(out->response->Outcome, HttpOutcome::Cancelled);
}

TEST_F(HttpClientTest, AlreadyCancelledTokenGivesCancelled) {
    engine::CancellationTokenSource source;
    source.Cancel();
    auto out = std::make_shared<Awaited>();
    engine::Task<void> task =
        AwaitSend(client.get(), Get(peer.BaseUrl() + "/x"), source.Token(), &draining, out);
    // Checked without a drain or a wait: the task has already run to its end when AwaitSend
    // returns.
    ASSERT_TRUE(out->response.has_value());
    EXPECT_EQ(out->response->Outcome, HttpOutcome::Cancelled);
}

}  // namespace

// --- faults of the peer ------------------------------------------------------

using Step = RawHttpPeer::Step;

// The Content-Length tells the client where the body ends without a close, and HTTP/1.1 keeps
// connections open by default. Together they let a second request use the same connection.
const std::string kKeepAliveOk =
    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";

TEST_F(HttpClientTest, EveryBodyIsCappedEvenWhenTheRequestSetsNoLimit) {
    // An endless chunked body and an announced length far over the default
    // cap both end as a failure, with the process alive and memory bounded.
    struct Case {
        const char* name;
        Step step;
    };
    // One chunk in HTTP's chunked form: the size in hex, then the data. 0x4000 is 16384 bytes, so
    // 1024 chunks make up the default cap of 16 MiB and the next one passes it.
    const std::string chunk = "4000\r\n" + std::string(0x4000, 'e') + "\r\n";
    // The first case has no length to refuse, so its bytes have to be counted as they come. The
    // second announces 1 TiB and then sends nothing, so it can fail as too large on the
    // announcement alone.
    const Case cases[] = {
        {"endless chunked",
         Step{Step::Kind::Endless, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk}},
        {"huge length",
         Step{Step::Kind::Stall, "HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\n\r\n", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpPeer raw;
        ASSERT_NE(raw.Listen(), 0);
        raw.SetScript({c.step});
        const HttpResponse response = Exchange(Get(raw.BaseUrl() + "/big"));
        EXPECT_EQ(response.Outcome, HttpOutcome::ConnectionError);
        EXPECT_EQ(response.ErrorText, "Response body too large");
        EXPECT_TRUE(response.Body.empty());
    }
    EXPECT_EQ(HttpRequest::kDefaultMaxBodyBytes, 16u * 1024 * 1024);
}

TEST_F(HttpClientTest, APostIsNeverSentTwiceWhenAKeptConnectionCloses) {
    // The first exchange leaves a kept-alive connection; the server then
    // closes the connection the POST arrives on without answering. A re-send
    // on a fresh connection would be answered with the canned 200.
    RawHttpPeer raw;
    ASSERT_NE(raw.Listen(), 0);
    raw.SetScript(
        {Step{Step::Kind::Answer, kKeepAliveOk, ""}, Step{Step::Kind::CloseWithoutAnswer, "", ""}});
    // Has to succeed, since without this exchange there would be no kept connection for the POST
    // to arrive on.
    ASSERT_EQ(Exchange(Get(raw.BaseUrl() + "/warm")).Outcome, HttpOutcome::Completed);

    HttpRequest post;
    post.Method = HttpMethod::Post;
    post.Url = raw.BaseUrl() + "/buy";
    post.Body = ToBytes("{\"item\":1}");
    const HttpResponse response = Exchange(post);
    EXPECT_EQ(response.Outcome, HttpOutcome::ConnectionError);
    // Gives a re-send 300 ms to turn up. The wait is expected to run out, which means that no
    // third request came.
    EXPECT_FALSE(raw.WaitForRequests(3, 300ms));
    const std::vector<RawHttpPeer::Capture> requests = raw.Requests();
    // Two requests: the GET and a single POST. The count has to be right before the second is read
    // by index.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].head.rfind("POST /buy ", 0), 0u);
    EXPECT_EQ(requests[1].body, "{\"item\":1}");
}

TEST_F(HttpClientTest, GetsStillReuseTheirConnection) {
    RawHttpPeer raw;
    ASSERT_NE(raw.Listen(), 0);
    raw.SetScript(
        {Step{Step::Kind::Answer, kKeepAliveOk, ""}, Step{Step::Kind::Answer, kKeepAliveOk, ""}});
    ASSERT_EQ(Exchange(Get(raw.BaseUrl() + "/a")).Outcome, HttpOutcome::Completed);
    ASSERT_EQ(Exchange(Get(raw.BaseUrl() + "/b")).Outcome, HttpOutcome::Completed);
    // Two requests over one accepted connection. The rule for POSTs must not be met by giving up
    // reuse altogether.
    EXPECT_EQ(raw.AcceptedCount(), 1);
}

// The stall rule is "no byte for the stall time", not an average speed: a
// silent line ends at the stall time, a trickle slower than 1 byte a second
// goes on, and one that never ends is bounded only by the whole-exchange
// time-out.
TEST_F(HttpClientTest, ADownloadEndsWhenNoByteCameForTheStallTime) {
    RawHttpPeer raw;
    ASSERT_NE(raw.Listen(), 0);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n";
    // Builds a step that sends one byte at a time with a pause between. With 4 times the bytes
    // fill the announced length of 4 and the download completes; 0 times stands for no end, and
    // then the announced length is out of reach.
    auto trickle = [&](std::chrono::milliseconds pause, int times) {
        // Without an end, the head announces more than ever comes.
        Step step{Step::Kind::Endless,
                  times > 0 ? head : "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", "x"};
        step.pause = pause;
        step.times = times;
        return step;
    };
    // The stall time is 2 s. The silent lines end there, so their lower bound is 1.9 s, and bytes
    // received earlier make no difference. Four pauses of 1.5 s make about 6 s, and since each is
    // shorter than 2 s the download completes. With 0.7 s between bytes it cannot stall either, so
    // the time-out of 4 s ends it, with a different error text.
    const struct {
        const char* name;
        Step step;
        std::optional<int32_t> timeout;
        HttpOutcome outcome;
        const char* text;  // the error text, or the body when completed
        std::chrono::milliseconds atLeast;
        std::chrono::milliseconds below;
    } cases[] = {
        {"silent after the head", Step{Step::Kind::Stall, head, ""}, std::nullopt,
         HttpOutcome::Timeout, "Download stalled", 1900ms, 4000ms},
        {"silent after part of the body", Step{Step::Kind::Stall, head + "xx", ""}, std::nullopt,
         HttpOutcome::Timeout, "Download stalled", 1900ms, 4000ms},
        {"a byte every 1.5 s (below 1 byte a second)", trickle(1500ms, 4), std::nullopt,
         HttpOutcome::Completed, "xxxx", 5500ms, 9000ms},
        {"a byte every 0.7 s without end", trickle(700ms, 0), 4, HttpOutcome::Timeout,
         "Request timeout", 3900ms, 6000ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raw.SetScript({c.step});
        HttpRequest request = Get(raw.BaseUrl() + "/download");
        // The same for all cases; what differs is the peer's script and whether the whole exchange
        // has a limit too.
        request.StallSeconds = 2;
        request.TimeoutSeconds = c.timeout;
        std::chrono::steady_clock::duration took{};
        const HttpResponse response = Exchange(request, &took);
        EXPECT_EQ(response.Outcome, c.outcome);
        if (c.outcome == HttpOutcome::Completed)
            EXPECT_EQ(response.Text(), c.text);
        else
            EXPECT_EQ(response.ErrorText, c.text);
        // The lower bound shows that the client did not give up early, the upper one that the rule
        // named in the case ended the exchange and not some longer wait.
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
    }
}
