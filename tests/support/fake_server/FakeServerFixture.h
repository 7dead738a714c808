#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"
#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"

// A frame loop with the fake game server on a loopback peer, the device
// fakes installed, Debug lines on, a signing key set, and the REST client's
// shared settings (login token, key, time-outs) reset around every test.
class FakeServerFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        device.Install();
        ASSERT_NE(peer.Listen(), 0);
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        ResetShared();
        QuarloRestClient::SetDp(std::string_view("test-signing-key"));
    }

    // The world goes first: with it the clients of the code under test, so
    // that no kept-alive connection holds the peer's stop back.
    void TearDown() override {
        ResetShared();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
        peer.Stop();
    }

    static void ResetShared() {
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view());
        QuarloRestClient::SetEndpointCustomTimeouts({});
        QuarloRestClient::SetTimeoutDurationsGlobally(30, 5);
    }

    // Steps frames (with real pauses for the peer) until task ends.
    template <typename T>
    T Await(const engine::Task<T>& task,
            std::chrono::milliseconds realTimeout = std::chrono::seconds(20)) {
        const bool done = PumpUntil([&] { return task.Completed(); }, realTimeout);
        EXPECT_TRUE(done) << "the task did not end";
        if constexpr (std::is_void_v<T>) {
            if (done)
                task.Result();
        } else {
            if (!done)
                return T{};
            return task.Result();
        }
    }

    // The recorded log lines that contain text.
    std::vector<std::string> LinesWith(std::string_view text) {
        std::vector<std::string> found;
        for (const auto& line : Logs().Lines()) {
            if (line.message.find(text) != std::string::npos)
                found.push_back(line.message);
        }
        return found;
    }
    bool Logged(std::string_view text) { return !LinesWith(text).empty(); }

    // Server answer that fails a command the way a refusing server does.
    void FailCommand(const std::string& command, int errorNumber = 1) {
        server.AnswerWith(command, FakeGameServer::Failure(errorNumber, "refused"));
    }

    FakeDevice device;
    TestHttpPeer peer;
    FakeGameServer server{peer};
};
