#pragma once

// The energy recharge's tests: the fake game server as the "User" and
// "Energy" hosts of the environment "Prod", a user signed in through it (20
// energy; "eny" +1 below 30 every 600 s, 300 s left) and the controller's
// events recorded in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "lobby/EnergyRechargeController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

class EnergyRechargeTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        QuarloConfig config;
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("Energy", peer.BaseUrl())}, false,
            true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    void LogIn() {
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    static engine::Json Eny(int64_t pos, int64_t cap, int64_t tDn, int64_t ttl) {
        return {{"pos", pos}, {"cap", cap}, {"tDn", tDn}, {"ttl", ttl}};
    }

    // Signs in, then initialises the controller with eny on the peer.
    EnergyRechargeController& Start(const engine::Json& eny) {
        LogIn();
        EnergyRechargeController::Initialize(&eny, peer.BaseUrl(), 33, nullptr);
        EnergyRechargeController* energy = EnergyRechargeController::Instance();
        EXPECT_NE(energy, nullptr);
        return *energy;
    }

    int64_t Energy() { return users->UserModel()->GetBalance("EG"); }
    size_t Claims() { return server.Received("claimEnergy").size(); }
    double Seconds() { return engine::Time::Time(); }

    QuarloPlatformUserController* users = nullptr;
};
