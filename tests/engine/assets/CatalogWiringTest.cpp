// The app's catalogue as the data loaders see it: file templates, scenes,
// animator controllers and data assets listed in tests/fixtures/assets.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The target struct for the data asset test. Its defaults, 0 coins and no title, differ from the
// 300 and "Daily" which that test expects, so a bind that fills in nothing cannot pass unnoticed.
struct Reward {
    int32_t coins = 0;
    std::string title;
};

class CatalogWiringTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Binding goes through this registration: the test of the data asset reads "coins" under
        // "fields" in the raw JSON and then expects the same value in Reward::coins. A renamed
        // field must therefore change here and in the fixture's JSON together.
        Types::Global()
            .Struct<Reward>("AssetsTest.Reward")
            .Field("coins", &Reward::coins)
            .Field("title", &Reward::title);
    }

    // Starts the load and runs exactly one Step, which must be enough to complete it. The handle
    // may still be a failed one, because completion says nothing about success, so tests that care
    // check Status or Result themselves.
    template <typename T>
    AssetHandle<T> Load(const std::string& key) {
        Task<AssetHandle<T>> task = Assets::Load<T>(key);
        Step();
        EXPECT_TRUE(task.Completed());
        return task.Result();
    }

    // Uses the same one-Step rule as Load, but goes on to build an object. A failed instantiation
    // still completes its task and gives null, which AFileThatIsNotATemplateFailsTheLoad relies
    // on.
    GameObject* InstantiateKeyed(const std::string& key) {
        Task<GameObject*> task = Assets::InstantiateAsync(key);
        Step();
        EXPECT_TRUE(task.Completed());
        return task.Completed() ? task.Result() : nullptr;
    }

    // Looks the path up from the parent's transform and gives null when nothing is there, so a
    // test can assert on the child before it reads components from it.
    static GameObject* Child(GameObject& parent, std::string_view path) {
        Transform* t = parent.Transform().FindByPath(path);
        return t ? &t->GameObject() : nullptr;
    }
};

TEST_F(CatalogWiringTest, AFileTemplateInstantiatesWithItsAssetsReferencesAndNestedInstance) {
    // Held while the instance is built, so its fields share the loaded copy.
    AssetHandle<Sprite> coins = Load<Sprite>("Goods/Coins");
    GameObject* popup = InstantiateKeyed("Ui/RewardPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Name(), "RewardPopup");
    // The one live instance accounts for this count. The end of the test releases that instance
    // and expects 0.
    EXPECT_EQ(World().System<AssetCatalog>().ReferenceCount("Ui/RewardPopup"), 1);

    auto* image = popup->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    // The comparison is by pointer, not by content: a second copy of the same picture would fail.
    // That is why the sprite is loaded first and its handle stays alive here.
    EXPECT_EQ(image->Sprite(), coins.Result()) << "{\"asset\": key} gives the catalogue's copy";
    EXPECT_EQ(image->Type(), Image::ImageType::Sliced);
    // 128 / 255 is about 0.50196, so with a tolerance of 1e-6 an alpha rounded to 0.5 would fail.
    EXPECT_NEAR(image->Color().a, 128 / 255.0f, 1e-6);

    auto* animator = popup->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr) << "the controller file was parsed";
    EXPECT_EQ(animator->LayerCount(), 1);
    EXPECT_TRUE(animator->HasParameter("Entry", AnimatorParameterType::Trigger));
    EXPECT_EQ(animator->GetInteger("Bet"), 2);
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);

    GameObject* title = Child(*popup, "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->GetText(), "You won!");

    // The nested instance is another catalogue template, built by key.
    GameObject* badge = Child(*popup, "Badge");
    ASSERT_NE(badge, nullptr);
    // Ui/Badge built on its own says "x1", as the next test shows, so "x5" can only come from this
    // popup's override.
    EXPECT_EQ(badge->GetComponent<Text>()->GetText(), "x5") << "the override applies";
    EXPECT_EQ(badge->GetComponent<Text>()->FontSize(), 24);

    auto* button = Child(*popup, "Ok")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // The button must point at the Image of this very instance, so the reference inside the
    // template has to be resolved to the objects just built.
    EXPECT_EQ(button->TargetGraphic(), Child(*popup, "Ok")->GetComponent<Image>());
    Step();
    EXPECT_TRUE(button->Click());
    // The test adds no listener to the button. The changed title and the playing clip therefore
    // show that the click handling came with the built instance.
    EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Claimed");
    EXPECT_TRUE(popup->GetComponent<ClipPlayer>()->IsPlaying("Pop"));

    Assets::ReleaseInstance(popup);
    // The count is read only after a Step has followed the release; the test does not ask for it
    // to drop within the call itself.
    Step();
    EXPECT_EQ(World().System<AssetCatalog>().ReferenceCount("Ui/RewardPopup"), 0);
}

