#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "lobby/model/LobbyTablesController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeServerFixture.h"

// The unique level over the fake game server: an environment whose "User",
// "Game" and "IMS" hosts are the loopback peer, which checks the signature
// of every signed request; the game's types (the shipped assets on request);
// and the user controller, signed in by LogIn with the default login (the
// lobby's tables 7 from level 1 and 8 from level 3).
class UniqueLevelFixture : public FakeServerFixture {
protected:
    static constexpr const char* kSigningKey = "test-signing-key";
    static constexpr const char* kPrefix = UniqueLevelController::LEVEL_DATA_PREFIX;
    static constexpr const char* kCommand = UniqueLevelController::LEVEL_DATA_COMMAND;

    void SetUp() override {
        FakeServerFixture::SetUp();
        server.SetSigningKey(kSigningKey);
        QuarloConfig config;
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("Game", peer.BaseUrl()),
             ServerDetails("IMS", peer.BaseUrl())},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        ConfigureMore(config);
        QuarloConfigManager::Store(config);
        RegisterCardgameTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        updates = Levels().OnModelUpdated.AddScoped([this] { ++modelUpdates; });
    }

    // The app's shipped catalogue (its art and templates). Its scenes are
    // registered for the whole process, over any test scene of the same name
    // registered later: only for test programs whose tests share no scene
    // name with it.
    static void UseShippedAssets() {
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
    }

    // Changes to the configuration before it is stored.
    virtual void ConfigureMore(QuarloConfig& /*config*/) {}

    UniqueLevelController& Levels() { return UniqueLevelController::Instance(); }
    const std::shared_ptr<const UniqueLevelModel>& Model() {
        return Levels().GetUniqueLevelModel();
    }

    void LogIn() {
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }
    // Signed in, with the lobby data parsed, and the first level answered.
    void StartLevels() {
        LogIn();
        ASSERT_NE(LobbyTablesController::Instance(), nullptr);
        Levels().Init();
        ASSERT_TRUE(WaitForUpdates(1));
    }

    // Every getLevelData is answered with answer (an answer object with "sts").
    void AnswerLevels(engine::Json answer) {
        server.AnswerWith(kCommand, std::move(answer), kPrefix);
    }
    // Asks for table's level and waits for the request to end.
    void Fetch(int table = 7) { Await(Levels().GetTableData(table)); }

    // Steps until OnModelUpdated was raised count times in all.
    bool WaitForUpdates(int count) {
        return PumpUntil([&] { return modelUpdates >= count; }, std::chrono::seconds(20));
    }

    std::vector<engine::Json> Requests() const { return server.Received(kCommand, kPrefix); }

    QuarloPlatformUserModel& User() { return *users->PlatformUserModel(); }

    QuarloPlatformUserController* users = nullptr;
    int modelUpdates = 0;
    engine::ScopedSubscription updates;
};
