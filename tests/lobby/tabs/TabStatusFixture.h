#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/Types.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/tabs/ITabStatus.h"
#include "lobby/tabs/RegisterLobbyTabsTypes.h"
#include "lobby/tabs/TabStatusManager.h"
#include "missions/MissionControllerFixture.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/user/QuarloPlatformUserController.h"

// The tab statuses against the real models: the fake game server as the
// "User" and "Bonuses" hosts, user 1001 signed in by LogIn (with the login's
// "bos" and "msns" as the test sets them), the bonus controller reading the
// login, and the mission controller filled from the login's "msns" on
// request.
class TabStatusFixture : public MissionControllerFixture {
protected:
    using json = engine::Json;

    void SetUp() override {
        MissionControllerFixture::SetUp();
        QuarloConfig config;
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("Bonuses", peer.BaseUrl())},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        server.SetPlayer("uId", 1001);
        RegisterLobbyTabsTypes(engine::Types::Global());
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // Signs in; bos replaces the login's bonuses when given.
    void LogIn(std::optional<json> bos = std::nullopt) {
        if (bos)
            server.EditLogin([&](json& login) { login["bos"] = *bos; });
        login = Await(users->Login(0, std::nullopt, std::nullopt, {}));
        ASSERT_TRUE(login.has_value());
    }
    // The mission controller, filled from the last login's "msns".
    QuarloMissionController& MissionsFromLogin() {
        QuarloMissionController& controller = Make();
        const json* answer = login ? login->JsonNode() : nullptr;
        std::optional<json> section;
        if (answer != nullptr && answer->contains("msns"))
            section = (*answer)["msns"];
        Await(controller.GetData(section));
        return controller;
    }

    // Counts the status's updates from now on.
    void Watch(ITabStatus& status) {
        updates = 0;
        watch = status.OnStatusUpdated().AddScoped([this] { ++updates; });
    }

    QuarloPlatformUserController* users = nullptr;
    std::optional<Response> login;
    int updates = 0;
    engine::ScopedSubscription watch;
};