TEST_F(CatalogWiringTest, CatalogueFileTemplatesAreRegisteredByKey) {
    // Templates is asked directly below, without going through Assets, so the catalogue has to be
    // read explicitly first.
    Assets::ReadCatalog();
    ASSERT_TRUE(Templates::IsRegistered("Ui/Badge"));
    GameObject* badge = Templates::Instantiate("Ui/Badge", nullptr);
    ASSERT_NE(badge, nullptr);
    // The object takes its name from the template and not from the last part of the key, which
    // would give "Badge".
    EXPECT_EQ(badge->Name(), "BadgeRoot");
    EXPECT_EQ(badge->GetComponent<Text>()->GetText(), "x1");

    // The same key also loads as an asset of its own. The handle then holds the template itself,
    // which knows its key, rather than an instance of it.
    AssetHandle<Template> handle = Load<Template>("Ui/Badge");
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.Result()->Key(), "Ui/Badge");
}

TEST_F(CatalogWiringTest, ScenesAreRegisteredInListedOrderAndLoadFromTheirFiles) {
    Assets::ReadCatalog();
    const int loader = SceneManager::BuildIndexOf("Fixture/Loader");
    ASSERT_GE(loader, 0);
    // Only the order of the two scenes is fixed, not their absolute place. If the loader sits at
    // index 3, the lobby must sit at 4, so scenes registered earlier do not disturb the test.
    EXPECT_EQ(SceneManager::BuildIndexOf("Fixture/Lobby"), loader + 1);
    ASSERT_EQ(Assets::CatalogScenes().size(), 2u);
    EXPECT_EQ(Assets::CatalogScenes()[0].name, "Fixture/Loader");

    Scene* scene = SceneManager::LoadScene("Fixture/Loader");
    ASSERT_NE(scene, nullptr);
    // This has to be an assertion that ends the test, since the checks below index roots 0 and 1.
    ASSERT_EQ(scene->RootCount(), 2);
    GameObject* canvas = scene->GetRootGameObjects()[0];
    EXPECT_EQ(canvas->GetComponent<Canvas>()->SortingOrder(), 5);
    GameObject* progress = Child(*canvas, "Progress");
    ASSERT_NE(progress, nullptr) << "a scene's nested instance of a catalogue template";
    EXPECT_EQ(progress->GetComponent<Text>()->GetText(), "x1");
    EXPECT_EQ(scene->GetRootGameObjects()[1]->GetComponent<EventSystem>()->DragThreshold(), 12);
}

// What one test registers, from the catalogue or by code, ends with its world:
// the next test finds the scene of that name as it registers it itself.
TEST_F(CatalogWiringTest, SceneRegistrationsEndWithTheirWorld) {
    Assets::ReadCatalog();
    ASSERT_GE(SceneManager::BuildIndexOf("Fixture/Loader"), 0);

    // Restart begins a new world within the same test, so the scene registered through the
    // catalogue above must be gone without any explicit removal.
    Restart();
    EXPECT_FALSE(SceneManager::IsRegistered("Fixture/Loader"));
    EXPECT_TRUE(
        SceneManager::Register("Fixture/Loader", [](Scene&) { GameObject::Create("CodeLoader"); }));
    Scene* code = SceneManager::LoadScene("Fixture/Loader");
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->RootCount(), 1);
    EXPECT_EQ(code->GetRootGameObjects()[0]->Name(), "CodeLoader");

    // Now the other direction: a scene registered by code must not outlive its world and hide the
    // catalogue's. The root count tells them apart, 1 for the code scene and 2 for the file.
    Restart();
    Assets::ReadCatalog();
    Scene* file = SceneManager::LoadScene("Fixture/Loader");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->RootCount(), 2) << "the catalogue's file, not the earlier world's code scene";
    EXPECT_EQ(SceneManager::BuildIndexOf("Fixture/Lobby"),
              SceneManager::BuildIndexOf("Fixture/Loader") + 1);
}

TEST_F(CatalogWiringTest, AnAnimatorControllerEntryLoadsTheParsedController) {
    AssetHandle<AnimatorController> controller = Load<AnimatorController>("Anim/FixturePopup");
    ASSERT_EQ(controller.Status(), AssetStatus::Succeeded);
    ASSERT_EQ(controller.Result()->layers.size(), 1u);
    EXPECT_EQ(controller.Result()->layers[0].states.size(), 2u);
    // FindClip gives a position and not a clip, so 0 means the first entry here and is not a
    // failure value.
    EXPECT_EQ(controller.Result()->FindClip("PopupEntry"), 0);
}

