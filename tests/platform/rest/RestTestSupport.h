/*
 * Gives REST tests a loopback HTTP peer beside a stepped engine, so that a client call can be
 * started, pumped to its end and judged by its Response and its log lines. The client's settings
 * are set through static functions and would outlive a test, which is why both SetUp and TearDown
 * put them back.
 */
#pragma once

#include <chrono>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"
#include "support/EngineFixture.h"
#include "support/TestHttpPeer.h"

// Readable statuses in test failures.
inline void PrintTo(ResponseStatus status, std::ostream* out) {
    static const char* const names[] = {
        "Unknown",          "Success",      "FailedSanityCheck", "ConnectedFromAnotherDevice",
        "CanceledRequest",  "NetworkError", "Timeout",           "InvalidResponseJson",
        "JsonStsNotSuccess"};
    // The table is indexed by the enumerator's number, so its order has to match the enum: 1
    // prints Success, 8 prints JsonStsNotSuccess, and 9 or more prints "?".
    const auto index = static_cast<size_t>(status);
    *out << (index < std::size(names) ? names[index] : "?");
}

// A frame loop with a loopback REST server, Debug lines on, and the REST
// client's shared settings reset around every test.
class RestFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A failed assertion leaves SetUp here, before the log level and the shared settings are
        // touched.
        ASSERT_NE(peer.Listen(), 0);
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        ResetShared();
    }

    void TearDown() override {
        peer.Stop();
        ResetShared();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    static void ResetShared() {
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view());
        QuarloRestClient::SetEndpointCustomTimeouts({});
        QuarloRestClient::SetTimeoutDurationsGlobally(30, 5);
    }

    // Steps frames (with real pauses) until the call ends.
    Response Await(const engine::Task<Response>& task,
                   std::chrono::milliseconds realTimeout = std::chrono::seconds(20)) {
        const bool done = PumpUntil([&] { return task.Completed(); }, realTimeout);
        // Not fatal, because ASSERT_ macros cannot return from a function with a result. A call
        // that never ends gives a default Response, and Result is read only from a completed task.
        EXPECT_TRUE(done) << "the call did not end";
        return done ? task.Result() : Response();
    }

    // The recorded lines that contain text.
    std::vector<std::string> LinesWith(std::string_view text) {
        std::vector<std::string> found;
        for (const auto& line : Logs().Lines()) {
            if (line.message.find(text) != std::string::npos)
                found.push_back(line.message);
        }
        return found;
    }
    bool Logged(std::string_view text) { return !LinesWith(text).empty(); }

    TestHttpPeer peer;
};
