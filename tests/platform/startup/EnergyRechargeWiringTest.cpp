// The start-up's lobby set-up starts the energy recharge from the login
// answer's "eny" on the environment's "Energy" host, as the running app does.
#include <gtest/gtest.h>

#include <chrono>

#include "ShippedConfig.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "lobby/EnergyRechargeController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/LobbySetupSeam.h"
#include "platform/startup/QuarloStartupWiring.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;

class EnergyRechargeWiringTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        BootstrapperManager::registerStartupStates = true;
        RegisterStartupTypes(engine::Types::Global());
        LoadConfigFrom(ShippedConfigOn(peer.BaseUrl()));
        auto load = QuarloConfigManager::LoadGameConfig(false);
        ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, 1s));
        ASSERT_TRUE(QO::C().Env().SetEnv("Local"));
    }
    void TearDown() override {
        QuarloConfigManager::SetLoader(nullptr);
        LobbySetupSeam::Initialize = nullptr;
        FakeServerFixture::TearDown();
    }
};

}  // namespace

TEST_F(EnergyRechargeWiringTest, TheLobbySetUpStartsTheRechargeAtLogin) {
    QuarloStartupWiring::Install();
    engine::GameObject* object = engine::GameObject::Create("Bootstrapper");
    auto& machine = object->AddComponent<BootstrapperManager>();
    machine.SetEnabled(false);
    machine.StateLobbySetup();
    EXPECT_EQ(EnergyRechargeController::Instance(), nullptr);

    // The peer's player: 20 energy, +1 below 30; the next recharge soon.
    server.EditLogin([](engine::Json& login) { login["eny"]["ttl"] = 2; });
    ASSERT_TRUE(Await(QuarloStartupWiring::User().AttemptLoginMultipleTimes(3)).first);
    EnergyRechargeController* energy = EnergyRechargeController::Instance();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->HostUrl(), peer.BaseUrl());
    EXPECT_EQ(energy->NotificationId(), 33);
    EXPECT_EQ(energy->Model()->EnergyRechargeCap(), 30);

    StepFor(3500ms);
    ASSERT_TRUE(PumpUntil([&] { return QO::M().User()->GetBalance("EG") == 21; }, 20s));
    EXPECT_EQ(server.Received("claimEnergy").size(), 1u);
}
