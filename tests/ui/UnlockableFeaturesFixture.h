#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UiFixture.h"
#include "engine/core/WorldScoped.h"
#include "engine/data/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/FakeDevice.h"
#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"
#include "ui/UnlockableFeaturesController.h"

// The level-gated features' tests: the UI base with the device fakes, a
// player signed in against the fake game server (id 4711, level 4), the
// stored settings in a file of the test's persistent folder, and Debug lines
// on.
class UnlockableFeaturesFixture : public UiFixture {
protected:
    static constexpr int64_t kUserId = 4711;

    void SetUp() override {
        UiFixture::SetUp();
        device.Install();
        ASSERT_NE(peer.Listen(), 0);
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        QuarloRestClient::SetDp(std::string_view("test-signing-key"));
        engine::Prefs::Use(engine::KeyValueStore::Open(StoreFile()));
        server.SetPlayer("uId", kUserId);
        server.SetPlayer("lel", 4);
        QuarloPlatformUserController& users =
            QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), false);
        auto login = users.Login(0, users.BuildOptionalLoginDataModel(false), std::nullopt, {});
        ASSERT_TRUE(PumpUntil([&] { return login.Completed(); }, std::chrono::seconds(20)));
        ASSERT_TRUE(login.Result() && login.Result()->Success());
        ASSERT_NE(QO::M().User(), nullptr);
    }
    void TearDown() override {
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view());
        UiFixture::TearDown();
        peer.Stop();
    }

    std::filesystem::path StoreFile() const { return PersistentDir() / "prefs.sqlite"; }
    // The store saved and opened again, as the next run of the app finds it,
    // with a controller that has never run.
    void Restart() {
        ASSERT_TRUE(engine::Prefs::Store().Save());
        engine::Prefs::Use(engine::KeyValueStore::Open(StoreFile()));
        engine::WorldScoped<UnlockableFeaturesController>::Set(nullptr);
    }

    QuarloPlatformUserModel& User() { return *QO::M().User(); }
    void SetLevel(int32_t level) { User().SetLevel(level, 0, 0, false); }
    static UnlockableFeaturesController& Controller() {
        return UnlockableFeaturesController::Instance();
    }
    // What the lobby managers do at login with this "jFs" text.
    void ReadLogin(const std::string& jFs,
                   const UnlockableFeaturesController::FeatureIdsToNames& table = {}) {
        Controller().Init(
            Controller().ParseUnlockableFeatureModels(engine::Json::parse(jFs), table));
    }
    std::string Stored() const {
        return engine::Prefs::Store().GetString("PlayerJourney_" + std::to_string(kUserId));
    }

    bool Logged(std::string_view text) { return Logs().Contains(text); }

    FakeDevice device;
    TestHttpPeer peer;
    FakeGameServer server{peer};
};
