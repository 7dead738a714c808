/*
 * Drives the keyed asset API against the fixtures' catalogue, from loads and reference counts to
 * locations, instances and resources. Keyed calls return a Task that is still open, so each test
 * takes a Step before it reads a result, while resource loads answer at once. A handle gives out
 * shared pointers and the catalogue of the current world counts references per key; the tests
 * compare both sides after a release. Expected error lines are announced with ExpectErrors before
 * the call that logs them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A game type registered from code, not an engine asset type.
struct Tuning {
    int speed = 3;
};

// Templates outlive worlds and are registered once; scenes end with their
// world and are registered in each.
void RegisterOnce() {
    // The initializer of a function-local static runs on the first call only, so the template is
    // registered once per process, while the scene lines below run on every call.
    static const bool done = [] {
        Templates::Register("Test/Popup", [] { return GameObject::CreateDetached("Popup"); });
        return true;
    }();
    (void)done;
    SceneManager::Register("AssetsSceneA", [](Scene&) {});
    SceneManager::Register("AssetsSceneB", [](Scene&) {});
}

class KeyedAssetTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base comes first, since the scenes registered next belong to the current world.
        EngineFixture::SetUp();
        RegisterOnce();
    }
    AssetCatalog& Catalog() { return World().System<AssetCatalog>(); }

    // Runs a keyed load to its end: it must not complete at once.
    template <typename T>
    AssetHandle<T> Load(const std::string& key) {
        // EXPECT is used throughout because ASSERT macros return without a value and so do not
        // compile in a function that returns a handle. The caller owns the reference in the handle
        // it gets.
        Task<AssetHandle<T>> task = Assets::Load<T>(key);
        EXPECT_FALSE(task.Completed()) << "a keyed load is never synchronous";
        Step();
        EXPECT_TRUE(task.Completed());
        return task.Result();
    }
};

TEST_F(KeyedAssetTest, LoadsEachKindOfEntryFromTheCatalogueFile) {
    auto text = Load<TextAsset>("Texts/Hello");
    ASSERT_EQ(text.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(text.Result()->Text(), "Hello, Gondel!\n");

    auto data = Load<DataAsset>("FixtureSharedContainer");
    ASSERT_EQ(data.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(data.Result()->Json()["coins"], 250);

    auto sprite = Load<Sprite>("Goods/Coins");
    ASSERT_EQ(sprite.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(sprite.Result()->Pivot(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(sprite.Result()->Border()[3], 4.0f);
    EXPECT_EQ(sprite.Result()->PixelsPerUnit(), 50.0f);
    EXPECT_EQ(sprite.Result()->File().filename(), "coins.png");

    // This key was registered in code by RegisterOnce, yet it loads through the same call as the
    // entries above.
    auto popup = Load<Template>("Test/Popup");
    ASSERT_EQ(popup.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(popup.Result()->Key(), "Test/Popup");
}

// The keyed load cases a caller relies on: nothing is thrown, and each gives
// its own kind of answer.
TEST_F(KeyedAssetTest, UnknownBlankAndWrongTypeKeys) {
    // A key that names nothing gives an invalid handle, while a known key of another type gives a
    // valid handle with status Failed and an error text. Callers therefore need both IsValid and
    // Status.
    EXPECT_FALSE(Load<TextAsset>("No/Such/Key").IsValid());
    EXPECT_FALSE(Load<TextAsset>("").IsValid());
    EXPECT_FALSE(Load<TextAsset>("   ").IsValid());

    auto wrong = Load<Sprite>("Texts/Hello");
    ASSERT_TRUE(wrong.IsValid());
    EXPECT_EQ(wrong.Status(), AssetStatus::Failed);
    EXPECT_EQ(wrong.Error(), "Asset 'Texts/Hello' is a TextAsset, not a Sprite");
    EXPECT_EQ(wrong.Result(), nullptr);
    // A failed load takes no reference, so there is nothing to give back.
    EXPECT_EQ(Catalog().ReferenceCount("Texts/Hello"), 0);
}

TEST_F(KeyedAssetTest, ABadFileFailsTheLoadWithAnErrorLineNamingIt) {
    ExpectErrors({"broken.data.json is not valid JSON"});
    auto broken = Load<DataAsset>("BrokenContainer");
    EXPECT_EQ(broken.Status(), AssetStatus::Failed);
    EXPECT_NE(broken.Error().find("broken.data.json"), std::string::npos);
    // The count pins that one bad file is reported once.
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
}

TEST_F(KeyedAssetTest, ReferencesCountDownAndReleasingTwiceDoesNothing) {
    // Each load takes its own reference even though both handles point at the same object, hence a
    // count of 2.
    auto first = Load<TextAsset>("Texts/Hello");
    auto second = Load<TextAsset>("Texts/Hello");
    EXPECT_EQ(first.Result(), second.Result()) << "one catalogue copy";
    EXPECT_EQ(Catalog().ReferenceCount("Texts/Hello"), 2);

    // A plain shared pointer is not a catalogue reference: it keeps the object alive but does not
    // change the count.
    std::shared_ptr<TextAsset> kept = first.Result();
    first.Release();
    // The copy is made after the release and must know of it; otherwise the next line would take
    // away the reference that second still holds, and the count would be 0 instead of 1.
    AssetHandle<TextAsset> copy = first;
    Assets::Release(copy);  // the copy shares the released reference
    EXPECT_EQ(Catalog().ReferenceCount("Texts/Hello"), 1);
    EXPECT_TRUE(Logs().Contains("already released"));

    // Releasing by asset pointer instead of by handle takes the count from 1 to 0.
    Assets::Release(second.Result());
    EXPECT_EQ(Catalog().ReferenceCount("Texts/Hello"), 0);
    EXPECT_FALSE(Catalog().IsLoaded("Texts/Hello")) << "at 0 the catalogue drops its copy";
    EXPECT_EQ(kept->Text(), "Hello, Gondel!\n") << "a holder keeps the asset alive";

    // Cleared so that the count at the end sees just the two calls below, which log one plain line
    // each.
    Logs().Clear();
    Assets::Release(kept);  // nothing held any more
    AssetHandle<TextAsset> invalid;
    invalid.Release();
    EXPECT_EQ(Catalog().ReferenceCount("Texts/Hello"), 0);
    EXPECT_EQ(Logs().Count(LogType::Log), 2u);
}

TEST_F(KeyedAssetTest, CodeRegistrationsAreKeyedAssetsAndKeysStayUnique) {
    ExpectErrors({"already taken"});
    auto tuning = std::make_shared<Tuning>();
    EXPECT_TRUE(Assets::Register("Tuning", tuning));
    // Keys are unique across kinds: the first clash is with an entry of the catalogue file, the
    // second with a template registered in code.
    EXPECT_FALSE(Assets::Register("Texts/Hello", std::make_shared<Tuning>()));
    EXPECT_FALSE(Assets::Register("Test/Popup", std::make_shared<Tuning>()));
    auto handle = Load<Tuning>("Tuning");
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.Result(), tuning);
    // The count falls to 0 here, which would drop an asset read from a file.
    handle.Release();
    EXPECT_TRUE(Catalog().IsLoaded("Tuning")) << "a registration stays";
}

TEST_F(KeyedAssetTest, LocationsByKeyAndByLabelInTheNextFrame) {
    // The first argument matches a key or a label, and the optional second one keeps only entries
    // of that type name.
    Task<std::vector<Location>> byKey = Assets::Locations("Goods/Coins");
    Task<std::vector<Location>> byLabel = Assets::Locations("content", "DataAsset");
    Task<std::vector<Location>> unknown = Assets::Locations("Nope");
    Task<std::vector<Location>> otherType = Assets::Locations("Goods/Coins", "TextAsset");
    EXPECT_FALSE(byKey.Completed());
    Step();
    ASSERT_EQ(byKey.Result().size(), 1u);
    EXPECT_EQ(byKey.Result()[0].type, "Sprite");
    ASSERT_EQ(byLabel.Result().size(), 2u);
    // The entry is listed although its file cannot be parsed, because locations describe entries
    // without loading them.
    EXPECT_EQ(byLabel.Result()[0].key, "BrokenContainer");
    EXPECT_TRUE(unknown.Result().empty());
    EXPECT_TRUE(otherType.Result().empty());
}

TEST_F(KeyedAssetTest, InstancesHoldTheirTemplateUntilReleasedOrDestroyed) {
    // Each instance takes a reference of its own on the template, so two instances make 2; the
    // unknown key gives a null object rather than an error status.
    Task<GameObject*> a = Assets::InstantiateAsync("Test/Popup");
    Task<GameObject*> b = Assets::InstantiateAsync("Test/Popup");
    Task<GameObject*> none = Assets::InstantiateAsync("No/Such/Template");
    Step();
    ASSERT_NE(a.Result(), nullptr);
    ASSERT_NE(b.Result(), nullptr);
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_EQ(a.Result()->Name(), "Popup");
    EXPECT_EQ(Catalog().ReferenceCount("Test/Popup"), 2);

    // The Ref notices the destruction, which a raw pointer could not show after the Step.
    Ref<GameObject> first(a.Result());
    Assets::ReleaseInstance(a.Result());
    Step();
    EXPECT_FALSE(first) << "released instances are destroyed";
    EXPECT_EQ(Catalog().ReferenceCount("Test/Popup"), 1);

    // Destroyed by someone else: the reference goes with it, and a late
    // ReleaseInstance (of a pointer to freed memory) does nothing.
    GameObject* second = b.Result();
    // The pointer is kept on purpose after the object is gone, to be passed on below by value
    // only.
    Destroy(second);
    Step();
    EXPECT_EQ(Catalog().ReferenceCount("Test/Popup"), 0);
    Logs().Clear();
    Assets::ReleaseInstance(second);
    Assets::ReleaseInstance(nullptr);
    EXPECT_TRUE(Logs().Contains("not a live instance"));
}

TEST_F(KeyedAssetTest, AnInstanceUnderAParentBeingDestroyedGoesWithItAndFreesItsReference) {
    GameObject* parent = GameObject::Create("Parent");
    Ref<GameObject> parentRef(parent);
    // The parent is marked for destruction before the load has ended, so the new instance is
    // attached to an object that is already on its way out.
    Task<GameObject*> task = Assets::InstantiateAsync("Test/Popup", &parent->Transform());
    Destroy(parent);
    Step();
    // The load ended in the tasks phase, before the parent's destroy phase.
    ASSERT_TRUE(task.Completed());
    EXPECT_EQ(Catalog().ReferenceCount("Test/Popup"), 0);
    EXPECT_FALSE(parentRef);
}

TEST_F(KeyedAssetTest, AssetRefLoadsAndReleasesItsKey) {
    AssetRef<TextAsset> ref("Texts/Hello");
    AssetRef<TextAsset> blank("  ");
    EXPECT_TRUE(ref.RuntimeKeyIsValid());
    EXPECT_FALSE(blank.RuntimeKeyIsValid());
    // The ref keeps the handle it loaded, so Handle and Release need nothing from the caller. The
    // task's handle and the ref's share one reference, hence a count of 1.
    Task<AssetHandle<TextAsset>> load = ref.LoadAsync();
    Step();
    ASSERT_EQ(load.Result().Status(), AssetStatus::Succeeded);
    EXPECT_EQ(ref.Handle().Result()->Text(), "Hello, Gondel!\n");
    EXPECT_EQ(Catalog().ReferenceCount("Texts/Hello"), 1);
    ref.Release();
    EXPECT_EQ(Catalog().ReferenceCount("Texts/Hello"), 0);
}

TEST_F(KeyedAssetTest, ResourcesLoadAtOnceWithoutExtensionAndGoWhenUnused) {
    ExpectErrors({"not a safe relative path"});
    // This returns the asset itself, not a Task, so no Step is needed.
    auto cursor = Assets::LoadResource<Sprite>("Sprites/HandCursor");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->File().filename(), "HandCursor.png");
    auto greeting = Assets::LoadResource<TextAsset>("Texts/Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Text(), "Welcome back\n");
    // Both a missing file and a path that climbs out of the folder give null; the second also logs
    // the error expected above.
    EXPECT_EQ(Assets::LoadResource<TextAsset>("Texts/Missing"), nullptr);
    EXPECT_EQ(Assets::LoadResource<TextAsset>("../catalog"), nullptr);

    // A change of the active scene frees what nobody holds any more.
    greeting.reset();
    SceneManager::LoadScene("AssetsSceneA");
    EXPECT_TRUE(Logs().Contains("freed 1 unused assets"));
    EXPECT_EQ(Assets::LoadResource<Sprite>("Sprites/HandCursor"), cursor)
        << "still held, still cached";
    cursor.reset();
    EXPECT_EQ(Assets::UnloadUnused(), 1u);
}

}  // namespace
