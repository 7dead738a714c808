/*
 * Extends the adapter fixture with a signed-in user and a game server that answers over real HTTP
 * on the local machine. SetUp starts the listener, points a one-environment configuration at it
 * and then logs in, so each step relies on the one before. BeforeCanvas runs inside the base
 * SetUp, which means that the recording controller is in place before the server exists. Await
 * pumps until a task completes, because answers need both frames and network time.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AdapterFixture.h"
#include "RecordingIMSController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"

// The goods, purchase and claim flows: the adapter's UI (popups manager,
// loading overlay, shipped assets), a signed-in user in the real platform
// user model, the recording in-app-message controller (the adapter as its
// general, popup and goods adapter), and the fake game
// server on loopback as the "User", "Goods" and "Bonuses" hosts and the bug
// report host.
class GoodsFlowFixture : public AdapterFixture {
protected:
    void SetUp() override {
        AdapterFixture::SetUp();
        // Has to come first: the addresses below are built from the listening peer.
        ASSERT_NE(peer.Listen(), 0);
        QuarloRestClient::SetDp(std::string_view("test-signing-key"));
        // Works on a copy of the current configuration and replaces its environment list, leaving
        // "Prod" as the sole entry.
        QuarloConfig config = *QO::Config();
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("Goods", peer.BaseUrl()),
             ServerDetails("Bonuses", peer.BaseUrl()),
             ServerDetails("CDN", peer.BaseUrl() + "/cdn")},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        // Set before the login, so that the user signs in as 4242, the id that failure reports are
        // expected to name.
        server.SetPlayer("uId", 4242);
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
        QuarloBugReportController::Instance().SetReportHost(peer.BaseUrl());
        server.Handle("saveLog", [](const TestHttpPeer::Request&, const engine::Json&) {
            return FakeGameServer::Success();
        });
    }
    // The host, login token and signing key live outside the fixture and would carry over into the
    // next test. The peer stops last, after the base has shut down what may still be using it.
    void TearDown() override {
        QuarloBugReportController::Instance().SetReportHost(std::nullopt);
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view());
        AdapterFixture::TearDown();
        peer.Stop();
    }
    void BeforeCanvas() override {
        auto held = std::make_shared<RecordingIMSController>(
            &QuarloAdapter::Instance(), &QuarloAdapter::Instance(), &QuarloAdapter::Instance());
        // The raw pointer stays valid as long as the held shared pointer keeps the controller
        // alive.
        ims = held.get();
        ASSERT_TRUE(QO::C().Hold<QuarloPlatformIMSController>(held));
    }

    template <typename T>
    T Await(const engine::Task<T>& task) {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(PumpUntil([&] { return task.Completed(); }, std::chrono::seconds(20)));
        return task.Result();
    }
    void Await(const engine::Task<void>& task) {
        EXPECT_TRUE(PumpUntil([&] { return task.Completed(); }, std::chrono::seconds(20)));
    }
    QuarloPlatformUserModel& User() { return *users->PlatformUserModel(); }

    TestHttpPeer peer;
    // Declared after peer because it is built from it, and members are initialised in declaration
    // order.
    FakeGameServer server{peer};
    QuarloPlatformUserController* users = nullptr;
    RecordingIMSController* ims = nullptr;
};
