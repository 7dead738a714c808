/*
 * Checks that loading a template by key or by reference gives the template itself, or null when
 * the load fails or is dropped, and leaves the catalog's reference count for the key at zero. The
 * fixture puts two assets under known keys, drives a load by stepping frames, and reads the count
 * from the world's catalog. The last test starts from a reference that holds its own load and
 * checks its release.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace {

class KeyedAssetsUtilsTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Code templates are process-wide; the first test registers it.
        if (!engine::Templates::IsRegistered("KeyedAssetsUtilsTest.Overlay"))
            engine::Templates::Register("KeyedAssetsUtilsTest.Overlay", [] {
                return engine::GameObject::CreateDetached("Overlay");
            });
        // Unlike the template, this is registered again before each test. It gives the failure
        // test a key that exists but cannot yield a template.
        engine::Assets::Register<engine::TextAsset>(
            "KeyedAssetsUtilsTest.Text",
            std::make_shared<engine::TextAsset>(std::vector<uint8_t>{'x'}));
    }

    template <typename T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.Completed(); }, engine::Seconds(1));
        EXPECT_TRUE(task.Completed());
        return task.Result();
    }
    int References(const std::string& key) {
        return World().System<engine::AssetCatalog>().ReferenceCount(key);
    }
};

}  // namespace

TEST_F(KeyedAssetsUtilsTest, LoadsATemplateByKeyOrReferenceAndKeepsNoHandle) {
    const std::string key = "KeyedAssetsUtilsTest.Overlay";
    auto byKey = Await(KeyedAssetsUtils::LoadKeyedAssetReference(key));
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->Key(), key);
    // Zero while byKey is still in hand: the returned template does not count as a reference in
    // the catalog.
    EXPECT_EQ(References(key), 0);

    const engine::AssetRef<engine::Template> ref(key);
    auto byRef = Await(KeyedAssetsUtils::LoadKeyedAssetReference(ref));
    ASSERT_NE(byRef, nullptr);
    EXPECT_EQ(References(key), 0);
    // Returned, not instantiated: the caller makes the instance.
    engine::GameObject* instance = byRef->Instantiate(nullptr);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "Overlay");
}

TEST_F(KeyedAssetsUtilsTest, AFailedLoadGivesNullAndHoldsNothing) {
    EXPECT_EQ(Await(KeyedAssetsUtils::LoadKeyedAssetReference("KeyedAssetsUtilsTest.Unknown")),
              nullptr);
    // A key of another type: the load runs and fails.
    EXPECT_EQ(Await(KeyedAssetsUtils::LoadKeyedAssetReference("KeyedAssetsUtilsTest.Text")),
              nullptr);
    EXPECT_EQ(References("KeyedAssetsUtilsTest.Text"), 0);
    EXPECT_EQ(LinesWith("Error"), 0u);
}

TEST_F(KeyedAssetsUtilsTest, ADroppedLoadYieldsNullToItsCaller) {
    ServiceProvider& table = CreateTable();
    // DoTask registers the load under its kind with the table's task service, which is how the
    // cancel below finds it; hence the table comes first.
    auto load =
        TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference("KeyedAssetsUtilsTest.Overlay"),
                          "LoadKeyedAssetReference(Overlay)", TaskType::LoadKeyedAsset);
    table.TaskService->CancelAllTasksOfType({TaskType::LoadKeyedAsset});
    // No frame runs between the cancel and this check, so the drop has to complete the caller's
    // task at once.
    ASSERT_TRUE(load.Completed());
    EXPECT_EQ(load.Result(), nullptr);
    EXPECT_EQ(LinesWith("task canceled LoadKeyedAssetReference(Overlay)"), 1u);
    ASSERT_EQ(TaskService::CancelledTasks().size(), 1u);
    EXPECT_EQ(TaskService::CancelledTasks()[0].TaskType, TaskType::LoadKeyedAsset);
    StepFrames(2);  // the load itself goes on and gives its handle back
    EXPECT_EQ(References("KeyedAssetsUtilsTest.Overlay"), 0);
}

TEST_F(KeyedAssetsUtilsTest, ReleasingAReferenceGivesBackWhatItLoaded) {
    engine::AssetRef<engine::Template> ref("KeyedAssetsUtilsTest.Overlay");
    auto loaded = ref.LoadAsync();
    StepUntil([&] { return loaded.Completed(); }, engine::Seconds(1));
    // A reference loaded directly keeps its handle, so the count is 1 here. Without this check the
    // 0 at the end could also mean that nothing was ever loaded.
    ASSERT_EQ(References(ref.Key()), 1);
    auto released = KeyedAssetsUtils::ReleaseKeyedAssetRef(ref);
    EXPECT_TRUE(released.Completed());
    EXPECT_EQ(References(ref.Key()), 0);
}
