/*
 * Checks that at most one translation source object lives at a time, whether it is added by hand
 * or made by Initialize from the template named in the configuration. Removing duplicates, loading
 * scenes and making the object take frames, so the tests step the engine before they look at
 * Instance and at the number of live components.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Task.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/localisation/PersistentTranslationSource.h"
#include "support/EngineFixture.h"

namespace {

class PersistentTranslationSourceTest : public EngineFixture {
protected:
    // Stores a default configuration in which only the localisation key is set.
    void Configure(const std::string& key) {
        QuarloConfig config;
        config.game.keyedAssets.localization = key;
        QuarloConfigManager::Store(config);
    }
    // Live components in every loaded scene.
    static int LiveSources() {
        // Instance shows one object at most; only this count reveals a duplicate left beside it.
        return static_cast<int>(engine::FindObjectsOfType<PersistentTranslationSource>().size());
    }
};

TEST_F(PersistentTranslationSourceTest, TheFirstObjectIsKeptAndSurvivesSceneLoads) {
    auto* first = engine::GameObject::Create("First", nullptr);
    auto& kept = first->AddComponent<PersistentTranslationSource>();
    auto* second = engine::GameObject::Create("Second", nullptr);
    second->AddComponent<PersistentTranslationSource>();
    // The second component is removed during this step, so the count is taken after it.
    Step();

    EXPECT_EQ(PersistentTranslationSource::Instance(), &kept);
    EXPECT_EQ(LiveSources(), 1);

    engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    // The new scene is empty, so the one source counted afterwards must have come across from the
    // old scene.
    engine::SceneManager::LoadScene("Elsewhere");
    StepFrames(2);
    EXPECT_EQ(PersistentTranslationSource::Instance(), &kept);
    EXPECT_EQ(LiveSources(), 1);
}

TEST_F(PersistentTranslationSourceTest, InitializeTwiceMakesOneObjectFromTheConfiguredTemplate) {
    Configure(PersistentTranslationSource::TEMPLATE_KEY);
    auto first = PersistentTranslationSource::Initialize();
    // The second call comes without waiting for the first, so making the object must not start
    // twice.
    auto second = PersistentTranslationSource::Initialize();
    ASSERT_TRUE(StepUntil([&] { return first.Completed() && second.Completed(); },
                          engine::Duration(std::chrono::seconds(1))));
    // By now the object exists, and the call has to finish without making another.
    auto third = PersistentTranslationSource::Initialize();
    StepFrames(2);

    EXPECT_TRUE(third.Completed());
    EXPECT_NE(PersistentTranslationSource::Instance(), nullptr);
    EXPECT_EQ(LiveSources(), 1);
}

TEST_F(PersistentTranslationSourceTest, NoKeyOrNoTemplateMakesNothing) {
    // A key of blanks counts as no key.
    for (const char* key : {"", "   ", "NoSuchTemplate"}) {
        SCOPED_TRACE(key);
        Configure(key);
        auto task = PersistentTranslationSource::Initialize();
        // Having nothing to make still completes the task, so a caller that waits for it is not
        // held up.
        ASSERT_TRUE(
            StepUntil([&] { return task.Completed(); }, engine::Duration(std::chrono::seconds(1))));
        EXPECT_EQ(PersistentTranslationSource::Instance(), nullptr);
    }
}

}  // namespace
