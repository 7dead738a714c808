/*
 * Makes a QuarloGlobalManager, changes scene, makes another, and checks after one more scene
 * change that a single manager is left and that it is the first.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/core/Find.h"
#include "platform/startup/QuarloGlobalManager.h"

namespace {

class GlobalManagerTest : public StartupFixture {};

TEST_F(GlobalManagerTest, TheFirstPersistentObjectStaysAndALaterOneDestroysItself) {
    auto* first = engine::GameObject::Create("QuarloPlatform");
    first->AddComponent<QuarloGlobalManager>();
    EXPECT_TRUE(QuarloGlobalManager::IsCreated());
    engine::SceneManager::LoadScene("Elsewhere");
    auto* second = engine::GameObject::Create("QuarloPlatform");
    second->AddComponent<QuarloGlobalManager>();
    StepFrames(2);
    engine::SceneManager::LoadScene("StartScene");
    StepFrames(2);
    const auto managers = engine::FindObjectsOfType<QuarloGlobalManager>();
    ASSERT_EQ(managers.size(), 1u);
    // The count would also hold if the newer object had replaced the older, so the owner's address
    // is compared too.
    EXPECT_EQ(&managers.front()->GameObject(), first);
}

}  // namespace
