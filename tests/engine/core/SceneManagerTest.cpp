/*
 * Checks the synchronous scene manager: load modes, unloading, the persistent scene and a manager
 * object of which one instance survives. Scenes are registered as builder functions, and a load
 * runs the builder at once, so its effects can be checked without a Step. Start hooks and
 * requested destruction do wait for the next frame. Component hooks and the three scene events all
 * go into HookRecorder's list, which Take empties between the stages of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HookRecorder.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::LoadMode;
using engine::Scene;
using engine::SceneManager;

namespace {

// A manager of which only the first instance survives: later ones destroy
// their object in Created.
class SceneTestManager : public engine::Component {
public:
    // The slot is a function-local static, so it belongs to the process and not to a scene or
    // world. That is what lets an instance from one load turn away the instance built by the next.
    static engine::InstanceSlot<SceneTestManager>& Slot() {
        static engine::InstanceSlot<SceneTestManager> slot;
        return slot;
    }

protected:
    void Created() override {
        // A failed claim means that another instance holds the slot. The whole game object is then
        // given up, and the early return keeps the duplicate from being moved to the persistent
        // scene.
        if (!Slot().Claim(this)) {
            engine::Destroy(&GameObject());
            return;
        }
        engine::SceneManager::DontDestroyOnLoad(&GameObject());
    }
};

// Registrations end with their world, so each test's world makes them.
void RegisterScenes() {
    SceneManager::Register("SceneTest.Menu", [](Scene&) {
        GameObject::Create("MenuRoot")->AddComponent<HookRecorder>();
    });
    SceneManager::Register("SceneTest.Table", [](Scene&) {
        GameObject* root = GameObject::Create("TableRoot");
        root->AddComponent<HookRecorder>();
        // Seat is a child of the root, which lets the tests see the order of hooks between parent
        // and child.
        GameObject::Create("Seat", &root->Transform())->AddComponent<HookRecorder>();
    });
    SceneManager::Register("SceneTest.Boot", [](Scene&) {
        GameObject::Create("Manager")->AddComponent<SceneTestManager>();
    });
}

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterScenes();
        HookRecorder::Events().clear();
        SceneManager::SceneLoaded().Add([](Scene& s, LoadMode mode) {
            HookRecorder::Events().push_back("Loaded " + s.Name() +
                                             (mode == LoadMode::Single ? " Single" : " Additive"));
        });
        SceneManager::SceneUnloaded().Add(
            [](Scene& s) { HookRecorder::Events().push_back("Unloaded " + s.Name()); });
        // Either side can be null: there is no previous scene at the first load, and no next one
        // when the last scene is unloaded. Both are written as "-".
        SceneManager::ActiveSceneChanged().Add([](Scene* from, Scene* to) {
            HookRecorder::Events().push_back("Active " + (from ? from->Name() : "-") + " -> " +
                                             (to ? to->Name() : "-"));
        });
    }
    // Hands over the recorded entries and leaves the list empty. The explicit clear is needed
    // because a moved-from vector is valid but has no guaranteed content.
    Events Take() {
        Events taken = std::move(HookRecorder::Events());
        HookRecorder::Events().clear();
        return taken;
    }
};

TEST_F(SceneManagerTest, SingleAndAdditiveLoads) {
    Scene* menu = SceneManager::LoadScene("SceneTest.Menu", LoadMode::Single);
    ASSERT_NE(menu, nullptr);
    // SceneLoaded comes after the builder has run, and ActiveSceneChanged after that. No Start
    // entry appears, since no frame has passed.
    EXPECT_EQ(Take(), (Events{"MenuRoot:Created", "MenuRoot:Enabled",
                              "Loaded SceneTest.Menu Single", "Active - -> SceneTest.Menu"}));
    EXPECT_EQ(SceneManager::ActiveScene(), menu);
    EXPECT_EQ(menu->BuildIndex(), SceneManager::BuildIndexOf("SceneTest.Menu"));

    Scene* table = SceneManager::LoadScene("SceneTest.Table", LoadMode::Additive);
    // There is no Active entry, because the additive load leaves the menu active.
    EXPECT_EQ(Take(), (Events{"TableRoot:Created", "TableRoot:Enabled", "Seat:Created",
                              "Seat:Enabled", "Loaded SceneTest.Table Additive"}));
    EXPECT_EQ(SceneManager::ActiveScene(), menu);
    EXPECT_EQ(SceneManager::LoadedScenes(), (std::vector<Scene*>{menu, table}));
    // Parentless objects go to the active scene.
    EXPECT_EQ(GameObject::Create("Loose")->Scene(), menu);
    // Runs the pending Start hooks and throws their entries away, so the next comparison holds
    // only what the reload causes.
    Step();
    Take();

    SceneManager::LoadScene("SceneTest.Menu", LoadMode::Single);
    // The old scenes are unloaded one after another in load order, and only then is the new one
    // built. Within a scene all objects are disabled before the first is destroyed. The change of
    // active scene is reported although both names are the same, because the new menu is another
    // Scene object.
    EXPECT_EQ(Take(),
              (Events{"MenuRoot:Disabled(active)", "MenuRoot:Destroyed", "Unloaded SceneTest.Menu",
                      "TableRoot:Disabled(active)", "Seat:Disabled(active)", "TableRoot:Destroyed",
                      "Seat:Destroyed", "Unloaded SceneTest.Table", "MenuRoot:Created",
                      "MenuRoot:Enabled", "Loaded SceneTest.Menu Single",
                      "Active SceneTest.Menu -> SceneTest.Menu"}));
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    EXPECT_FALSE(SceneManager::IsLoaded("SceneTest.Table"));
}

TEST_F(SceneManagerTest, UnloadScene) {
    SceneManager::LoadScene("SceneTest.Menu", LoadMode::Single);
    SceneManager::LoadScene("SceneTest.Table", LoadMode::Additive);
    Take();
    // Walks from the scene's first root to its first child, Seat. The Ref is taken before the
    // unload, since the path no longer exists afterwards.
    engine::Ref<GameObject> seat(&SceneManager::GetSceneByName("SceneTest.Table")
                                      ->GetRootGameObjects()[0]
                                      ->Transform()
                                      .GetChild(0)
                                      ->GameObject());
    EXPECT_TRUE(SceneManager::UnloadScene("SceneTest.Table"));
    EXPECT_FALSE(seat);  // Refs into an unloaded scene read null at once
    EXPECT_TRUE(SceneManager::UnloadScene("SceneTest.Menu"));
    // Unloading the table changes nothing about the active scene. Unloading the menu, the last
    // one, leaves none, hence the final "-".
    EXPECT_EQ(Take(), (Events{"TableRoot:Disabled(active)", "Seat:Disabled(active)",
                              "TableRoot:Destroyed", "Seat:Destroyed", "Unloaded SceneTest.Table",
                              "MenuRoot:Disabled(active)", "MenuRoot:Destroyed",
                              "Unloaded SceneTest.Menu", "Active SceneTest.Menu -> -"}));

    // Unloading a scene that isn't loaded returns false and leaves a log line, while loading an
    // unregistered name logs an error and returns null.
    EXPECT_FALSE(SceneManager::UnloadScene("SceneTest.Menu"));
    EXPECT_TRUE(Logs().Contains("scene 'SceneTest.Menu' is not loaded"));
    ExpectErrors({"no scene registered as 'Nowhere'"});
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    Step();
}

TEST_F(SceneManagerTest, FirstInstanceWinsAcrossASingleLoad) {
    SceneManager::LoadScene("SceneTest.Boot", LoadMode::Single);
    // Created has already run inside LoadScene, so the slot is filled without a Step.
    SceneTestManager* first = SceneTestManager::Slot().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GameObject().Scene()->IsPersistent());
    Step();

    // Loading the scene again builds a duplicate, which destroys itself.
    SceneManager::LoadScene("SceneTest.Boot", LoadMode::Single);
    std::vector<SceneTestManager*> managers = engine::FindObjectsOfType<SceneTestManager>();
    // Destruction waits for the frame, so for now both instances are found, with the duplicate
    // second. After the Step only the first is left.
    ASSERT_EQ(managers.size(), 2u);
    engine::Ref<SceneTestManager> duplicate(managers[1]);
    EXPECT_TRUE(duplicate->GameObject().IsDestroyRequested());
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(engine::FindObjectsOfType<SceneTestManager>(),
              (std::vector<SceneTestManager*>{first}));
    EXPECT_EQ(SceneTestManager::Slot().Get(), first);

    // Once the holder is destroyed, the next instance takes over.
    engine::Destroy(&first->GameObject());
    Step();
    EXPECT_EQ(SceneTestManager::Slot().Get(), nullptr);
    SceneManager::LoadScene("SceneTest.Boot", LoadMode::Single);
    ASSERT_NE(SceneTestManager::Slot().Get(), nullptr);
    EXPECT_TRUE(SceneTestManager::Slot().Get()->GameObject().Scene()->IsPersistent());
}

TEST_F(SceneManagerTest, DontDestroyOnLoadMovesTheRoot) {
    SceneManager::LoadScene("SceneTest.Menu", LoadMode::Single);
    GameObject* root = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create("Child", &root->Transform());
    child->AddComponent<HookRecorder>();
    Take();
    // Called on the child on purpose: the whole hierarchy moves with its root, the child stays
    // attached, and a log line says that it wasn't a root.
    SceneManager::DontDestroyOnLoad(child);
    EXPECT_TRUE(Logs().Contains("is not a root"));
    EXPECT_EQ(root->Scene(), SceneManager::PersistentScene());
    EXPECT_EQ(child->Transform().Parent(), &root->Transform());

    // This unloads the menu scene in which Keeper was created; it survives because it has moved
    // out.
    SceneManager::LoadScene("SceneTest.Table", LoadMode::Single);
    EXPECT_TRUE(child->ActiveInHierarchy());
    // The persistent scene isn't counted among the loaded ones.
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    // Two frames, so that a Start wrongly repeated after the move would show up as a count of 2.
    StepFrames(2);
    Events events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Child:Destroyed"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Child:Start"), 1);
}

}  // namespace
