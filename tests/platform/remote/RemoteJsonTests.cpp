/*
 * Fetches JSON documents through the manager and checks the parsed result together with the
 * requests the host received and the lines logged. An attempt can fail through an HTTP error, text
 * that is not JSON, an exception in the progress handler or a cancellation, and the tests count
 * the attempts for each. When no attempt succeeds, the response has the status Unknown. Log lines
 * and GET requests are counted separately, since an attempt may end without a request being sent.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "RemoteAssetFixture.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace {

class RemoteJsonTest : public RemoteAssetFixture {};

TEST_F(RemoteJsonTest, ParsesTheDocumentKeepingItsKeyOrderWithAnAntiCacheQuery) {
    Put("cfg/a.json", R"({"zeta": 1, "alpha": [true, "x"]})");
    std::vector<float> progress;
    const Response response = Await(manager.LoadJSON("cfg/a.json", true, std::nullopt, {},
                                                     [&](float p) { progress.push_back(p); }));
    // The list must hold something before its last element may be read.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_TRUE(response.Success());
    ASSERT_NE(response.JsonNode(), nullptr);
    // Compared as text, because the order matters: zeta stays ahead of alpha, which a container
    // sorted by key would reverse.
    EXPECT_EQ(response.JsonNode()->dump(), R"({"zeta":1,"alpha":[true,"x"]})");

    const auto requests = peer.Requests("/cdn/cfg/a.json");
    ASSERT_EQ(requests.size(), 1u);
    // Ticks of 100 ns since 0001-01-01: 18 digits in this century.
    ASSERT_EQ(requests[0].query.rfind("c=", 0), 0u) << requests[0].query;
    // Drops the two characters of "c=", leaving the number alone, which must consist of digits
    // only.
    const std::string ticks = requests[0].query.substr(2);
    EXPECT_EQ(ticks.size(), 18u);
    EXPECT_EQ(ticks.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_TRUE(Logged("Attempt 1 - Remote JSON file received: "));
}

TEST_F(RemoteJsonTest, WithoutAntiCacheTheAddressHasNoQuery) {
    Put("cfg/a.json", "[1]");
    EXPECT_TRUE(Await(manager.LoadJSON("cfg/a.json", false)).Success());
    ASSERT_EQ(Gets("/cdn/cfg/a.json"), 1u);
    EXPECT_EQ(peer.Requests("/cdn/cfg/a.json")[0].query, "");
}

TEST_F(RemoteJsonTest, AHostAnswering404ThreeTimesGivesUnknownWithoutNode) {
    ExpectErrors({"Cannot load remote config"});
    // The document exists, but the first three requests below this folder are answered with 404.
    // That uses up all three attempts, so the good answer is never reached.
    peer.FailTimes(3, 404, "/cdn/cfg");
    Put("cfg/a.json", "{}");
    const Response response = Await(manager.LoadJSON("cfg/a.json"));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Unknown);
    EXPECT_EQ(response.JsonNode(), nullptr);
    EXPECT_EQ(Gets(), 3u);
    const auto lines = LinesWith("Cannot load remote config 'cfg/a.json': HTTP/1.1 404");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find("Attempt 3 - "), std::string::npos);
}

TEST_F(RemoteJsonTest, TextThatIsNotJsonIsDownloadedAgainUpToTheCap) {
    ExpectErrors({"not valid JSON"});
    // One bad answer is followed by a good one, giving success after 2 requests. Three bad answers
    // use up the cap of 3, and the load fails.
    struct Case {
        int garbageAnswers;
        bool success;
        std::size_t requests;
    };
    for (const Case& c : {Case{1, true, 2}, Case{3, false, 3}}) {
        SCOPED_TRACE(c.garbageAnswers);
        const std::string path = "cfg/" + std::to_string(c.garbageAnswers) + ".json";
        // The handler holds its own share of the counter, so it stays valid after this pass of the
        // loop. It is atomic because the handler may run on another thread than the test.
        auto served = std::make_shared<std::atomic<int>>(0);
        peer.On("GET", "/cdn/" + path, [served, c](const TestHttpPeer::Request&) {
            return ++*served <= c.garbageAnswers ? TestHttpPeer::Bytes(200, "<html>oops")
                                                 : TestHttpPeer::Bytes(200, R"({"ok":1})");
        });
        // Without clearing, the second case would also count the line of the first, 4 instead of
        // 3.
        Logs().Clear();
        const Response response = Await(manager.LoadJSON(path));
        EXPECT_EQ(response.Success(), c.success);
        EXPECT_EQ(Gets("/cdn/" + path), c.requests);
        EXPECT_EQ(LinesWith("not valid JSON").size(), static_cast<std::size_t>(c.garbageAnswers));
    }
}

TEST_F(RemoteJsonTest, ABlankOrMissingHostMakesNoRequest) {
    ExpectErrors({"but no host provided"});
    Put("cfg/a.json", "{}");
    // This manager is created without a host, unlike the fixture's own, which SetUp points at the
    // local server.
    QuarloRemoteAssetManager hostless;
    for (const std::optional<std::string>& host :
         {std::optional<std::string>("   \t"), std::optional<std::string>()}) {
        hostless.DefaultHost = host;
        EXPECT_EQ(Await(hostless.LoadJSON("cfg/a.json")).ResponseStatus(), ResponseStatus::Unknown);
    }
    EXPECT_EQ(Gets(), 0u);
    // One line for each of the two hosts, blank and absent: a missing host ends the load at once
    // instead of being tried three times.
    EXPECT_EQ(LinesWith("Error - trying to fetch remote JSON from path cfg/a.json but no host "
                        "provided.")
                  .size(),
              2u);
}

TEST_F(RemoteJsonTest, SuppressedErrorsAreWarnings) {
    // The first request fails with 500 and the second succeeds. The one failure is then logged as
    // a warning, with no error, because the last argument asks for that.
    peer.FailTimes(1, 500, "/cdn/cfg");
    Put("cfg/a.json", "{}");
    EXPECT_TRUE(
        Await(manager.LoadJSON("cfg/a.json", true, std::nullopt, {}, {}, {}, std::nullopt, true))
            .Success());
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
}

TEST_F(RemoteJsonTest, AThrowingProgressHandlerFailsEachAttempt) {
    ExpectErrors({"Failed requesting JSON file"});
    Put("cfg/a.json", "{}");
    // The exception comes from the caller's handler, yet it is caught and counted as a failed
    // attempt, so it does not escape from the load.
    auto throwing = [](float) { throw std::runtime_error("progress broke"); };
    const Response response =
        Await(manager.LoadJSON("cfg/a.json", true, std::nullopt, {}, throwing));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::Unknown);
    EXPECT_EQ(LinesWith("Failed requesting JSON file: \nstd::runtime_error: progress broke").size(),
              3u);
    // The first progress report can come before the request is written, so an
    // attempt ended by it may never reach the peer: at most one GET each.
    EXPECT_LE(Gets(), 3u);
    // The count of running requests has to return to zero even when an attempt ends by an
    // exception.
    EXPECT_EQ(manager.ConcurrentRequestCount(), 0u);
}

TEST_F(RemoteJsonTest, CancellationCountsEveryAttemptAndSendsNoMore) {
    ExpectErrors({"Failed requesting JSON file"});
    peer.On("GET", "/cdn/cfg/slow.json", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, "{}").Delay(2000);
    });
    engine::CancellationTokenSource source;
    auto task = manager.LoadJSON("cfg/slow.json", true, std::nullopt, source.Token());
    // The first attempt must have reached the host, or the single GET expected below would not be
    // certain.
    ASSERT_TRUE(PumpUntil([&] { return Gets() == 1; }, engine::Seconds(5)));
    source.Cancel();
    ASSERT_TRUE(task.Completed());
    EXPECT_EQ(task.Result().ResponseStatus(), ResponseStatus::Unknown);
    const auto lines = LinesWith("Failed requesting JSON file: \nRequest cancelled");
    // Three lines stand against one GET: the first attempt is cut off on the wire, and the other
    // two end as cancelled before they send anything.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(Gets(), 1u);
    EXPECT_EQ(manager.ConcurrentRequestCount(), 0u);
}

}  // namespace
