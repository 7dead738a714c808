#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/Files.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/config/provider/IRemoteConfigProvider.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "support/fake_server/FakeServerFixture.h"

#include "MissionJson.h"

// The mission controller against the fake game server's missions handler on
// loopback, with a content host serving a folder under "/cdn", user 4, and
// the content containers from the app's catalogue unless a test gives
// another adapter.
class MissionControllerFixture : public FakeServerFixture {
protected:
    struct General : NullGeneralAdapter {
        std::optional<std::string> cdn;
        std::optional<std::string> GetLoginToken() override { return "missions-token"; }
        std::optional<std::string> GetCdnBasePath() override { return cdn; }
        QuarloFeatureUserData GetUserData() override {
            QuarloFeatureUserData user;
            user.ID = 4;
            return user;
        }
    };
    struct RemoteConfig : IRemoteConfigProvider {
        bool customTokens = false;
        bool GetBool(const std::string& key, bool defaultValue) override {
            return key == QuarloMissionController::LOAD_CUSTOM_TOKEN_ASSETS_ON_INIT_KEY
                       ? customTokens
                       : defaultValue;
        }
    };

    void SetUp() override {
        FakeServerFixture::SetUp();
        ASSERT_TRUE(engine::Files::CreateDirectories(ContentDir()));
        peer.ServeFolder("/cdn", ContentDir());
        general.cdn = peer.BaseUrl() + "/cdn";
    }

    std::filesystem::path ContentDir() const { return PersistentDir() / "content"; }

    QuarloMissionController& Make(IContentContainerGameAdapter* containers = nullptr) {
        QuarloMissionController* made = QuarloMissionController::Initialize(
            &general, nullptr, nullptr, &sounds, containers ? containers : &catalogue, nullptr,
            nullptr, nullptr, peer.BaseUrl(), nullptr, &config, true);
        return *made;
    }

    QuarloMissionsModel& Model() { return QuarloMissionsModel::Instance(); }
    size_t Fetches() const { return missions.Received(FakeMissionsServer::GET_MISSIONS).size(); }

    // Steps frames of one second of game (and real) time, for waits of
    // minutes; the peer's answers come within the pumping that follows.
    void StepSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i)
            Step(std::chrono::seconds(1));
    }
    // Pumps until the server has seen `count` fetches (at most 5 s of wall time).
    bool PumpUntilFetches(size_t count) {
        return PumpUntil([&] { return Fetches() >= count; }, std::chrono::seconds(5));
    }
    // Lets any request in flight arrive and be answered.
    void Settle() {
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    }

    General general;
    RemoteConfig config;
    RecordingSoundsAdapter sounds;
    CatalogueContentContainerAdapter catalogue;
    FakeMissionsServer missions{server};
};
