#pragma once

// The flat avatar against the fake game server: the peer as the "User" and
// "Avatar" hosts of "Prod" (and the "Avatar" host of "QA" under "/qa"), the
// real platform user controller, and the avatar atlas "FlatAvatar" from a
// catalogue written for the test: the shipped atlas, a copy of it with
// only some sprites, or an atlas whose data does not load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "lobby/QuarloFlatAvatarController.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

class FlatAvatarFixture : public FakeServerFixture {
protected:
    enum class Atlas { Shipped, Only, Broken };

    void SetUp() override {
        FakeServerFixture::SetUp();
        QuarloConfig config;
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("Avatar", peer.BaseUrl())}, false,
            true, "cloud-prod");
        ServerEnvironment qa("QA", {ServerDetails("Avatar", peer.BaseUrl() + "/qa")}, true, false,
                             "cloud-qa");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        qa.socketServer.ApplyTuningDefaults(qa.name);
        config.envs.envsList = {prod, qa};
        QuarloConfigManager::Store(config);
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // Makes "FlatAvatar" loadable from a catalogue of the test: the shipped
    // atlas, an atlas over the shipped picture holding Only the named
    // sprites (each the first cell), or a Broken one.
    void UseAtlas(Atlas atlas = Atlas::Shipped, const std::vector<std::string>& names = {}) {
        const std::filesystem::path dir = PersistentDir() / "avatar_catalog";
        std::filesystem::create_directories(dir);
        const std::filesystem::path shipped =
            std::filesystem::current_path() / "assets/lobby/avatars";
        const auto copy = [&](const char* name) {
            std::filesystem::copy_file(shipped / name, dir / name,
                                       std::filesystem::copy_options::overwrite_existing);
        };
        if (atlas == Atlas::Broken) {
            std::ofstream(dir / "FlatAvatar.atlas.json") << R"({"texture": "missing.png"})";
        } else if (atlas == Atlas::Shipped) {
            copy("FlatAvatar.atlas.json");
            copy("FlatAvatar.png");
        } else {
            copy("FlatAvatar.png");
            engine::Json sprites = engine::Json::object();
            for (const auto& name : names)
                sprites[name] = {{"rect", {0, 128, 128, 128}}};
            engine::Json data = engine::Json::object();
            data["texture"] = "FlatAvatar.png";
            data["sprites"] = sprites;
            std::ofstream(dir / "FlatAvatar.atlas.json") << data.dump();
        }
        std::ofstream(dir / "catalog.json")
            << R"({"format": "gondel-catalog/1", "entries": [{"key": "FlatAvatar",)"
               R"( "type": "SpriteAtlas", "file": "FlatAvatar.atlas.json"}]})";
        engine::Assets::AddCatalogFile(dir / "catalog.json");
    }

    // The controller as the avatar set-up makes it.
    QuarloFlatAvatarController& MakeController() {
        QO::C().HoldFlatAvatar(std::make_shared<QuarloFlatAvatarController>());
        return *QO::C().FlatAvatar();
    }

    void SetLoginAvatar(const std::optional<engine::Json>& avr) {
        server.EditLogin([&](engine::Json& login) {
            if (avr)
                login["plr"]["avr"] = *avr;
            else
                login["plr"].erase("avr");
        });
    }
    void LogIn() {
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    QuarloFlatAvatarModel& Model() { return QO::M().FlatAvatar(); }

    QuarloPlatformUserController* users = nullptr;
};
