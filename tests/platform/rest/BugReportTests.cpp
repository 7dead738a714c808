/*
 * Exercises the bug report controller against a local HTTP peer: reports sent directly, reports
 * filed when a timer runs out, and texts handed to the device's debug panel. Two clocks are in
 * play. Timers follow game time, which the tests move by hand with StepFor, while the network runs
 * in real time, so a test first steps the clock and then either waits for the request to arrive or
 * gives it real time to show that none was sent. The log is checked as well, since its kept lines
 * travel inside the report.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/Json.h"

#include "RestTestSupport.h"
#include "device/Services.h"
#include "engine/core/MainThread.h"
#include "engine/tasks/Forget.h"
#include "platform/logging/QuarloLogQueue.h"
#include "platform/rest/QuarloBugReportController.h"
#include "support/FakeDevice.h"

namespace {

using json = engine::Json;
using namespace std::chrono_literals;

class BugReportTest : public RestFixture {
protected:
    void SetUp() override {
        RestFixture::SetUp();
        // The log queue is static and outlives a test. Shrinking it to 0 before giving it room for
        // 1000 lines starts each test without lines kept from an earlier one, which would
        // otherwise turn up in lDa.
        QuarloLogQueue::SetQueueSize(0);
        QuarloLogQueue::SetQueueSize(1000);
        peer.On("POST", "/saveLog", [](const TestHttpPeer::Request&) {
            return TestHttpPeer::Json(200, {{"saveLog", {{"sts", "S"}}}});
        });
        controller = std::make_unique<QuarloBugReportController>(peer.BaseUrl());
    }
    void TearDown() override {
        // The controller goes first, while the peer it talks to and the device services still
        // exist.
        controller.reset();
        device::Services::Reset();
        RestFixture::TearDown();
    }

    // Waits for the n-th report to reach the server and its answer to be read.
    json AwaitReport(size_t n) {
        EXPECT_TRUE(PumpUntil(
            [&] {
                // Both conditions are needed. The peer records a request before the client has
                // read the answer, so waiting for the request alone could let a test go on while
                // the exchange is still open.
                return peer.Requests("/saveLog").size() >= n &&
                       LinesWith("Bug report successfully sent").size() >= n;
            },
            10s));
        const auto requests = peer.Requests("/saveLog");
        // Reports are counted from 1, so report n sits at index n - 1. After a timed-out wait the
        // expectation above has already failed, and an empty value is returned instead of reading
        // past the end.
        return requests.size() >= n ? json::parse(requests[n - 1].body) : json();
    }

    // Gives a report that was sent by mistake the real time to reach the
    // peer, without moving game time.
    void SettleNetwork() {
        std::this_thread::sleep_for(100ms);
        engine::MainThread::Drain();
    }

    size_t Reports() { return peer.Requests("/saveLog").size(); }

    std::unique_ptr<QuarloBugReportController> controller;
};

TEST_F(BugReportTest, SaveLogBodyCarriesThePlayerThePlaceAndTheKeptLines) {
    controller->SetVersionCode(412);
    controller->SetStoreId(7);
    controller->SetUserSource([] {
        // The id is larger than 32 bits can hold, so a narrowing on the way into the body would
        // show. The three values come back as uId, lel and uvs.
        return QuarloBugReportController::UserData{123456789012LL, 14, 3};
    });
    controller->SetTopPopupNameSource([] { return std::string("ShopPopup"); });
    QuarloLogger::Info("before the report");

    controller->TryReportIssue("Title", "Message", "Description");
    // Waits for the arrival alone, as the body is all that is needed here; the answer is awaited
    // at the end, before the log is searched.
    const auto requests = [&] {
        EXPECT_TRUE(PumpUntil([&] { return Reports() == 1; }, 10s));
        return peer.Requests("/saveLog");
    }();
    ASSERT_EQ(requests.size(), 1u);
    const engine::Json body = engine::Json::parse(requests[0].body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items())
        keys.push_back(key);
    // The JSON type keeps its members in insertion order, so this fixes the order of the keys as
    // well as the set: an added, dropped or moved key fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"aVn", "plm", "aSId", "uId", "lel", "uvs", "tId",
                                              "lDa", "den", "msg", "cSe", "cPp"}));
    EXPECT_EQ(body["aVn"], 412);
    EXPECT_EQ(body["plm"], 2);
    EXPECT_EQ(body["aSId"], 7);
    EXPECT_EQ(body["uId"], 123456789012LL);
    EXPECT_EQ(body["lel"], 14);
    EXPECT_EQ(body["uvs"], 3);
    EXPECT_EQ(body["tId"], "Title");
    EXPECT_EQ(body["msg"], "Message");
    EXPECT_EQ(body["den"], "Description");
    EXPECT_EQ(body["cSe"], "");
    EXPECT_EQ(body["cPp"], "ShopPopup");
    const std::string kept = body["lDa"];
    EXPECT_NE(kept.find("[Log] ["), std::string::npos);
    EXPECT_NE(kept.find("before the report"), std::string::npos);
    // The controller logs this line before it collects the kept lines, so the report contains the
    // notice of its own making.
    EXPECT_NE(kept.find("Generating log report via Tarn Wick log reporter"), std::string::npos);
    EXPECT_EQ(requests[0].Header("Digest"), "");  // not signed
    EXPECT_EQ(requests[0].query, "");

    // Until the answer has been read, the missing 'Response' line below would prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return Logged("Bug report successfully sent"); }, 10s));
    // The client's usual traffic lines must be absent for this command: its body holds the log,
    // and logging it would copy the whole log into itself.
    EXPECT_FALSE(Logged("Request 'saveLog"));
    EXPECT_FALSE(Logged("Response 'saveLog"));
    EXPECT_FALSE(Logged("Request '/saveLog"));
}

// No source and no version is set here, so the controller's own defaults go out. The keys are
// still present, with 0 as their value.
TEST_F(BugReportTest, BeforeLoginTheUserFieldsAreZero) {
    controller->ReportIssueTarnwick("t", "m", "");
    const json body = AwaitReport(1);
    EXPECT_EQ(body["uId"], 0);
    EXPECT_EQ(body["lel"], 0);
    EXPECT_EQ(body["uvs"], 0);
    EXPECT_EQ(body["den"], "");
    EXPECT_EQ(body["aVn"], 0);
}

TEST_F(BugReportTest, AReportThatFailsIsLoggedAndDropped) {
    peer.On("POST", "/saveLog", [](const TestHttpPeer::Request&) {
        // The HTTP status is 200, so the failure comes from the sts value in the envelope and not
        // from the transport.
        return TestHttpPeer::Json(200, {{"saveLog", {{"sts", "F"}, {"eNr", 9}}}});
    });
    ExpectErrors({"Failed sending bug report"});
    controller->TryReportIssue("t", "m", "d");
    ASSERT_TRUE(PumpUntil([&] { return Logged("Failed sending bug report"); }, 10s));
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(BugReportTest, FollowsTheReportHost) {
    TestHttpPeer other;
    ASSERT_NE(other.Listen(), 0);
    other.On("POST", "/saveLog", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"saveLog", {{"sts", "S"}}}});
    });
    // The host is changed on a controller that already exists, so the change has to reach the
    // client it sends with and not just later controllers.
    controller->SetReportHost(other.BaseUrl());
    controller->TryReportIssue("t", "m", "d");
    ASSERT_TRUE(PumpUntil([&] { return Logged("Bug report successfully sent"); }, 10s));
    EXPECT_EQ(other.Requests("/saveLog").size(), 1u);
    EXPECT_EQ(Reports(), 0u);
    controller.reset();  // its connection to the other peer goes with it
}

TEST_F(BugReportTest, LoginTokensDoNotReachAReport) {
    peer.On("POST", "/login", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"login", {{"sts", "S"}, {"lTn", "tok-secret"}}}});
    });
    // The token travels in three places: the request body, the shared header token and the login
    // answer. Each value contains the word "secret", so one search of the kept lines covers them.
    QuarloRestClient client(peer.BaseUrl());
    QuarloRestClient::SetLoginToken("header-secret");
    EXPECT_TRUE(Await(client.SendRequest("login", json{{"lTn", "old-secret"}})).Success());
    controller->TryReportIssue("t", "m", "d");
    const json body = AwaitReport(1);
    const std::string kept = body["lDa"];
    // Shows first that the login exchange was kept in the log at all; without it the search for
    // "secret" could succeed on an empty text.
    EXPECT_NE(kept.find("Response '/login' received"), std::string::npos);
    EXPECT_EQ(kept.find("secret"), std::string::npos) << kept;
}

// --- timers ---------------------------------------------------------------------

TEST_F(BugReportTest, ATimerThatRunsOutFilesOneReport) {
    int ended = 0;
    engine::Forget(controller->StartReportTimer("LoginTimeout", 10, "Login", "Slow login",
                                                "Login took longer than expected",
                                                [&] { ++ended; }));
    EXPECT_TRUE(Logged("Created report timer for 'LoginTimeout', wait time is 10 seconds"));
    // Stops 100 ms short of the 10 s threshold. The 200 ms stepped further down bring the total to
    // 10.1 s, just past it.
    StepFor(std::chrono::milliseconds(9900));
    SettleNetwork();
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(ended, 0);

    StepFor(200ms);
    const json body = AwaitReport(1);
    // The threshold line is appended to the caller's description after a line break, so the report
    // tells how long the wait was.
    EXPECT_EQ(body["den"], "Login took longer than expected\nThreshold of 10 seconds was crossed");
    EXPECT_EQ(body["tId"], "Login");
    EXPECT_EQ(body["msg"], "Slow login");
    EXPECT_EQ(ended, 1);

    // The id is free again.
    controller->CancelReportTimer("LoginTimeout");
    EXPECT_TRUE(Logged("Could not find bug report timer with id 'LoginTimeout' to cancel."));
    // Twice the threshold again: a timer that repeated itself would file a second report in this
    // time.
    StepFor(20s);
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(ended, 1);
}

TEST_F(BugReportTest, ACancelledTimerFilesNothing) {
    int ended = 0;
    engine::Forget(
        controller->StartReportTimer("LoginTimeout", 10, "t", "m", "d", [&] { ++ended; }));
    StepFor(3s);
    // Cancelled at 3 s of 10. The next 20 s bring game time to 23 s, well past the point where the
    // timer would have ended.
    controller->CancelReportTimer("LoginTimeout");
    EXPECT_TRUE(Logged("Canceled report timer LoginTimeout"));
    StepFor(20s);
    SettleNetwork();
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Logged("Generating log report"));
}

TEST_F(BugReportTest, ADuplicateIdLeavesTheRunningTimerAlone) {
    std::vector<std::string> ended;
    engine::Forget(controller->StartReportTimer("Match", 5, "t", "m", "first",
                                                [&] { ended.push_back("first"); }));
    StepFor(1s);
    engine::Forget(controller->StartReportTimer("Match", 2, "t", "m", "second",
                                                [&] { ended.push_back("second"); }));
    EXPECT_TRUE(Logged("A bug report timer with id 'Match' already exists"));
    // The creation line is logged for the duplicate too, before it is turned down, so two such
    // lines do not mean two running timers.
    EXPECT_EQ(LinesWith("Created report timer for 'Match'").size(), 2u);

    // 1 s + 2.5 s = 3.5 s: past the second timer's end at 1 + 2 = 3 s, but before the first one's
    // at 5 s.
    StepFor(2500ms);  // the second would have run out here
    SettleNetwork();
    EXPECT_EQ(Reports(), 0u);
    // Now at 5.5 s, so the first timer has run out on its original schedule; the duplicate neither
    // restarted nor shortened it.
    StepFor(2s);
    const json body = AwaitReport(1);
    EXPECT_EQ(body["den"], "first\nThreshold of 5 seconds was crossed");
    StepFor(10s);
    SettleNetwork();
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
}

TEST_F(BugReportTest, RefusedTimers) {
    struct Case {
        const char* name;
        std::string id;
        int32_t seconds;
        engine::LogType type;
        std::string line;
    };
    const Case cases[] = {
        {"empty id", "", 5, engine::LogType::Error,
         "Cannot use a null or empty string as id for bug report timers"},
        {"blank id", "  ", 5, engine::LogType::Error,
         "Cannot use a null or empty string as id for bug report timers"},
        {"zero", "T", 0, engine::LogType::Warning,
         "Cannot create timed bug report 'T' with wait time set to 0 or less."},
        {"negative", "T", -4, engine::LogType::Warning,
         "Cannot create timed bug report 'T' with wait time set to 0 or less."},
    };
    ExpectErrors({"Cannot use a null or empty string as id"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        const auto task = controller->StartReportTimer(c.id, c.seconds, "t", "m", "d");
        EXPECT_TRUE(task.Completed());
        // One line in all: a refused timer logs its reason and no creation line. The id is a
        // mistake in the calling code and logs an error, the wait time just a warning, which is
        // why ExpectErrors names the id text alone.
        ASSERT_EQ(Logs().Lines().size(), 1u);
        EXPECT_EQ(Logs().Lines()[0].type, c.type);
        EXPECT_TRUE(Logged(c.line));
    }
    StepFor(10s);
    EXPECT_EQ(Reports(), 0u);
}

// Without a remote threshold the login timer waits 2147483647 s; it must not
// fire at once.
TEST_F(BugReportTest, ATimerWithoutRemoteThresholdWaitsForItsFullThreshold) {
    int ended = 0;
    engine::Forget(controller->CreateReportTimer(
        "LoginTimeout", "LoginTimeout", "Login took longer than expected", [&] { ++ended; }));
    EXPECT_TRUE(Logged("Created report timer for 'LoginTimeout', wait time is 2147483647 seconds"));
    StepFrames(3);
    // 24 * 365 hours are 31,536,000 s, under 2 % of the 2,147,483,647 s wait, so the timer must
    // still be running. Arithmetic that overflowed on the long wait would end it here or in the
    // frames before.
    Step(std::chrono::hours(24 * 365));  // a year in one frame
    StepFrames(3);
    SettleNetwork();
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(ended, 0);
    controller->CancelReportTimer("LoginTimeout");
    EXPECT_TRUE(Logged("Canceled report timer LoginTimeout"));
}

TEST_F(BugReportTest, ThresholdsComeFromRemoteSettingsOncePerKey) {
    std::map<std::string, int> reads;
    // The key is "BugReport_" plus the threshold name. Huge does not fit into 32 bits and is
    // capped at 2147483647, Zero leads to a refused timer, and a name without an entry gets the
    // reader's fallback, again 2147483647.
    const std::map<std::string, int64_t> settings = {
        {"BugReport_Quick", 2}, {"BugReport_Huge", 99'000'000'000LL}, {"BugReport_Zero", 0}};
    controller->SetRemoteConfigReader([&](std::string_view key, int64_t fallback) {
        ++reads[std::string(key)];
        const auto found = settings.find(std::string(key));
        return found != settings.end() ? found->second : fallback;
    });

    engine::Forget(controller->CreateReportTimer("A", "Quick", "T", "M", "D"));
    EXPECT_TRUE(Logged("Created report timer for 'A', wait time is 2 seconds"));
    engine::Forget(controller->CreateReportTimer("B", "Huge", "text"));
    EXPECT_TRUE(Logged("Created report timer for 'B', wait time is 2147483647 seconds"));
    engine::Forget(controller->CreateReportTimer("C", "Zero", "text"));
    EXPECT_TRUE(Logged("Cannot create timed bug report 'C' with wait time set to 0 or less."));
    engine::Forget(controller->CreateReportTimer("D", "Missing", "text"));
    EXPECT_TRUE(Logged("Created report timer for 'D', wait time is 2147483647 seconds"));

    StepFor(2100ms);
    const json body = AwaitReport(1);
    EXPECT_EQ(body["den"], "D\nThreshold of 2 seconds was crossed");
    EXPECT_EQ(body["tId"], "T");

    // Timer A has filed its report, so its id can be used again. The threshold comes from the
    // value kept at the first read, and the count for Quick stays at 1.
    engine::Forget(controller->CreateReportTimer("A", "Quick", "again"));
    EXPECT_EQ(reads["BugReport_Quick"], 1);
    EXPECT_EQ(reads["BugReport_Missing"], 1);
    controller->CancelReportTimer("A");
    controller->CancelReportTimer("B");
    controller->CancelReportTimer("D");

    // A new start-up sets a new reader: its settings count, not the kept ones.
    controller->SetRemoteConfigReader([](std::string_view, int64_t) { return int64_t{60}; });
    // Quick was kept as 2 s under the old reader; the wait of 60 s shows that setting a reader
    // drops the kept values.
    engine::Forget(controller->CreateReportTimer("E", "Quick", "text"));
    EXPECT_TRUE(Logged("Created report timer for 'E', wait time is 60 seconds"));
    controller->CancelReportTimer("E");
}

TEST_F(BugReportTest, AnEndActionThatThrowsIsLogged) {
    ExpectErrors({"Exception when invoking Action"});
    engine::Forget(controller->StartReportTimer("X", 1, "t", "m", "d",
                                                [] { throw std::runtime_error("end broke"); }));
    StepFor(1100ms);
    EXPECT_TRUE(Logged("Exception when invoking Action. Exception: std::runtime_error: end broke"));
    // The report goes out although the end action threw: the exception is caught and logged, and
    // does not stop the filing.
    AwaitReport(1);
}

// --- debug panel ----------------------------------------------------------------

TEST_F(BugReportTest, DebugPanelReports) {
    struct Case {
        const char* name;
        bool accepted;
        bool withUser;
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"before login", true, false, "It broke User Id: N/A Device Id: N/A", "Report sent!"},
        {"signed in", true, true, "It broke User Id: 42 Device Id: dev-7", "Report sent!"},
        {"refused", false, true, "It broke User Id: 42 Device Id: dev-7",
         "Could not send bug report. Error message:\n "},
    };
    ExpectErrors({"Could not send bug report"});
    FakeDevice device;
    device.Install();
    size_t seen = 0;
    // The order of the rows matters. Sources set for one row stay set on the controller, so the
    // row that expects "N/A" for both ids has to run before those that sign in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        device.SetDebugReportResult(c.accepted);
        if (c.withUser) {
            controller->SetUserSource([] { return QuarloBugReportController::UserData{42, 1, 0}; });
            controller->SetDeviceIdSource([] { return std::optional<std::string>("dev-7"); });
        }
        controller->ReportIssueDebugPanel("It broke");
        ASSERT_TRUE(PumpUntil([&] { return Logged(c.line); }, 5s));
        ASSERT_EQ(device.DebugReports().size(), ++seen);
        EXPECT_EQ(device.DebugReports().back().text, c.text);
        EXPECT_TRUE(Logged("Generating log report via debug panel"));
    }
    EXPECT_EQ(Reports(), 0u);  // the panel is its own way
}

}  // namespace