TEST_F(CatalogWiringTest, ADataAssetKeepsItsJsonAndBindsToItsRegisteredStruct) {
    AssetHandle<DataAsset> data = Load<DataAsset>("Data/Reward");
    ASSERT_EQ(data.Status(), AssetStatus::Succeeded);
    // The raw JSON stays readable beside the bound struct: the 300 is read once from the document
    // and once through ParseAs.
    EXPECT_EQ(data.Result()->Json()["fields"]["coins"], 300);
    std::shared_ptr<Reward> reward = data.Result()->ParseAs<Reward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->coins, 300);
    EXPECT_EQ(reward->title, "Daily");

    // A document of no registered struct type does not bind.
    ExpectErrors({"shared.data.json"});
    AssetHandle<DataAsset> plain = Load<DataAsset>("FixtureSharedContainer");
    // The document itself loads, since its handle has a result to call ParseAs on. Only the
    // binding gives null.
    EXPECT_EQ(plain.Result()->ParseAs<Reward>(), nullptr);
}

TEST_F(CatalogWiringTest, AnUnknownTypeInACatalogueTemplateIsSkippedWithAnErrorAndTheRestIsBuilt) {
    ExpectErrors({"Game.NoSuchView"});
    GameObject* panel = InstantiateKeyed("Ui/WithUnknown");
    ASSERT_NE(panel, nullptr);
    // Exactly one error, so skipping the unknown component must not set off further errors while
    // the rest is built.
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
    EXPECT_TRUE(Logs().Contains("WithUnknown.tpl.json"));
    EXPECT_EQ(panel->ComponentCount(), 1u) << "only the canvas group";
    ASSERT_NE(panel->GetComponent<CanvasGroup>(), nullptr);
    // 0.5 has an exact float value, so plain equality is enough here, unlike the 128 / 255 alpha
    // of the popup.
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    GameObject* label = Child(*panel, "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "still built");
}

TEST_F(CatalogWiringTest, AFileThatIsNotATemplateFailsTheLoad) {
    ExpectErrors({"shared.data.json"});
    AssetHandle<Template> bad = Load<Template>("Ui/NotATemplate");
    EXPECT_EQ(bad.Status(), AssetStatus::Failed);
    // The error has to name the file that was read, not just the key that was asked for, so that
    // the faulty catalogue entry can be found.
    EXPECT_NE(bad.Error().find("shared.data.json"), std::string::npos);
    EXPECT_EQ(InstantiateKeyed("Ui/NotATemplate"), nullptr);
}

TEST_F(CatalogWiringTest, ACatalogueKeyTakenByACodeTemplateKeepsTheCodeTemplate) {
    // A function-local static is initialised only on the first run through this line. If the test
    // is repeated in one process, the key is not registered a second time and the stored result
    // stays true.
    static const bool registered =
        Templates::Register("Wiring/Taken", [] { return GameObject::CreateDetached("FromCode"); });
    ASSERT_TRUE(registered);
    const auto file = PersistentDir() / "catalog.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // AddCatalogFile reads the file. No taken.tpl.json is written, because the entry is to be
    // turned down for its key.
    std::ofstream(file) << R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "Wiring/Taken", "type": "Template", "file": "taken.tpl.json" } ] })";
    ExpectErrors({"already a code template"});
    // The result counts the entries taken over: 0 here, and 1 for the free key in the scope test
    // below.
    EXPECT_EQ(Assets::AddCatalogFile(file), 0u);
    GameObject* instance = InstantiateKeyed("Wiring/Taken");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "FromCode");
}

