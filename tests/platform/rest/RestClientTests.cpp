/*
 * Drives QuarloRestClient against local HTTP peers and follows a SendRequest call through its
 * stages: argument checks, URL, headers and signature, the attempts with their retries, reading
 * the JSON envelope, and finally the delegate and the Response. TestHttpPeer serves ordinary
 * answers and records what arrived, while RawHttpPeer works with exact bytes where header order or
 * a broken answer matters. Login token, signing key and endpoint time-outs are static and shared
 * by the clients, so tests that depend on them set them first. Log lines count as behaviour here,
 * and loops clear the log where a case checks its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "RestTestSupport.h"
#include "engine/net/Base64.h"
#include "engine/net/Gzip.h"
#include "engine/net/Sha1.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/LoggedCaller.h"
#include "support/RawHttpPeer.h"

namespace {

using json = engine::Json;
using namespace std::chrono_literals;
using Reply = TestHttpPeer::Reply;

// What a ResponseDelegate was called with.
struct DelegateCalls {
    int calls = 0;
    bool success = false;
    std::optional<json> data;

    // The answer is copied, so the test can look at it after the call without relying on the
    // pointer; a null answer becomes nullopt. The count tells a delegate that was not run from one
    // that was given false. The returned function holds this object's address, so the object must
    // outlive the request.
    ResponseDelegate Delegate() {
        return [this](bool ok, const json* answer) {
            ++calls;
            success = ok;
            data = answer != nullptr ? std::optional<json>(*answer) : std::nullopt;
        };
    }
};

// Forwards to the real transport and keeps every request it was handed.
class RecordingRestClient : public QuarloRestClient {
public:
    using QuarloRestClient::QuarloRestClient;
    std::vector<engine::HttpRequest> sent;

protected:
    engine::Task<engine::HttpResponse> SendWebRequest(engine::HttpRequest request) override {
        // Copied before the request is moved on; the other way round, the record would hold a
        // moved-from request.
        sent.push_back(request);
        return QuarloRestClient::SendWebRequest(std::move(request));
    }
};

// Builds the shape the client expects, one member named after the command: Envelope("claim",
// {{"sts", "S"}}) gives {"claim":{"sts":"S"}}.
std::string Envelope(const std::string& command, const json& answer) {
    return json{{command, answer}}.dump();
}

class RestClientTest : public RestFixture {
protected:
    void SetUp() override {
        RestFixture::SetUp();
        client = std::make_unique<QuarloRestClient>(peer.BaseUrl());
    }
    void TearDown() override {
        // The client is destroyed while the peer is still up, so an open exchange ends on the
        // client's side first.
        client.reset();
        RestFixture::TearDown();
    }

    // The reply is captured by value and returned for each POST to the path until a later call for
    // the same path replaces it. Tests rely on that replacement to give every case its own answer.
    void Answer(const std::string& path, Reply reply) {
        peer.On("POST", path, [reply](const TestHttpPeer::Request&) { return reply; });
    }

    std::unique_ptr<QuarloRestClient> client;
};

// --- arguments ----------------------------------------------------------------

TEST_F(RestClientTest, RefusedArgumentsSendNothing) {
    struct Case {
        const char* name;
        // Optional, because null and empty are reported differently: nullopt ends in "it is null",
        // while "" and a text of blanks such as " \t" both end in "it is empty".
        std::optional<std::string> command;
        std::optional<std::string> url;
        std::optional<int32_t> retries;
        std::optional<int32_t> timeout;
        std::string line;
    };
    const std::string base = peer.BaseUrl();
    const Case cases[] = {
        {"timeout 0", "getUser", base, std::nullopt, 0,
         "Not sending request 'pre/getUser' because of issue in SendRequest parameters - custom "
         "timeout is 0 and it can't be 0 or negative."},
        {"timeout negative", "getUser", base, 2, -3,
         "Not sending request 'pre/getUser' because of issue in SendRequest parameters - custom "
         "timeout is -3 and it can't be 0 or negative."},
        {"retries negative", "getUser", base, -1, std::nullopt,
         "Not sending request 'pre/getUser' because of issue in SendRequest parameters - custom "
         "retry amount is -1 and it can't be negative."},
        {"command null", std::nullopt, base, std::nullopt, std::nullopt,
         "Not sending request because of issue in SendRequest parameters - command can't be null "
         "or empty. In this case it is null"},
        {"command empty", "", base, std::nullopt, std::nullopt,
         "Not sending request because of issue in SendRequest parameters - command can't be null "
         "or empty. In this case it is empty"},
        {"command blank", " \t", base, std::nullopt, std::nullopt,
         "Not sending request because of issue in SendRequest parameters - command can't be null "
         "or empty. In this case it is empty"},
        {"url null", "getUser", std::nullopt, std::nullopt, std::nullopt,
         "Not sending request 'pre/getUser' because of issue in SendRequest parameters - URL "
         "can't be null or empty. In this case it is null"},
        {"url blank", "getUser", "  ", std::nullopt, std::nullopt,
         "Not sending request 'pre/getUser' because of issue in SendRequest parameters - URL "
         "can't be null or empty. In this case it is empty"},
    };
    ExpectErrors({"Not sending request"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        // Set for each case, so the null or blank URL of one row cannot leak into the next.
        client->SetURL(c.url);
        DelegateCalls delegate;
        const auto task =
            client->SendRequest(c.command, json{{"a", 1}}, delegate.Delegate(), false, "pre",
                                nullptr, {}, std::nullopt, c.retries, c.timeout);
        ASSERT_TRUE(task.Completed());  // refused at once
        EXPECT_EQ(task.Result().ResponseStatus(), ResponseStatus::FailedSanityCheck);
        EXPECT_EQ(task.Result().JsonNode(), nullptr);
        // A refused call does not run the delegate; the caller learns of it from the Response
        // alone. Cancellation differs: there the delegate is called once with false.
        EXPECT_EQ(delegate.calls, 0);
        const auto lines = LinesWith(c.line);
        ASSERT_EQ(lines.size(), 1u);
        // One error in all: the first check that fails ends the call, so a request is not reported
        // for several reasons at once.
        EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);
    }
    EXPECT_TRUE(peer.Requests().empty());
}

// --- URL ------------------------------------------------------------------------

TEST_F(RestClientTest, UrlCollapsesSlashesAndKeepsOnlySafeParameters) {
    struct Case {
        const char* name;
        std::string baseSuffix;
        std::optional<std::string> prefix;
        std::string command;
        std::optional<QueryParams> params;
        std::string path;
        std::string query;
    };
    // In "slashes everywhere" the suffix "//api/", the prefix "/v1/" and the command "/getUser"
    // join to "/api/v1/getUser", with each run of slashes reduced to one. A pair with an unsafe
    // value, here "x y" with its blank, is left out whole and not encoded, and the remaining pairs
    // keep the order in which they were given.
    const Case cases[] = {
        {"trailing slash", "/", std::nullopt, "getUser", std::nullopt, "/getUser", ""},
        {"prefix", "", "user", "getUser", std::nullopt, "/user/getUser", ""},
        {"slashes everywhere", "//api/", "/v1/", "/getUser", std::nullopt, "/api/v1/getUser", ""},
        {"empty prefix", "/", "", "getUser", std::nullopt, "/getUser", ""},
        {"unsafe pair dropped", "", std::nullopt, "getUser", QueryParams{{"a", "1"}, {"b", "x y"}},
         "/getUser", "a=1"},
        {"order kept", "", std::nullopt, "getUser", QueryParams{{"z", "2"}, {"a", "1"}}, "/getUser",
         "z=2&a=1"},
    };
    // The envelope's member carries the bare command name, so leading slashes are cut: "/getUser"
    // is answered with a member "getUser", without the prefix.
    for (const Case& c : cases)
        Answer(c.path,
               TestHttpPeer::Json(
                   200, json::parse(Envelope(c.command.substr(c.command.find_first_not_of('/')),
                                             {{"sts", "S"}}))));
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "//" of "http://" stays, or the peer would never be reached.
        client->SetURL(peer.BaseUrl() + c.baseSuffix);
        // The client takes the map by shared pointer and may add to it when it retries, so each
        // case hands over a copy and leaves the table as it is.
        auto params = c.params ? std::make_shared<QueryParams>(*c.params) : nullptr;
        const Response response =
            Await(client->SendRequest(c.command, nullptr, {}, false, c.prefix, params));
        EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Success);
        const auto requests = peer.Requests();
        ASSERT_EQ(requests.size(), ++seen);
        EXPECT_EQ(requests.back().path, c.path);
        EXPECT_EQ(requests.back().query, c.query);
        EXPECT_EQ(requests.back().method, "POST");
    }
}

// --- headers --------------------------------------------------------------------

std::vector<std::string> OurHeaders(const std::string& head) {
    // Names the headers the client sets itself. The transport adds others, such as Host, whose
    // place is of no interest; filtering them out leaves an order that can be compared exactly.
    static const std::vector<std::string> ours = {"Auth-Token",   "Cookie",         "Retry",
                                                  "Content-Type", "Cache-Control",  "utp",
                                                  "Digest",       "Accept-Encoding"};
    std::vector<std::string> names;
    for (const std::string& name : RawHttpPeer::HeaderNames(head)) {
        if (std::find(ours.begin(), ours.end(), name) != ours.end())
            names.push_back(name);
    }
    return names;
}

std::string HeaderValue(const std::string& head, const std::string& name) {
    const std::string key = "\r\n" + name + ": ";
    const size_t at = head.find(key);
    if (at == std::string::npos)
        return "<none>";
    const size_t start = at + key.size();
    return head.substr(start, head.find("\r\n", start) - start);
}

TEST_F(RestClientTest, HeadersGoOutInTheirOrder) {
    RawHttpPeer raw;
    ASSERT_NE(raw.Listen(), 0);
    // A 500 without an envelope makes the client try again, so one call yields both captures
    // needed here: a first attempt and a retry.
    raw.SetReply(
        "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    client->SetURL(raw.BaseUrl());
    QuarloRestClient::SetLoginToken("shared-token");
    QuarloRestClient::SetDp(std::string_view("test-signing-key"));
    ExpectErrors({"Network Exception was raised during request"});

    const Response response = Await(client->SendRequest("getUser", json{{"a", 1}}, {}, true));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Timeout);
    ASSERT_TRUE(raw.WaitForRequests(2, 5s));
    const auto captures = raw.Requests();
    const std::vector<std::string> first = {"Auth-Token",     "Cookie", "Content-Type",
                                            "Cache-Control",  "utp",    "Digest",
                                            "Accept-Encoding"};
    std::vector<std::string> retry = first;
    // Index 2 is the place after Auth-Token and Cookie, so the retry differs from the first
    // attempt by exactly this header, placed before Content-Type.
    retry.insert(retry.begin() + 2, "Retry");
    EXPECT_EQ(OurHeaders(captures[0].head), first);
    EXPECT_EQ(OurHeaders(captures[1].head), retry);
    EXPECT_EQ(HeaderValue(captures[0].head, "Auth-Token"), "shared-token");
    EXPECT_EQ(HeaderValue(captures[0].head, "Cookie"), "lt=shared-token");
    EXPECT_EQ(HeaderValue(captures[0].head, "Content-Type"), "application/json");
    EXPECT_EQ(HeaderValue(captures[0].head, "Cache-Control"), "no-cache");
    EXPECT_EQ(HeaderValue(captures[0].head, "Accept-Encoding"), "gzip");
    EXPECT_EQ(HeaderValue(captures[1].head, "Retry"), "1");
}

TEST_F(RestClientTest, LoginTokenHeaders) {
    struct Case {
        const char* name;
        std::optional<std::string> shared;
        std::optional<std::string> custom;
        std::string authToken;
        std::string cookie;
    };
    // A custom token replaces the shared one in Auth-Token but not in the cookie, which is built
    // from the shared token. With a custom token alone the cookie is still sent, with nothing
    // after "lt="; with neither token both headers are left out.
    const Case cases[] = {
        {"no token", std::nullopt, std::nullopt, "<none>", "<none>"},
        {"shared", "tok-1", std::nullopt, "tok-1", "lt=tok-1"},
        {"custom beside shared", "tok-1", "tok-2", "tok-2", "lt=tok-1"},
        {"custom without shared", std::nullopt, "tok-2", "tok-2", "lt="},
    };
    RawHttpPeer raw;
    ASSERT_NE(raw.Listen(), 0);
    const std::string answer = Envelope("getUser", {{"sts", "S"}});
    raw.SetReply("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer.size()) +
                 "\r\nConnection: close\r\n\r\n" + answer);
    client->SetURL(raw.BaseUrl());
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuarloRestClient::SetLoginToken(c.shared);
        const Response response = Await(client->SendRequest("getUser", nullptr, {}, false,
                                                            std::nullopt, nullptr, {}, c.custom));
        EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Success);
        // Waiting on the running count before reading the last capture makes sure that it belongs
        // to this case and not to the one before.
        ASSERT_TRUE(raw.WaitForRequests(++seen, 5s));
        const std::string head = raw.Requests().back().head;
        EXPECT_EQ(HeaderValue(head, "Auth-Token"), c.authToken);
        EXPECT_EQ(HeaderValue(head, "Cookie"), c.cookie);
        // Both signature headers belong to signed requests. This call passes false for signing, so
        // the timestamp is left out along with the digest.
        EXPECT_EQ(HeaderValue(head, "utp"), "<none>");
        EXPECT_EQ(HeaderValue(head, "Digest"), "<none>");
    }
}

// --- retries --------------------------------------------------------------------

TEST_F(RestClientTest, RetryMarkerOnHeaderAtOnceAndInTheUrlFromTheSecondRetry) {
    Answer("/claim", TestHttpPeer::Json(200, json::parse(Envelope("claim", {{"sts", "S"}}))));
    ExpectErrors({"Network Exception was raised during request"});

    // Default: one retry; its URL was built before "retry" joined the map.
    peer.FailTimes(1, 500, "/claim");
    auto params = std::make_shared<QueryParams>(QueryParams{{"a", "1"}});
    Response response =
        Await(client->SendRequest("claim", nullptr, {}, false, std::nullopt, params));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Success);
    auto requests = peer.Requests("/claim");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("Retry"), "");
    EXPECT_EQ(requests[1].Header("Retry"), "1");
    EXPECT_EQ(requests[0].query, "a=1");
    EXPECT_EQ(requests[1].query, "a=1");
    // The marker is written into the caller's own map and is still there after the call. A map
    // used again would carry it into the next request's first URL, so the second part below needs
    // a fresh one.
    EXPECT_EQ(*params, (QueryParams{{"a", "1"}, {"retry", "1"}}));
    EXPECT_TRUE(Logged("Retrying request '/claim'. Attempt 2 of 2"));

    // Two retries: the third attempt's URL ends with the marker.
    peer.FailTimes(2, 500, "/claim");
    auto second = std::make_shared<QueryParams>(QueryParams{{"a", "1"}});
    response = Await(client->SendRequest("claim", nullptr, {}, false, std::nullopt, second, {},
                                         std::nullopt, 2));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Success);
    requests = peer.Requests("/claim");
    // Two requests from the first call plus three from the second; the indexes 2, 3 and 4 are the
    // second call's attempts.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[2].query, "a=1");
    EXPECT_EQ(requests[3].query, "a=1");
    // The map gained the marker during the first retry, after that attempt's URL was built, so the
    // third attempt is the first whose URL shows it. The header has no such delay and is there
    // from the first retry.
    EXPECT_EQ(requests[4].query, "a=1&retry=1");
    EXPECT_EQ(requests[4].Header("Retry"), "1");
    EXPECT_TRUE(Logged("Retrying request '/claim'. Attempt 3 of 3"));
}

TEST_F(RestClientTest, EveryAttemptFailedEndsAsTimeoutWithoutTheDelegate) {
    struct Case {
        const char* name;
        std::optional<int32_t> retries;
        int attempts;
    };
    // Attempts are retries plus one: 0 retries make 1 attempt and 3 make 4. Without a value the
    // client retries once, hence 2.
    const Case cases[] = {{"default", std::nullopt, 2}, {"no retry", 0, 1}, {"three", 3, 4}};
    peer.On("POST", "/claim", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(500, "oops, no JSON here");
    });
    ExpectErrors({"Network Exception was raised during request"});
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        DelegateCalls delegate;
        const Response response =
            Await(client->SendRequest("claim", nullptr, delegate.Delegate(), false, std::nullopt,
                                      nullptr, {}, std::nullopt, c.retries));
        EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Timeout);
        EXPECT_EQ(response.JsonNode(), nullptr);
        // When the attempts are used up without an answer the delegate is not run; callers must
        // look at the Response to notice it.
        EXPECT_EQ(delegate.calls, 0);
        seen += c.attempts;
        EXPECT_EQ(peer.Requests("/claim").size(), seen);
        // Each failed attempt logs its own error line with status and body, and one closing line
        // gives the total.
        EXPECT_EQ(
            LinesWith("Network Exception was raised during request, command: claim, "
                      "exception: HTTP/1.1 500 Internal Server Error, body: oops, no JSON here")
                .size(),
            static_cast<size_t>(c.attempts));
        EXPECT_TRUE(
            Logged("Request '/claim' failed after " + std::to_string(c.attempts) + " attempts."));
    }
}

TEST_F(RestClientTest, AServersControlBytesAreQuotedEscaped) {
    ExpectErrors({"Network Exception was raised during request", "Tried parsing response data"});
    Answer("/claim", TestHttpPeer::Bytes(500, "\x1B[2Jgone\x07\xFF"));
    Await(client->SendRequest("claim", nullptr, {}, false, std::nullopt, nullptr, {}, std::nullopt,
                              0));
    // The escape, bell and 0xFF bytes come out as visible text such as \x1B, while printable
    // characters like "[2J" stay as they are. The second request covers the other place where a
    // body is quoted, the failed JSON parse after a 200.
    EXPECT_TRUE(
        Logged("exception: HTTP/1.1 500 Internal Server Error, body: \\x1B[2Jgone\\x07\\xFF"));
    Answer("/echo", TestHttpPeer::Bytes(200, "null\x1B]0;title\x07"));
    Await(client->SendRequest("echo"));
    EXPECT_TRUE(Logged("Response data: null\\x1B]0;title\\x07"));
    for (const auto& line : Logs().Lines()) {
        for (const char c : line.message) {
            // Plain char may be signed, in which case a byte such as 0xFF would be negative and
            // fall under 0x20; the cast compares it as 255. Line breaks are let through because
            // some of the client's own messages span two lines.
            const auto u = static_cast<unsigned char>(c);
            EXPECT_TRUE(u >= 0x20 || c == '\n') << line.message;
        }
    }
}

// A server's body stays on the error line that quotes it: escaped first, then
// cut at 4096 bytes of escaped text, with the body's own length.
TEST_F(RestClientTest, AServersBodyStaysOnItsLineAndIsCutOnItsEscapedLength) {
    ExpectErrors({"Network Exception was raised during request"});
    const struct {
        const char* name;
        std::string body;
        std::string quoted;  // what follows "body: "
    } cases[] = {
        {"a forged line", "oops\n[Error] Login: account deleted",
         "oops\\n[Error] Login: account deleted"},
        {"control bytes", "\r\x1B[1A\x1B[2Kok", "\\r\\x1B[1A\\x1B[2Kok"},
        {"4 KiB of escapes", std::string(4096, '\x01'),
         [] {
             std::string escaped;
             // Each byte of value 1 turns into four characters, so 4096 / 4 = 1024 of them fill
             // the cut. The suffix still gives the 4096 bytes of the body as it was received.
             for (int i = 0; i < 1024; ++i)
                 escaped += "\\x01";
             return escaped + "\xE2\x80\xA6 (4096 bytes in all)";
         }()},
        {"long plain text", std::string(10000, 'h'),
         std::string(4096, 'h') + "\xE2\x80\xA6 (10000 bytes in all)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        Answer("/claim", TestHttpPeer::Bytes(500, c.body));
        Await(client->SendRequest("claim", nullptr, {}, false, std::nullopt, nullptr, {},
                                  std::nullopt, 0));
        const std::vector<std::string> lines = LinesWith("Network Exception was raised");
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0];
        // The body comes last in the client's message, so what follows this mark up to the
        // logger's addition is the quoted text.
        const size_t at = line.find(", body: ");
        ASSERT_NE(at, std::string::npos) << line;
        // The logger adds where the line came from.
        const size_t end = line.rfind(" " + LoggedCaller("QuarloRestClient", "SendRequest"));
        ASSERT_NE(end, std::string::npos) << line;
        // 8 is the length of ", body: ", so the comparison starts at the first quoted character
        // and takes in the whole text, suffix included. A substring search would miss extra
        // characters.
        EXPECT_TRUE(line.substr(at + 8, end - at - 8) == c.quoted) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST_F(RestClientTest, ConnectionFailuresAreRetriedAndEndAsTimeout) {
    ExpectErrors({"Network Exception was raised during request"});
    // Refused: nothing listens there any more.
    TestHttpPeer gone;
    // Listening first and stopping afterwards yields a port that was just free, so the connection
    // is refused at once and the test need not wait for a time-out.
    ASSERT_NE(gone.Listen(), 0);
    const std::string goneUrl = gone.BaseUrl();
    gone.Stop();
    client->SetURL(goneUrl);
    Response response = Await(client->SendRequest("claim"));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Timeout);
    EXPECT_EQ(LinesWith("Network Exception was raised during request, command: claim").size(), 2u);

    // Cut off in the middle of the answer.
    RawHttpPeer raw;
    ASSERT_NE(raw.Listen(), 0);
    // The header promises 100000 bytes and the connection closes after a few. In spite of the 200
    // status this counts as a transport failure: the fragment is not parsed as an answer, and the
    // request is tried again.
    raw.SetReply(
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n"
        "Connection: close\r\n\r\n{\"claim\":{\"sts\":\"S\"");
    client->SetURL(raw.BaseUrl());
    Logs().Clear();
    response = Await(client->SendRequest("claim"));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Timeout);
    EXPECT_EQ(raw.Requests().size(), 2u);
    EXPECT_EQ(LinesWith("Network Exception was raised during request, command: claim").size(), 2u);
}

TEST_F(RestClientTest, AnOversizedAnswerFailsAsTooLargeWithTheProcessAlive) {
    ExpectErrors({"Network Exception was raised during request"});
    using Step = RawHttpPeer::Step;
    // The chunk size is hexadecimal: 4000 announces 0x4000 = 16384 bytes. An endless chunked
    // answer has no total length, so the cap must work on what has been read so far; 256 chunks
    // fill the 4 MiB and the next one goes over.
    const std::string chunk = "4000\r\n" + std::string(0x4000, 'e') + "\r\n";
    // One byte over the cap, 4,194,305. This answer declares its length and then sends no body, so
    // it has to be refused on the header; waiting for the bytes would end in a time-out with a
    // different error text.
    const std::string over = std::to_string(QuarloRestClient::MaxResponseBytes + 1);
    const Step faults[] = {
        Step{Step::Kind::Endless, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
        Step{Step::Kind::Stall, "HTTP/1.1 200 OK\r\nContent-Length: " + over + "\r\n\r\n", ""},
    };
    for (const Step& fault : faults) {
        RawHttpPeer raw;
        ASSERT_NE(raw.Listen(), 0);
        // The explicit retry meets the same answer.
        raw.SetScript({fault, fault});
        client->SetURL(raw.BaseUrl());
        Logs().Clear();
        const Response response = Await(client->SendRequest("claim"));
        // To the caller an oversized answer looks like any other failed exchange: it is retried
        // and ends as Timeout. The log line alone gives the reason.
        EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Timeout);
        const auto lines = LinesWith("Network Exception was raised during request, command: claim");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("Response body too large"), std::string::npos) << lines[0];
    }
    EXPECT_EQ(QuarloRestClient::MaxResponseBytes, 4u * 1024 * 1024);
}

// --- answers --------------------------------------------------------------------

// A success envelope followed by blanks, `size` bytes in all.
std::string PaddedEnvelope(size_t size) {
    std::string text = "{\"claim\":{\"sts\":\"S\"}}";
    // JSON allows blanks after the value, so the padding changes the size and not the meaning. The
    // size must be at least the 21 characters of the envelope, or resize would cut it.
    text.resize(size, ' ');
    return text;
}

// Together with PaddedEnvelope this puts the inflated size exactly at the limit: 4,194,304 bytes
// are accepted and 4,194,305 refused. The blanks pack down to very little, so a limit on the
// received bytes alone would not notice the larger one.
std::string GzipText(const std::string& text) {
    const engine::Bytes packed = engine::Gzip::Deflate(engine::Bytes(text.begin(), text.end()));
    return std::string(packed.begin(), packed.end());
}

TEST_F(RestClientTest, AnswerEnvelopeOutcomes) {
    struct Case {
        const char* name;
        std::string command;
        Reply reply;
        ResponseStatus status;
        std::string line;              // a line that must be logged ("" for none)
        std::optional<bool> delegate;  // nullopt: not called
        bool keepsJson;
    };
    // Large, yet within the answer cap (a larger body is refused unread).
    const std::string threeMegabytes(3 * 1024 * 1024, 'x');
    // Brackets nested 100,000 deep are valid JSON, but a parser that recursed into them without
    // limit could run out of stack. The client stops at 512 levels and reports it as an unreadable
    // answer.
    const std::string deep =
        "{\"claim\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The rows all answer with HTTP 200, so the body alone decides, and the status settles the
    // rest. Success runs the delegate with true and the object, JsonStsNotSuccess with false and
    // the object, InvalidResponseJson with false and no object. The sts value is compared without
    // regard to case, and a missing sts counts as no success. A gzip announcement is not binding:
    // a plain body under that header is read as it is, while one that starts like gzip and does
    // not inflate is an error.
    const Case cases[] = {
        {"success", "claim", TestHttpPeer::Json(200, {{"claim", {{"sts", "S"}, {"v", 7}}}}),
         ResponseStatus::Success, "Response '/claim' received: {\"sts\":\"S\",\"v\":7}", true,
         true},
        {"leading slash and lower-case sts", "/claim",
         TestHttpPeer::Json(200, {{"claim", {{"sts", "s"}}}}), ResponseStatus::Success, "", true,
         true},
        {"gzip", "claim", TestHttpPeer::Json(200, {{"claim", {{"sts", "S"}, {"g", 1}}}}, true),
         ResponseStatus::Success, "", true, true},
        {"sts F with 802", "claim",
         TestHttpPeer::Json(200, {{"claim", {{"sts", "F"}, {"eNr", 802}}}}),
         ResponseStatus::JsonStsNotSuccess,
         "A command with the same action was already processed, errorCode: 802", false, true},
        {"sts F with 10101", "claim",
         TestHttpPeer::Json(200, {{"claim", {{"sts", "F"}, {"eNr", 10101}}}}),
         ResponseStatus::JsonStsNotSuccess,
         "A command with the same action was already processed, errorCode: 10101", false, true},
        {"no sts", "claim", TestHttpPeer::Json(200, {{"claim", {{"v", 1}}}}),
         ResponseStatus::JsonStsNotSuccess, "", false, true},
        {"member empty", "claim", TestHttpPeer::Json(200, {{"claim", json::object()}}),
         ResponseStatus::InvalidResponseJson, "Response '/claim' is empty", false, false},
        {"member a plain value", "claim", TestHttpPeer::Json(200, {{"claim", "S"}}),
         ResponseStatus::InvalidResponseJson, "Response '/claim' is empty", false, false},
        {"member missing", "claim", TestHttpPeer::Json(200, {{"other", {{"sts", "S"}}}}),
         ResponseStatus::InvalidResponseJson,
         "Command '/claim' does not meet the Tarn Wick rest requirement of having the command name "
         "in the response JSON, so parsing has failed.\nResponse "
         "data: {\"other\":{\"sts\":\"S\"}}",
         false, false},
        {"array body", "claim", TestHttpPeer::Bytes(200, "[1,2]"),
         ResponseStatus::InvalidResponseJson, "does not meet the Tarn Wick rest requirement", false,
         false},
        {"empty body", "claim", TestHttpPeer::Bytes(200, ""), ResponseStatus::InvalidResponseJson,
         "Response data is empty for command '/claim'", false, false},
        {"blank body", "claim", TestHttpPeer::Bytes(200, " \r\n "),
         ResponseStatus::InvalidResponseJson, "Response data is empty for command '/claim'", false,
         false},
        {"null", "claim", TestHttpPeer::Bytes(200, "null"), ResponseStatus::InvalidResponseJson,
         "Cannot parse response for command '/claim': null", false, false},
        {"invalid JSON", "claim", TestHttpPeer::Bytes(200, "{\"claim\": {oops"),
         ResponseStatus::InvalidResponseJson,
         "Tried parsing response data as JSON, but failed.\nException: ", false, false},
        {"3 MB of garbage", "claim", TestHttpPeer::Bytes(200, threeMegabytes),
         ResponseStatus::InvalidResponseJson, "Tried parsing response data as JSON, but failed.",
         false, false},
        {"nested too deep", "claim", TestHttpPeer::Bytes(200, deep),
         ResponseStatus::InvalidResponseJson, "nesting deeper than 512 levels", false, false},
        {"gzip that does not inflate", "claim",
         TestHttpPeer::Bytes(200, std::string("\x1f\x8b\x08garbage", 10),
                             {{"Content-Encoding", "gzip"}}),
         ResponseStatus::InvalidResponseJson,
         "Response '/claim' is announced as gzip but could not be decompressed", false, false},
        {"gzip bomb, one byte over the cap once inflated", "claim",
         TestHttpPeer::Bytes(200, GzipText(PaddedEnvelope(QuarloRestClient::MaxResponseBytes + 1)),
                             {{"Content-Encoding", "gzip"}}),
         ResponseStatus::InvalidResponseJson, "is announced as gzip but could not be decompressed",
         false, false},
        {"gzip that inflates to the cap exactly", "claim",
         TestHttpPeer::Bytes(200, GzipText(PaddedEnvelope(QuarloRestClient::MaxResponseBytes)),
                             {{"Content-Encoding", "gzip"}}),
         ResponseStatus::Success, "", true, true},
        {"gzip announced, plain body", "claim",
         TestHttpPeer::Bytes(200, Envelope("claim", {{"sts", "S"}}),
                             {{"Content-Encoding", "gzip"}}),
         ResponseStatus::Success, "", true, true},
    };
    ExpectErrors({"is empty", "does not meet the Tarn Wick", "Response data is empty",
                  "Cannot parse response", "Tried parsing response data",
                  "could not be decompressed"});
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        Answer("/claim", c.reply);
        DelegateCalls delegate;
        const Response response =
            Await(client->SendRequest(c.command, nullptr, delegate.Delegate()));
        EXPECT_EQ(response.ResponseStatus(), c.status);
        EXPECT_EQ(response.JsonNode() != nullptr, c.keepsJson);
        // The count grows by one per case: once the server has answered with a 200, even an
        // unreadable body is final. The command may have been carried out already, and a resend
        // could run it twice.
        EXPECT_EQ(peer.Requests("/claim").size(), ++seen) << "no retry after an answer";
        if (!c.line.empty()) {
            EXPECT_TRUE(Logged(c.line)) << c.line;
        }
        if (c.delegate) {
            EXPECT_EQ(delegate.calls, 1);
            EXPECT_EQ(delegate.success, *c.delegate);
            EXPECT_EQ(delegate.data.has_value(), c.keepsJson);
            if (c.keepsJson) {
                // Compares contents: the delegate and the awaited Response must report the same
                // member object.
                EXPECT_EQ(*delegate.data, *response.JsonNode());
            }
        } else {
            EXPECT_EQ(delegate.calls, 0);
        }
        // Garbage is quoted, not copied whole, into the log.
        for (const auto& line : Logs().Lines())
            EXPECT_LT(line.message.size(), 10000u);
    }
}

TEST_F(RestClientTest, TheDelegateRunsBeforeTheResponseIsDelivered) {
    Answer("/claim", TestHttpPeer::Json(200, {{"claim", {{"sts", "S"}}}}));
    std::vector<std::string> order;
    // The captures live in the lambda object and not in the coroutine's frame, so the lambda is
    // kept in a named variable that outlives the task; a temporary would be gone when the
    // coroutine resumes.
    auto run = [&]() -> engine::Task<void> {
        const Response response = co_await client->SendRequest(
            "claim", nullptr, [&](bool, const json*) { order.push_back("delegate"); });
        order.push_back(response.Success() ? "response" : "failed");
    };
    const engine::Task<void> task = run();
    ASSERT_TRUE(PumpUntil([&] { return task.Completed(); }, 10s));
    EXPECT_EQ(order, (std::vector<std::string>{"delegate", "response"}));
}

TEST_F(RestClientTest, ADelegateThatThrowsDoesNotResendTheRequest) {
    Answer("/claim", TestHttpPeer::Json(200, {{"claim", {{"sts", "S"}}}}));
    ExpectErrors({"Exception when invoking Action"});
    const Response response = Await(client->SendRequest(
        "claim", nullptr, [](bool, const json*) { throw std::runtime_error("callback broke"); }));
    // The delegate runs after the outcome is settled, so its exception is logged and leaves the
    // status alone. Treated as a failed attempt, it would send a command again that the server has
    // already answered.
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Success);
    EXPECT_EQ(peer.Requests("/claim").size(), 1u);
    EXPECT_TRUE(
        Logged("Exception when invoking Action. Exception: std::runtime_error: callback broke"));
}

TEST_F(RestClientTest, AnHttpErrorWithAnEnvelopeIsTheAnswerWithoutRetry) {
    struct Case {
        const char* name;
        Reply reply;
        ResponseStatus status;
        bool delegateSuccess;
    };
    // An envelope in the body outranks the HTTP status: 503 with sts "S" is a Success, and 500
    // with sts "F" is the server's final refusal and not an outage. That is why one request per
    // case is expected where a bare 500 would bring a retry.
    const Case cases[] = {
        {"500 sts F", TestHttpPeer::Json(500, {{"claim", {{"sts", "F"}, {"eNr", 5002}}}}),
         ResponseStatus::JsonStsNotSuccess, false},
        {"503 sts S", TestHttpPeer::Json(503, {{"claim", {{"sts", "S"}}}}), ResponseStatus::Success,
         true},
        {"404 with 802", TestHttpPeer::Json(404, {{"claim", {{"sts", "F"}, {"eNr", 802}}}}),
         ResponseStatus::JsonStsNotSuccess, false},
    };
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("/claim", c.reply);
        DelegateCalls delegate;
        const Response response = Await(client->SendRequest("claim", nullptr, delegate.Delegate()));
        EXPECT_EQ(response.ResponseStatus(), c.status);
        ASSERT_NE(response.JsonNode(), nullptr);
        EXPECT_EQ(peer.Requests("/claim").size(), ++seen);
        EXPECT_EQ(delegate.calls, 1);
        EXPECT_EQ(delegate.success, c.delegateSuccess);
    }
    // The log is not cleared inside the loop, so these two checks look back over all three cases.
    EXPECT_FALSE(Logged("Network Exception"));
    EXPECT_TRUE(Logged("errorCode: 802"));
}

TEST_F(RestClientTest, AnHttpErrorWithJsonThatIsNoEnvelopeIsRetried) {
    // Valid JSON, but without a "claim" member, so the HTTP error stands and the attempt is
    // repeated. With a 200 status the same kind of body would end the call at once as
    // InvalidResponseJson. Both attempts log the mismatch, hence two lines.
    Answer("/claim", TestHttpPeer::Json(500, {{"error", "down"}}));
    ExpectErrors({"does not meet the Tarn Wick", "Network Exception was raised during request"});
    const Response response = Await(client->SendRequest("claim"));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Timeout);
    EXPECT_EQ(peer.Requests("/claim").size(), 2u);
    EXPECT_EQ(LinesWith("Command '/claim' does not meet the Tarn Wick rest requirement").size(),
              2u);
}

// --- body and signature ---------------------------------------------------------

TEST_F(RestClientTest, BodyIsTheIndentedJsonTextInItsMemberOrder) {
    Answer("/save", TestHttpPeer::Json(200, {{"save", {{"sts", "S"}}}}));
    engine::Json body;
    // Filled in with "z" before "a", so that an output sorted by key would fail the comparison
    // below.
    body["z"] = 1;
    body["a"] = "two";
    ASSERT_TRUE(Await(client->SendRequest("save", body)).Success());
    ASSERT_TRUE(Await(client->SendRequest("save")).Success());
    const auto requests = peer.Requests("/save");
    ASSERT_EQ(requests.size(), 2u);
    // The text on the wire is indented by two spaces, while the log line for the same body is
    // compact. The two are formatted separately, and the signature depends on the wire text.
    EXPECT_EQ(requests[0].body, "{\n  \"z\": 1,\n  \"a\": \"two\"\n}");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // A call without a body sends an empty text, though its log line shows {}.
    EXPECT_EQ(requests[1].body, "");
    EXPECT_TRUE(Logged("Request '/save' sent: {\"z\":1,\"a\":\"two\"}"));
    EXPECT_TRUE(Logged("Request '/save' sent: {}"));
}

TEST_F(RestClientTest, DigestIsBase64OfSha1OfBodyKeyAndTimestamp) {
    Answer("/pay", TestHttpPeer::Json(200, {{"pay", {{"sts", "S"}}}}));
    const std::string key = "k3y-for-tests";
    QuarloRestClient::SetDp(std::string_view(key));
    ASSERT_TRUE(Await(client->SendRequest("pay", json{{"amount", 5}}, {}, true)).Success());
    ASSERT_TRUE(Await(client->SendRequest("pay", nullptr, {}, true)).Success());
    ASSERT_TRUE(Await(client->SendRequest("pay", json{{"amount", 5}}, {}, false)).Success());
    const auto requests = peer.Requests("/pay");
    ASSERT_EQ(requests.size(), 3u);
    // Covers the two signed requests; the third was sent unsigned and is checked for missing
    // headers further down.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::string utp = requests[i].Header("utp");
        ASSERT_FALSE(utp.empty());
        // A value in seconds would have 10 digits at present and fail this lower bound of 13
        // digits.
        EXPECT_GT(std::stoll(utp), 1'600'000'000'000LL);  // milliseconds since 1970
        // The digest is taken over the body exactly as received, then the key, then the utp text,
        // with nothing in between. Reformatting the body after signing, or sending another
        // timestamp than the one signed, would break the match.
        const auto digest = engine::Sha1(requests[i].body + key + utp);
        ASSERT_TRUE(digest);
        EXPECT_EQ(requests[i].Header("Digest"), engine::Base64::Encode(*digest));
    }
    EXPECT_EQ(requests[1].body, "");  // the empty text was signed
    EXPECT_EQ(requests[2].Header("utp"), "");
    EXPECT_EQ(requests[2].Header("Digest"), "");
    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find(key), std::string::npos) << "the key was logged";
}

// A request that cannot be built fails its sanity check at once: no retry,
// no network time-out.
TEST_F(RestClientTest, UnbuildableRequestsEndAtOnceAsFailedSanityCheck) {
    struct Case {
        const char* name;
        std::optional<std::string> sharedToken;
        std::optional<std::string> customToken;
        bool sign;
        std::string debugLine;
    };
    // The marker text INVALID_LOGIN_TOKEN is refused wherever it comes from: in the second row the
    // shared token is good, and the custom one still stops the call. The third row needs the
    // signing key to be unset, so this test must not call SetDp before it.
    const Case cases[] = {
        {"invalid shared token", "INVALID_LOGIN_TOKEN", std::nullopt, false,
         "Tried sending request with invalid login token. Aborting."},
        {"invalid custom token", "good", "INVALID_LOGIN_TOKEN", false,
         "Tried sending request with invalid login token. Aborting."},
        {"signed without key", std::nullopt, std::nullopt, true,
         "Tried sending signed request but no dp has been set. Aborting.\nPlease set a dp via "
         "`QuarloRestClient.SetDp()`."},
    };
    ExpectErrors({"Exception was raised during request"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        QuarloRestClient::SetLoginToken(c.sharedToken);
        DelegateCalls delegate;
        // Three retries are allowed on purpose, so the missing "Retrying request" line shows that
        // the failure is not treated as a network problem and not that retries had run out.
        const auto task = client->SendRequest("claim", nullptr, delegate.Delegate(), c.sign,
                                              std::nullopt, nullptr, {}, c.customToken, 3);
        ASSERT_TRUE(task.Completed());
        EXPECT_EQ(task.Result().ResponseStatus(), ResponseStatus::FailedSanityCheck);
        EXPECT_EQ(delegate.calls, 0);
        EXPECT_EQ(LinesWith(c.debugLine).size(), 1u);
        EXPECT_EQ(
            LinesWith("Exception was raised during request, command: '/claim', error: ").size(),
            1u);
        EXPECT_FALSE(Logged("Retrying request"));
    }
    EXPECT_TRUE(peer.Requests().empty());
}

// --- logging --------------------------------------------------------------------

TEST_F(RestClientTest, LoginTokensNeverReachTheLog) {
    // Tokens enter from five sides: the shared header, the request body, a good answer, an answer
    // that does not parse and an error body. Each value contains "secret", so a single search over
    // the log finds a leak from whichever side.
    Answer("/login",
           TestHttpPeer::Json(200, {{"login", {{"sts", "S"}, {"lTn", "answer-secret"}}}}));
    // This body breaks off in the middle, so it cannot be masked by way of a parsed object; the
    // token has to be found in the raw text before it is quoted.
    Answer("/bad", TestHttpPeer::Bytes(200, "{\"lTn\": \"raw-secret\", oops"));
    Answer("/err", TestHttpPeer::Bytes(500, "{\"lTn\":\"error-secret\"}\n"));
    QuarloRestClient::SetLoginToken("header-secret");
    ExpectErrors({"Tried parsing", "does not meet", "Network Exception"});

    EXPECT_TRUE(
        Await(client->SendRequest("login", json{{"lTn", "request-secret"}, {"uId", 5}})).Success());
    EXPECT_EQ(Await(client->SendRequest("bad")).ResponseStatus(),
              ResponseStatus::InvalidResponseJson);
    EXPECT_EQ(Await(client->SendRequest("err", nullptr, {}, false, std::nullopt, nullptr, {},
                                        std::nullopt, 0))
                  .ResponseStatus(),
              ResponseStatus::Timeout);

    for (const auto& line : Logs().Lines()) {
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
    }
    // The key and the other members stay readable; just the value is replaced. That keeps the log
    // useful for following a login.
    EXPECT_TRUE(Logged("Request '/login' sent: {\"lTn\":\"***\",\"uId\":5}"));
    // The answer is logged in the order the server sent its keys.
    EXPECT_TRUE(Logged("Response '/login' received: {\"sts\":\"S\",\"lTn\":\"***\"}"));
    EXPECT_TRUE(Logged("\"lTn\": \"***\", oops"));
}

TEST_F(RestClientTest, DeviceIdentifiersOfAnyCommandNeverReachTheLog) {
    // Not only the login body carries device identifiers.
    Answer("/claim", TestHttpPeer::Json(200, {{"claim", {{"sts", "S"}, {"adId", "ad-secret"}}}}));
    // A string value is masked inside its quotes, "***". The fvId value is an object and is
    // replaced as a whole by a bare ***, so nothing nested in it is printed, not even the harmless
    // "n".
    EXPECT_TRUE(
        Await(client->SendRequest("claim", json{{"dId", "device-secret"},
                                                {"fvId", {{"nested", "vendor-secret"}, {"n", 1}}},
                                                {"uId", 5}}))
            .Success());

    for (const auto& line : Logs().Lines())
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
    EXPECT_TRUE(Logged("Request '/claim' sent: {\"dId\":\"***\",\"fvId\":***,\"uId\":5}"));
    EXPECT_TRUE(Logged("Response '/claim' received: {\"sts\":\"S\",\"adId\":\"***\"}"));
}

TEST_F(RestClientTest, IgnoredCommandsAreNotLogged) {
    Answer("/saveLog", TestHttpPeer::Json(200, {{"saveLog", {{"sts", "S"}}}}));
    // The set belongs to this client and holds bare command names. An entry silences the request
    // line as well as the response line, which the search for the name alone covers.
    client->LogIgnoreCommands().insert("saveLog");
    EXPECT_TRUE(Await(client->SendRequest("saveLog", json{{"lDa", "many lines"}})).Success());
    EXPECT_FALSE(Logged("saveLog"));
}

// --- cancellation ---------------------------------------------------------------

TEST_F(RestClientTest, CancellationBySource) {
    // Four ways to end a request early, expected to look the same to the caller: CanceledRequest,
    // no JSON and one delegate call. The log tells just two kinds apart, as the destroyed client
    // uses the "external" text too.
    enum class Source { Global, Caller, CallerBeforeSending, ClientDestroyed };
    struct Case {
        const char* name;
        Source source;
        std::string line;
        size_t requests;
    };
    const Case cases[] = {
        {"global", Source::Global, "Request '/slow' was cancelled by global cancellation.", 1},
        {"caller", Source::Caller, "Request '/slow' was cancelled by external cancellation.", 1},
        {"caller before sending", Source::CallerBeforeSending,
         "Request '/slow' was cancelled by external cancellation.", 0},
        {"client destroyed", Source::ClientDestroyed,
         "Request '/slow' was cancelled by external cancellation.", 1},
    };
    // Answers after 20 s, longer than the waits in this test, so a task that completes must have
    // been ended by the cancellation.
    peer.On("POST", "/slow", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"slow", {{"sts", "S"}}}}).Delay(20000);
    });
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        // Each case has a client of its own, because one of them destroys it in mid-request; the
        // fixture's client stays out of this.
        auto own = std::make_unique<QuarloRestClient>(peer.BaseUrl());
        engine::CancellationTokenSource caller;
        if (c.source == Source::CallerBeforeSending)
            caller.Cancel();
        DelegateCalls delegate;
        const auto task = own->SendRequest("slow", nullptr, delegate.Delegate(), false,
                                           std::nullopt, nullptr, caller.Token());
        seen += c.requests;
        if (c.requests > 0) {
            // Makes sure that the request has reached the server and is still open before it is
            // cancelled. Without this the case could turn into the one that cancels before
            // sending.
            ASSERT_TRUE(peer.WaitForRequests(seen, 5s, "/slow"));
            StepFrames(3);
            ASSERT_FALSE(task.Completed());
        }
        switch (c.source) {
            case Source::Global:
                QuarloRestClient::CancelAllRequests();
                break;
            case Source::Caller:
                caller.Cancel();
                break;
            case Source::CallerBeforeSending:
                break;
            case Source::ClientDestroyed:
                // The task is held by the test and not by the client, so its result can still be
                // read after the client is gone. The destructor has to finish the request, or
                // whoever awaits it would hang.
                own.reset();
                break;
        }
        ASSERT_TRUE(task.Completed());  // at once, not when the answer comes
        EXPECT_EQ(task.Result().ResponseStatus(), ResponseStatus::CanceledRequest);
        EXPECT_EQ(task.Result().JsonNode(), nullptr);
        // Unlike refused arguments and used-up attempts, a cancellation does run the delegate:
        // once, with false and without data.
        EXPECT_EQ(delegate.calls, 1);
        EXPECT_FALSE(delegate.success);
        EXPECT_FALSE(delegate.data.has_value());
        EXPECT_TRUE(Logged(c.line)) << c.line;
        EXPECT_FALSE(Logged("Retrying"));
        EXPECT_EQ(peer.Requests("/slow").size(), seen);
    }
}

TEST_F(RestClientTest, GlobalCancellationLeavesLaterRequestsAlone) {
    Answer("/claim", TestHttpPeer::Json(200, {{"claim", {{"sts", "S"}}}}));
    // Nothing is in flight at this point. The cancellation covers requests already running and
    // must not leave the shared source in a cancelled state, or every later request would end at
    // once.
    QuarloRestClient::CancelAllRequests();
    EXPECT_TRUE(Await(client->SendRequest("claim")).Success());
}

// --- time-outs ------------------------------------------------------------------

TEST_F(RestClientTest, TimeoutChoice) {
    struct Case {
        const char* name;
        std::map<std::string, int32_t> table;
        std::optional<std::string> prefix;
        std::optional<int32_t> custom;
        int32_t expected;
    };
    const std::string base = peer.BaseUrl();
    // The order of preference shows in the second to fourth rows: the value passed to the call (9)
    // wins over the entry for the full URL (7), which wins over the entry for the relative path
    // (3). With none of them the client's own 30 s apply. A prefix is part of both kinds of key,
    // so "p/t" is used and "t" is not.
    const Case cases[] = {
        {"instance default", {}, std::nullopt, std::nullopt, 30},
        {"custom wins", {{base + "/t", 7}, {"t", 3}}, std::nullopt, 9, 9},
        {"full key beats relative", {{base + "/t", 7}, {"t", 3}}, std::nullopt, std::nullopt, 7},
        {"relative key", {{"t", 3}}, std::nullopt, std::nullopt, 3},
        {"relative 0 counts as none", {{"t", 0}}, std::nullopt, std::nullopt, 30},
        {"full key negative falls back to relative",
         {{base + "/t", -1}, {"t", 4}},
         std::nullopt,
         std::nullopt,
         30},
        {"prefixed relative key", {{"p/t", 6}, {"t", 2}}, "p", std::nullopt, 6},
        {"prefixed full key", {{base + "/p/t", 8}}, "p", std::nullopt, 8},
        {"other host", {{"http://elsewhere/t", 8}}, std::nullopt, std::nullopt, 30},
    };
    Answer("/t", TestHttpPeer::Json(200, {{"t", {{"sts", "S"}}}}));
    Answer("/p/t", TestHttpPeer::Json(200, {{"t", {{"sts", "S"}}}}));
    // Reads the time-out from the request as it is handed to the transport, so the choice can be
    // checked without waiting for it to run out.
    RecordingRestClient recording(base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call replaces the whole table: the relative key's 3 in the fourth row would
        // otherwise lose to the full key's 7 left from the row before.
        QuarloRestClient::SetEndpointCustomTimeouts(c.table);
        EXPECT_TRUE(Await(recording.SendRequest("t", nullptr, {}, false, c.prefix, nullptr, {},
                                                std::nullopt, std::nullopt, c.custom))
                        .Success());
        ASSERT_FALSE(recording.sent.empty());
        EXPECT_EQ(recording.sent.back().TimeoutSeconds, c.expected);
    }
}

TEST_F(RestClientTest, TheChosenTimeoutEndsASlowExchange) {
    peer.On("POST", "/slow", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"slow", {{"sts", "S"}}}}).Delay(3000);
    });
    ExpectErrors({"Network Exception was raised during request"});
    QuarloRestClient::SetEndpointCustomTimeouts({{"slow", 1}});
    const auto started = std::chrono::steady_clock::now();
    // With 0 retries the 1 s limit applies once. The default retry would double the wait and blur
    // the comparison below.
    const Response response = Await(client->SendRequest("slow", nullptr, {}, false, std::nullopt,
                                                        nullptr, {}, std::nullopt, 0));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Timeout);
    // The answer would come after 3000 ms, so ending before 2900 ms shows that the limit of 1 s
    // ended the exchange and not the answer.
    EXPECT_LT(took, 2900ms);
    EXPECT_TRUE(Logged("Request '/slow' failed after 1 attempts."));
}

TEST_F(RestClientTest, TimeoutSettings) {
    // Created before the global change, to show that clients which already exist are updated as
    // well.
    QuarloRestClient other(peer.BaseUrl());
    // The default time-out comes first and the short one second. 5 is above 4, so the pair is
    // refused as a whole and the old 30 s stay in force for the clients and for the shared
    // default.
    QuarloRestClient::SetTimeoutDurationsGlobally(4, 5);
    EXPECT_TRUE(
        Logged("Cannot set a short timeout higher than default timeout. Rest clients "
               "timeouts were not updated."));
    EXPECT_EQ(client->ConnTimeoutSec(), 30);
    EXPECT_EQ(QuarloRestClient::DefaultTimeoutSeconds(), 30);

    QuarloRestClient::SetTimeoutDurationsGlobally(10, 5);
    EXPECT_EQ(client->ConnTimeoutSec(), 10);
    EXPECT_EQ(client->ShortConnTimeoutSec(), 5);
    EXPECT_EQ(other.ConnTimeoutSec(), 10);
    // Created after the change, so it has to pick up the new pair from the shared defaults.
    QuarloRestClient later(peer.BaseUrl());
    EXPECT_EQ(later.ConnTimeoutSec(), 10);
    EXPECT_EQ(later.ShortConnTimeoutSec(), 5);

    Logs().Clear();
    other.SetTimeoutDurations(2, 3);
    EXPECT_TRUE(Logged("Cannot set a short timeout higher than default timeout."));
    EXPECT_EQ(other.ConnTimeoutSec(), 10);
    // Changes this client alone: the fixture's client keeps the 10 s from the global call.
    other.SetTimeoutDurations(12, 3);
    EXPECT_EQ(other.ConnTimeoutSec(), 12);
    EXPECT_EQ(other.ShortConnTimeoutSec(), 3);
    EXPECT_EQ(client->ConnTimeoutSec(), 10);
}

}  // namespace
