/*
 * Checks that the locator hands out one remote asset manager, whose host comes from the stored
 * configuration and changes when the environment is switched.
 */
#include <gtest/gtest.h>

#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "support/EngineFixture.h"

namespace {

class RemoteAssetLocatorTest : public EngineFixture {};

TEST_F(RemoteAssetLocatorTest, ThePlatformManagerIsMadeOnceOnTheCdnHostAndFollowsTheEnvironment) {
    QuarloConfig config;
    ServerEnvironment prod("Prod", {ServerDetails("CDN", "https://cdn.prod")}, false, true, "p");
    ServerEnvironment qa("QA", {ServerDetails("CDN", "https://cdn.qa")}, true, false, "q");
    // Going over pointers changes prod and qa themselves, and this must come before the assignment
    // to envsList, which copies them.
    for (auto* env : {&prod, &qa})
        env->socketServer.ApplyTuningDefaults(env->name);
    config.envs.envsList = {prod, qa};
    QuarloConfigManager::Store(config);

    QuarloRemoteAssetManager& manager = QO::C().RemoteAssetManager();
    EXPECT_EQ(&manager, &QO::C().RemoteAssetManager());
    EXPECT_EQ(manager.DefaultHost, "https://cdn.prod");
    EXPECT_EQ(manager.FetchAttemptCap(), 3);
    ASSERT_TRUE(QO::C().Env().SetEnv("QA"));
    // The reference obtained before the switch is used again, so the existing manager itself must
    // have been updated.
    EXPECT_EQ(manager.DefaultHost, "https://cdn.qa");
}

}  // namespace
