/*
 * Exercises QuarloEnvController against a configuration of two environments, Prod and Local,
 * handed over through QuarloConfigManager::Store. Tests that need a configuration store it before
 * they first call Instance(), then check the selected name, the hosts resolved in that environment
 * and the preference the controller writes. Switching goes through SetEnv, which changes the
 * selection, raises OnEnvChange and makes later host lookups use the new environment. The last two
 * tests cover having no configuration and having one with an empty list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "support/EngineFixture.h"

namespace {

// Gateway carries the alias Goods and stands ahead of the server named Goods, which gives the host
// test a clash between an alias and a real name.
QuarloConfig TwoEnvironments() {
    QuarloConfig config;
    ServerEnvironment prod("Prod",
                           {ServerDetails("User", "https://user.prod", {"Login"}),
                            ServerDetails("Gateway", "https://gateway.prod", {"Goods"}),
                            ServerDetails("Goods", "https://goods.prod")},
                           false, true, "cloud-prod");
    ServerEnvironment local("Local", {ServerDetails("User", "http://127.0.0.1:18080", {"Login"})},
                            true, false, "cloud-local");
    // Looping over pointers tunes prod and local themselves. It must happen before the list below
    // is filled, because that list holds copies.
    for (auto* env : {&prod, &local})
        env->socketServer.ApplyTuningDefaults(env->name);
    config.envs.envsList = {prod, local};
    return config;
}

class EnvControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_store = &engine::Prefs::Store();
    }
    engine::KeyValueStore* m_store = nullptr;
};

}  // namespace

TEST_F(EnvControllerTest, SelectsTheDefaultProductionEnvironmentIgnoringAStoredName) {
    // The stored name is a valid environment, so the test shows that it is overruled and then
    // overwritten with Prod, not merely rejected as unknown.
    m_store->SetString("QuarloEnv_CurrentEnv", "Local");
    QuarloConfigManager::Store(TwoEnvironments());
    auto& env = QuarloEnvController::Instance();
    EXPECT_EQ(env.Current(), "Prod");
    EXPECT_FALSE(env.IsQAEnv());
    EXPECT_EQ(env.GetCurrentCloudEnvID(), "cloud-prod");
    EXPECT_EQ(m_store->GetString("QuarloEnv_CurrentEnv"), "Prod");
    EXPECT_EQ(&env, &QuarloEnvController::Instance());
}

TEST_F(EnvControllerTest, HostsResolveByNameThenAliasInListOrder) {
    QuarloConfigManager::Store(TwoEnvironments());
    auto& env = QuarloEnvController::Instance();
    struct Case {
        const char* name;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        {"User", "https://user.prod"},
        {"Login", "https://user.prod"},     // alias
        {"Goods", "https://gateway.prod"},  // an earlier server's alias wins
        {"user", std::nullopt},             // exact case
        {"Unknown", std::nullopt},
    };
    // The names without a server go through both rounds too, so a repeated miss must still read as
    // nullopt.
    for (int round = 0; round < 2; ++round)  // the second round is answered from the cache
        for (const auto& c : cases)
            EXPECT_EQ(env.GetServerHost(c.name), c.host) << c.name << " round " << round;
}

TEST_F(EnvControllerTest, SwitchRaisesOnEnvChangeSafelyAndResolvesInTheNewEnvironment) {
    QuarloConfigManager::Store(TwoEnvironments());
    auto& env = QuarloEnvController::Instance();
    EXPECT_EQ(env.GetServerHost("User"), "https://user.prod");
    std::vector<std::string> heard;
    // Reading Current() inside the callback proves that the selection has already changed when the
    // event is raised.
    env.OnEnvChange.Add([&] { heard.push_back("first:" + env.Current().value_or("")); });
    // The throwing subscriber sits between the other two, so hearing "third" shows that one
    // failure does not stop the rest.
    env.OnEnvChange.Add([] { throw std::runtime_error("subscriber failed"); });
    env.OnEnvChange.Add([&] { heard.push_back("third"); });
    ExpectErrors({"subscriber failed"});

    EXPECT_TRUE(env.SetEnv("Local"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Local", "third"}));
    EXPECT_TRUE(Logs().Contains("Exception when invoking Action. Exception: "));
    EXPECT_TRUE(env.IsQAEnv());
    EXPECT_EQ(env.GetServerHost("User"), "http://127.0.0.1:18080");
    EXPECT_EQ(m_store->GetString("QuarloEnv_CurrentEnv"), "Local");
}

TEST_F(EnvControllerTest, UnknownEnvironmentKeepsTheSelection) {
    QuarloConfigManager::Store(TwoEnvironments());
    auto& env = QuarloEnvController::Instance();
    int changes = 0;
    // The counter must stay at 0: a refused switch raises no event.
    env.OnEnvChange.Add([&] { ++changes; });
    ExpectErrors({"Unable to find env with name Nowhere. Not switching envs."});
    EXPECT_FALSE(env.SetEnv("Nowhere"));
    EXPECT_EQ(env.Current(), "Prod");
    EXPECT_EQ(changes, 0);
}

TEST_F(EnvControllerTest, WithoutConfigurationNothingIsSelected) {
    // No configuration is stored here, so even Prod, a name that the other tests can select, is
    // refused by SetEnv.
    auto& env = QuarloEnvController::Instance();
    EXPECT_FALSE(env.Current());
    EXPECT_FALSE(env.IsQAEnv());
    EXPECT_FALSE(env.SetEnv("Prod"));
    EXPECT_FALSE(env.GetServerHost("User"));
    EXPECT_TRUE(Logs().Contains(
        "Trying to get the server host for User but there is no currently selected environment."));
}

TEST_F(EnvControllerTest, EmptyEnvironmentListWarns) {
    QuarloConfig config;
    // A stored configuration with an empty list also leaves nothing selected, but it is reported
    // with its own log line.
    config.envs.envsList.clear();
    QuarloConfigManager::Store(config);
    EXPECT_FALSE(QuarloEnvController::Instance().Current());
    EXPECT_TRUE(Logs().Contains("There are no environments configured in the GameConfig."));
}
