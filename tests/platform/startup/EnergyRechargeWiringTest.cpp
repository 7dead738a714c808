// The start-up's lobby set-up gives the lobby its popup adapter and leaves the
// energy recharge to the lobby scene's manager, so that nothing starts it
// twice.
#include <gtest/gtest.h>

#include <chrono>

#include "ShippedConfig.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "lobby/EnergyRechargeController.h"
#include "lobby/model/LobbyController.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/LobbySetupSeam.h"
#include "platform/startup/QuarloStartupWiring.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;

// Prepares the start-up as far as a loaded configuration and a chosen environment, with the
// servers pointed at the fake one.
class EnergyRechargeWiringTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        BootstrapperManager::registerStartupStates = true;
        RegisterStartupTypes(engine::Types::Global());
        LoadConfigFrom(ShippedConfigOn(peer.BaseUrl()));
        auto load = QuarloConfigManager::LoadGameConfig(false);
        // A fatal failure in SetUp keeps the test body from running. The environment can be chosen
        // only once the configuration has loaded, so this wait comes first.
        ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, 1s));
        ASSERT_TRUE(QO::C().Env().SetEnv("Local"));
    }
    void TearDown() override {
        // The loader and the seam are static and would carry over into the next test, so both are
        // reset before the base fixture is taken down.
        QuarloConfigManager::SetLoader(nullptr);
        LobbySetupSeam::Initialize = nullptr;
        FakeServerFixture::TearDown();
    }
};

}  // namespace

TEST_F(EnergyRechargeWiringTest, TheLobbySetUpLeavesTheRechargeToTheLobby) {
    QuarloStartupWiring::Install();
    engine::GameObject* object = engine::GameObject::Create("Bootstrapper");
    auto& machine = object->AddComponent<BootstrapperManager>();
    // Disabled before any frame is stepped; the one state under test is called by hand instead.
    machine.SetEnabled(false);
    machine.StateLobbySetup();
    // The cast turns the adapter into the interface type, so that both sides are the same kind of
    // pointer.
    EXPECT_EQ(LobbyController::PopupAdapter(),
              static_cast<IPopupGameAdapter*>(&QuarloAdapter::Instance()));

    // The login comes first, since without a user the missing energy claim below would prove
    // little.
    ASSERT_TRUE(Await(QuarloStartupWiring::User().AttemptLoginMultipleTimes(3)).first);
    StepFor(1500ms);
    // After a second and a half of play neither the controller nor a claim on the server exists,
    // so the set-up started no recharge.
    EXPECT_EQ(EnergyRechargeController::Instance(), nullptr);
    EXPECT_TRUE(server.Received("claimEnergy").empty());
}