// A test's scope undoes what was registered and extended inside it (a
// catalogue's file templates too) and keeps what was there before, so that
// the key is free again as in a fresh process. (The UI tests read the same
// keys from each test's own folder, in one process.)
TEST_F(CatalogWiringTest, ARegistrationScopeUndoesItsRegistrationsAndExtensions) {
    // This template is registered outside both scopes and so outlives them. The check keeps a
    // repeated run in the same process from registering it twice.
    if (!Templates::IsRegistered("Wiring/Before")) {
        ASSERT_TRUE(Templates::Register("Wiring/Before",
                                        [] { return GameObject::CreateDetached("Before"); }));
    }
    // Writes a catalogue with one entry and its template into a folder of its own, adds it and
    // returns the number of entries taken. rootName goes into the JSON unescaped, so it must not
    // hold quotes or backslashes.
    auto catalogue = [this](const std::string& folder, const std::string& rootName) {
        const auto dir = PersistentDir() / folder;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "catalog.json") << R"({ "format": "gondel-catalog/1", "entries": [
            { "key": "Wiring/Scoped", "type": "Template", "file": "scoped.tpl.json" } ] })";
        std::ofstream(dir / "scoped.tpl.json")
            << R"({ "format": "gondel-template/1", "root": { "name": ")" + rootName +
                   R"(", "components": [] } })";
        return Assets::AddCatalogFile(dir / "catalog.json");
    };
    // These templates build bare roots, so each child found comes from an extension. Null gives
    // -1, which cannot be mistaken for an instance with no children.
    auto extras = [](GameObject* instance) {
        return instance == nullptr ? -1 : static_cast<int>(instance->Transform().ChildCount());
    };
    const int extrasBefore = extras(Templates::Instantiate("Wiring/Before", nullptr));
    {
        TemplateRegistrationScope scope;
        ASSERT_TRUE(Templates::Register("Wiring/Inside",
                                        [] { return GameObject::CreateDetached("Inside"); }));
        Templates::Extend("Wiring/Before",
                          [](GameObject& root) { GameObject::Create("Extra", &root.Transform()); });
        // Wiring/Later has no template yet. An extension may be added ahead of its template, and
        // the second scope checks that this one does not linger.
        Templates::Extend("Wiring/Later",
                          [](GameObject& root) { GameObject::Create("Extra", &root.Transform()); });
        EXPECT_EQ(catalogue("first", "First"), 1u);
        EXPECT_EQ(Templates::Instantiate("Wiring/Scoped", nullptr)->Name(), "First");
        // Counted against the figure taken before the scope: from 0 children, the one extension
        // makes 1. After the scope the count must be back at 0.
        EXPECT_EQ(extras(Templates::Instantiate("Wiring/Before", nullptr)), extrasBefore + 1);
    }
    EXPECT_FALSE(Templates::IsRegistered("Wiring/Inside"));
    EXPECT_FALSE(Templates::IsRegistered("Wiring/Scoped"));
    EXPECT_TRUE(Templates::IsRegistered("Wiring/Before"));
    EXPECT_EQ(extras(Templates::Instantiate("Wiring/Before", nullptr)), extrasBefore);
    {
        TemplateRegistrationScope scope;
        // The same key came from a catalogue file in the first scope. Registering it by code
        // succeeds only because that scope gave the key back.
        ASSERT_TRUE(Templates::Register("Wiring/Scoped",
                                        [] { return GameObject::CreateDetached("Second"); }));
        EXPECT_EQ(Templates::Instantiate("Wiring/Scoped", nullptr)->Name(), "Second");
        ASSERT_TRUE(Templates::Register("Wiring/Later",
                                        [] { return GameObject::CreateDetached("Later"); }));
        EXPECT_EQ(extras(Templates::Instantiate("Wiring/Later", nullptr)), 0)
            << "the extension added in the first scope went with it";
    }
    // Covers the whole test: no step, not even the reuse of Wiring/Scoped, may have logged a
    // clash.
    EXPECT_EQ(Logs().Count(LogType::Error), 0u);
}

// A text sprite set lists its sprites by the catalogue's keys, in index
// order; a key that names no sprite keeps its place, drawing nothing.
TEST_F(CatalogWiringTest, ATextSpriteSetResolvesItsSpritesInOrder) {
    AssetHandle<Sprite> coins = Load<Sprite>("Goods/Coins");
    AssetHandle<TextSpriteSet> set = Load<TextSpriteSet>("Ui/PriceSprites");
    ASSERT_TRUE(set.Result() != nullptr);
    const TextSpriteSet& sprites = *set.Result();
    // The entry without a sprite still counts towards the size. If it were dropped, the indices of
    // later entries would shift and "G" would no longer be 1.
    ASSERT_EQ(sprites.sprites.size(), 2u);
    EXPECT_EQ(sprites.IndexOf("C"), 0);
    EXPECT_EQ(sprites.IndexOf("G"), 1);
    EXPECT_EQ(sprites.sprites[0].sprite, coins.Result());
    EXPECT_EQ(sprites.sprites[1].sprite, nullptr);
    EXPECT_TRUE(Logs().Contains("TextSpriteSet 'Ui/PriceSprites': entry 1 names no sprite"));
    // The message about entry 1 is logged, but not as an error, so an unresolved sprite does not
    // count as a failed load.
    EXPECT_EQ(Logs().Count(LogType::Error), 0u);
}

}  // namespace
