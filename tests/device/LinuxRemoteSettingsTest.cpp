/*
 * Tests the remote settings service that fetches a JSON document, answers typed lookups from it
 * and keeps it in a cache file for the next start. The earlier tests feed it from ScriptedSource,
 * whose answers are complete at once, so no pumping is needed. The last three go over loopback
 * HTTP with the real client and must drain the main thread until the task finishes. Each test has
 * its own temporary folder, and a second settings object on the same cache path plays the part of
 * a restarted program.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "device/HttpDocumentSource.h"
#include "device/LinuxRemoteSettings.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "support/LogRecorder.h"
#include "support/RawHttpPeer.h"
#include "support/TestHttpPeer.h"

using device::LinuxRemoteSettings;
using engine::Files;
namespace fs = std::filesystem;

namespace {

// Drains the main thread's posted work (with 1 ms real pauses) until the
// task completed, for up to 10 s; whether it did.
template <typename T>
bool DrainUntilDone(const engine::Task<T>& task) {
    // The steady clock keeps the limit unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.Completed() && std::chrono::steady_clock::now() < deadline) {
        // The test itself runs on the main thread, so work posted there can only run when this
        // loop drains it.
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Completion is read again here, so a task that finishes in the last round before the deadline
    // still counts.
    return task.Completed();
}

// Answers each Load from a script: a text, a failure (nullopt), or held
// until the test completes it.
class ScriptedSource : public device::RemoteDocumentSource {
public:
    // Used up from the front, one per Load. An empty list answers with nullopt, so an unplanned
    // Load acts as a failed one.
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> urls;
    // Completing this source completes the task that Load returned. Only the latest held load is
    // kept; another one would replace it.
    std::optional<engine::TaskCompletionSource<std::optional<std::string>>> held;
    bool hold = false;

    engine::Task<std::optional<std::string>> Load(const std::string& url) override {
        // Recorded before the answer is chosen, so held and failed loads count as requests too.
        urls.push_back(url);
        engine::TaskCompletionSource<std::optional<std::string>> source;
        // Holding takes precedence over the script and leaves the queued answers unused.
        if (hold) {
            held = source;
            return source.Task();
        }
        std::optional<std::string> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.erase(answers.begin());
        }
        source.TrySetResult(answer);
        return source.Task();
    }
};

class LinuxRemoteSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::MarkCurrentThreadAsMain();
        std::random_device rd;
        // The random suffix keeps one test's cache file from being picked up by another test or by
        // a parallel run.
        folder = fs::temp_directory_path() / ("gondel-device-test-" + std::to_string(rd()));
        // Only the path is set. The remote folder does not exist yet, so saving the first fetched
        // document has to create it.
        cacheFile = folder / "remote" / "Cloud.json";
    }
    void TearDown() override {
        // The error_code overload reports a failed clean-up without throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Every object made here shares the cache path and the source, so a repeat call models a
    // restart while source->urls keeps counting across both.
    std::unique_ptr<LinuxRemoteSettings> Make(bool activateOnFetch = true) {
        return std::make_unique<LinuxRemoteSettings>(
            LinuxRemoteSettings::Options{"Cloud", "https://cdn.example/settings.json", cacheFile,
                                         activateOnFetch},
            source);
    }

    // For tasks that must already be complete. An unfinished one is recorded as a test failure and
    // gives false, without its result being read.
    static bool Run(engine::Task<bool> task) {
        EXPECT_TRUE(task.Completed());
        return task.Completed() && task.Result();
    }

    fs::path folder;
    fs::path cacheFile;
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    LogRecorder log;
};

TEST_F(LinuxRemoteSettingsTest, FetchedValuesAreReadableAndSurviveARestartThroughTheCache) {
    // The second value is a number written as a string; GetLong must still read it as 30.
    source->answers = {R"({"ReportLoadingTimeEnabled": false, "RVMinWatchTime": "30"})"};
    {
        auto settings = Make();
        EXPECT_TRUE(settings->GetBool("ReportLoadingTimeEnabled", true));  // nothing yet
        std::vector<bool> completed;
        settings->OnFetchCompleted.Add([&](bool ok) { completed.push_back(ok); });

        EXPECT_TRUE(Run(settings->Fetch(engine::Duration::zero())));
        EXPECT_EQ(completed, std::vector<bool>{true});
        EXPECT_EQ(source->urls, std::vector<std::string>{"https://cdn.example/settings.json"});
        EXPECT_FALSE(settings->GetBool("ReportLoadingTimeEnabled", true));
        EXPECT_EQ(settings->GetLong("RVMinWatchTime", 0), 30);
    }
    // The first object is gone and no fetch is made, so these values can only come from the cache
    // file. Keys() is in byte order, which puts "RV" before "Re".
    auto restarted = Make();
    EXPECT_FALSE(restarted->GetBool("ReportLoadingTimeEnabled", true));
    EXPECT_EQ(restarted->Keys(),
              (std::vector<std::string>{"RVMinWatchTime", "ReportLoadingTimeEnabled"}));
}

TEST_F(LinuxRemoteSettingsTest, AFailedOrUnreadableFetchKeepsTheCacheAndTheValues) {
    source->answers = {R"({"a": 1})"};
    auto settings = Make();
    ASSERT_TRUE(Run(settings->Fetch(engine::Duration::zero())));
    // The exact text is kept so that each failed round can be shown to leave the file unchanged.
    const std::optional<std::string> cached = Files::ReadText(cacheFile);
    ASSERT_TRUE(cached.has_value());

    std::vector<bool> completed;
    settings->OnFetchCompleted.Add([&](bool ok) { completed.push_back(ok); });
    // Three ways to fail: no document at all, text that is not JSON, and valid JSON that is an
    // array where an object is needed.
    source->answers = {std::nullopt, std::string("<html>oops</html>"), std::string("[1]")};
    for (int i = 0; i < 3; ++i) {
        // Cleared each round, so the count of 1 means one warning per failed fetch and not a
        // running total.
        log.Clear();
        EXPECT_FALSE(Run(settings->Fetch(engine::Duration::zero()))) << i;
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << i;
        EXPECT_EQ(settings->GetInt("a", 0), 1) << i;
        EXPECT_EQ(Files::ReadText(cacheFile), cached) << i;
    }
    EXPECT_EQ(completed, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Make()->GetInt("a", 0), 1);
}

TEST_F(LinuxRemoteSettingsTest, RecentValuesAnswerAFetchWithoutAskingTheHost) {
    source->answers = {R"({"a": 1})"};
    auto settings = Make();
    ASSERT_TRUE(Run(settings->Fetch(engine::Duration::zero())));
    // The argument is the greatest accepted age. Zero always asks the source, while one hour
    // accepts the values fetched a moment ago, so the URL count stays at 1.
    EXPECT_TRUE(Run(settings->Fetch(std::chrono::hours(1))));
    EXPECT_EQ(source->urls.size(), 1u);

    // After a restart the cache file's age counts.
    auto restarted = Make();
    EXPECT_TRUE(Run(restarted->Fetch(std::chrono::hours(1))));
    EXPECT_EQ(source->urls.size(), 1u);
    source->answers = {R"({"a": 2})"};
    EXPECT_TRUE(Run(restarted->Fetch(engine::Duration::zero())));
    EXPECT_EQ(source->urls.size(), 2u);
    EXPECT_EQ(restarted->GetInt("a", 0), 2);
}

TEST_F(LinuxRemoteSettingsTest, FetchesWaitForActivateWhenTheServiceSaysSo) {
    source->answers = {R"({"a": 1})"};
    auto settings = Make(false);
    // With nothing fetched there is nothing to activate, and the answer is false.
    EXPECT_FALSE(Run(settings->Activate()));
    ASSERT_TRUE(Run(settings->Fetch(engine::Duration::zero())));
    // The fetch reported success, yet lookups give the fallback until Activate puts the new values
    // in place.
    EXPECT_EQ(settings->GetInt("a", 0), 0);
    EXPECT_TRUE(Run(settings->Activate()));
    EXPECT_EQ(settings->GetInt("a", 0), 1);
}

TEST_F(LinuxRemoteSettingsTest, ADamagedCacheIsIgnoredWithAWarn) {
    // Created by hand because the test writes the file itself, before any fetch has made the
    // folder.
    ASSERT_TRUE(Files::CreateDirectories(cacheFile.parent_path()));
    ASSERT_TRUE(Files::WriteText(cacheFile, "{not json"));
    auto settings = Make();
    // The warning is present right after construction, so the cache is read by the constructor and
    // damage there does not stop the object from being built.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(settings->Keys().empty());
    source->answers = {R"({"a": 1})"};
    EXPECT_TRUE(Run(settings->Fetch(engine::Duration::zero())));
    // The successful fetch replaced the damaged file, as a new object can read a from it.
    EXPECT_EQ(Make()->GetInt("a", 0), 1);
}

TEST_F(LinuxRemoteSettingsTest, AFetchResumingAfterTheServiceIsGoneTouchesNothing) {
    source->hold = true;
    auto settings = Make();
    engine::Task<bool> fetch = settings->Fetch(engine::Duration::zero());
    ASSERT_FALSE(fetch.Completed());
    // Destroys the service while its fetch is still waiting on the source. The resumed fetch must
    // notice this, finish with false so that its caller is not left waiting, and write no cache
    // file.
    settings.reset();
    source->held->TrySetResult(std::string(R"({"a": 1})"));
    ASSERT_TRUE(fetch.Completed());
    EXPECT_FALSE(fetch.Result());
    EXPECT_FALSE(Files::Exists(cacheFile));
}

// Against the loopback content host, through the real HTTP client.
TEST_F(LinuxRemoteSettingsTest, FetchesTheDocumentFromTheContentHostAndKeepsItWhenTheHostFails) {
    TestHttpPeer peer;
    ASSERT_NE(peer.Listen(), 0);
    // The handler captures this by reference, so changing it later switches the host from good
    // answers to errors.
    int status = 200;
    peer.On("GET", "/cdn/remote-settings.json", [&](const TestHttpPeer::Request&) {
        // The first value is JSON text inside a string, which GetString must return unparsed.
        return status == 200
                   ? TestHttpPeer::Json(200, {{"EndpointTimeouts", "{\"a\":5}"}, {"flag", false}})
                   : TestHttpPeer::Bytes(status, "down");
    });
    auto http = std::make_shared<engine::HttpClient>();
    LinuxRemoteSettings settings(
        LinuxRemoteSettings::Options{"Cloud", peer.BaseUrl() + "/cdn/remote-settings.json",
                                     cacheFile, true},
        std::make_shared<device::HttpDocumentSource>(http, 5));

    // Run would fail here because real replies arrive later. The && keeps Result() from being read
    // on a task that timed out.
    auto pump = [](const engine::Task<bool>& task) {
        return DrainUntilDone(task) && task.Result();
    };

    EXPECT_TRUE(pump(settings.Fetch(engine::Duration::zero())));
    EXPECT_EQ(settings.GetString("EndpointTimeouts", ""), "{\"a\":5}");
    EXPECT_FALSE(settings.GetBool("flag", true));

    status = 500;
    EXPECT_FALSE(pump(settings.Fetch(engine::Duration::zero())));
    EXPECT_FALSE(settings.GetBool("flag", true));
    EXPECT_TRUE(log.Contains("HTTP/1.1 500"));
    // Both fetches used a maximum age of zero, so both reached the host.
    EXPECT_EQ(peer.Requests("/cdn/remote-settings.json").size(), 2u);
}

TEST_F(LinuxRemoteSettingsTest, AFailedDocumentFetchIsLoggedWithoutTheUrlQuery) {
    TestHttpPeer peer;
    ASSERT_NE(peer.Listen(), 0);
    peer.On("GET", "/cdn/remote-settings.json",
            [](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(503, "down"); });
    auto http = std::make_shared<engine::HttpClient>();
    device::HttpDocumentSource documents(http, 5);

    engine::Task<std::optional<std::string>> load =
        documents.Load(peer.BaseUrl() + "/cdn/remote-settings.json?key=secret#fragmark");
    ASSERT_TRUE(DrainUntilDone(load));
    EXPECT_FALSE(load.Result().has_value());
    // The host must receive the query, while the log shows the address cut off before it. The
    // fragment appears in neither place.
    EXPECT_EQ(peer.Requests("/cdn/remote-settings.json").at(0).query, "key=secret");
    EXPECT_TRUE(log.Contains("Remote settings: fetching " + peer.BaseUrl() +
                             "/cdn/remote-settings.json failed: "));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(log.Contains("fragmark"));
}

TEST_F(LinuxRemoteSettingsTest, AnOversizedDocumentFailsAsTooLarge) {
    using Step = RawHttpPeer::Step;
    // One chunk carries 0x4000 = 16384 bytes, with its size line in hex as chunked encoding
    // requires. 64 of them make exactly 1048576 bytes, so the 65th goes over the cap.
    const std::string chunk = "4000\r\n" + std::string(0x4000, 'e') + "\r\n";
    const size_t cap = device::HttpDocumentSource::kMaxDocumentBytes;
    EXPECT_EQ(cap, 1024u * 1024);
    struct Case {
        const char* name;
        Step step;
        bool loads;
    };
    // The endless body declares no length, so received bytes must be counted. The second step
    // supplies headers only, so the refusal has to come from the declared 1048577. The last shows
    // that the cap itself is allowed; its body can be plain spaces because the source returns text
    // without parsing it.
    const Case cases[] = {
        {"endless chunked",
         Step{Step::Kind::Endless, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
         false},
        {"declared over the cap",
         Step{Step::Kind::Stall,
              "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(cap + 1) + "\r\n\r\n", ""},
         false},
        {"exactly the cap",
         Step{Step::Kind::Answer,
              "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(cap) + "\r\n\r\n" +
                  std::string(cap, ' '),
              ""},
         true},
    };
    auto http = std::make_shared<engine::HttpClient>();
    device::HttpDocumentSource documents(http, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpPeer raw;
        ASSERT_NE(raw.Listen(), 0);
        raw.SetScript({c.step});
        // Without this, a message left by an earlier case could satisfy the check for a later one.
        log.Clear();
        engine::Task<std::optional<std::string>> load =
            documents.Load(raw.BaseUrl() + "/cdn/remote-settings.json");
        ASSERT_TRUE(DrainUntilDone(load));
        EXPECT_EQ(load.Result().has_value(), c.loads);
        // Checked in both directions: a refused document must log this reason, and an accepted one
        // must not.
        EXPECT_EQ(log.Contains("Response body too large"), !c.loads);
    }
}

}  // namespace
