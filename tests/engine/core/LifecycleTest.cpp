/*
 * Pins down when lifecycle hooks run and in which order, by comparing the event list that
 * HookRecorder components write with an expected sequence. Created, Enabled and Disabled run
 * inside the call that causes them, Start waits for a frame, and a destroy is only a request until
 * the destroy phase of a frame carries it out. The tests therefore act, compare, step one or more
 * frames and compare again. The event list is static and shared, so it is cleared between the
 * parts that must not mix. Two helper components request destroys from inside hooks, and a third
 * records update order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HookRecorder.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// Empties the shared event list after the engine fixture is set up, so a test sees only the events
// it causes.
class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        HookRecorder::Events().clear();
    }
    // The events recorded since the last call.
    Events Take() {
        // A moved-from vector is valid but its content is unspecified, so the clear below is what
        // guarantees an empty list for the next call.
        Events taken = std::move(HookRecorder::Events());
        HookRecorder::Events().clear();
        return taken;
    }
};

// "A" with recorder, child "B" with recorder (active unless told), child of
// B "C" with recorder.
GameObject* MakeTree(bool childActive) {
    // The tree is built detached so that no hook runs until it is attached. B gets its recorder
    // before SetActive(childActive), so in a live scene B:Created would already have run by the
    // time B is switched off.
    auto root = GameObject::CreateDetached("A");
    root->AddComponent<HookRecorder>();
    GameObject* b = GameObject::Create("B", &root->Transform());
    b->AddComponent<HookRecorder>();
    b->SetActive(childActive);
    GameObject* c = GameObject::Create("C", &b->Transform());
    c->AddComponent<HookRecorder>();
    // Attach takes over ownership of the tree. The plain pointer it returns is what the tests use
    // from then on.
    return GameObject::Attach(std::move(root), nullptr);
}

TEST_F(LifecycleTest, HookOrderTable) {
    // Each case arranges a tree, lets its hooks settle, then runs act and compares twice: once
    // right after act and once after a single frame.
    struct Case {
        const char* name;
        std::function<GameObject*()> arrange;  // returns the tree root
        std::function<void(GameObject*)> act;
        // Events raised before act returns, with no frame in between.
        Events duringAct;
        // Events of the one frame stepped after act, such as Start or the destroy phase.
        Events nextFrame;
    };
    const std::vector<Case> cases = {
        {"instantiate active: hooks in hierarchy order, Start next frame",
         [] { return nullptr; },
         [](GameObject*) { MakeTree(true); },
         {"A:Created", "A:Enabled", "B:Created", "B:Enabled", "C:Created", "C:Enabled"},
         {"A:Start", "B:Start", "C:Start"}},
        {"instantiate with an inactive child: its subtree gets nothing",
         [] { return nullptr; },
         [](GameObject*) { MakeTree(false); },
         {"A:Created", "A:Enabled"},
         {"A:Start"}},
        {"first activation of an inactive child runs Created then Enabled",
         [] { return MakeTree(false); },
         [](GameObject* a) { a->Transform().FindChild("B")->GameObject().SetActive(true); },
         {"B:Created", "B:Enabled", "C:Created", "C:Enabled"},
         {"B:Start", "C:Start"}},
        {"AddComponent at run time on an active object runs Created, Enabled",
         [] { return GameObject::Create("X"); },
         [](GameObject* x) { x->AddComponent<HookRecorder>(); },
         {"X:Created", "X:Enabled"},
         {"X:Start"}},
        {"AddComponent on an inactive object waits for activation",
         [] {
             // The object is switched off before act adds the recorder, so neither Created nor
             // Enabled may run, at once or in the next frame.
             GameObject* x = GameObject::Create("X");
             x->SetActive(false);
             return x;
         },
         [](GameObject* x) { x->AddComponent<HookRecorder>(); },
         {},
         {}},
        {"SetActive(false): Disabled sees ActiveInHierarchy false",
         [] { return MakeTree(true); },
         [](GameObject* a) { a->SetActive(false); },
         {"A:Disabled(inactive)", "B:Disabled(inactive)", "C:Disabled(inactive)"},
         {}},
        {"SetActive(true) again: Enabled only, no second Created or Start",
         [this] {
             // The frame lets Start run before the tree is switched off. Without it, a Start after
             // the second activation would be the first one and not a repeat.
             GameObject* a = MakeTree(true);
             Step();
             a->SetActive(false);
             return a;
         },
         [](GameObject* a) { a->SetActive(true); },
         {"A:Enabled", "B:Enabled", "C:Enabled"},
         {}},
        {"destroying a subtree: Disabled (still active) before Destroyed, at the phase",
         [] { return MakeTree(true); },
         [](GameObject* a) { engine::Destroy(a); },
         {},
         {"A:Disabled(active)", "B:Disabled(active)", "C:Disabled(active)", "A:Destroyed",
          "B:Destroyed", "C:Destroyed"}},
        {"destroying with a never-activated child: no Destroyed for it",
         [] { return MakeTree(false); },
         [](GameObject* a) { engine::Destroy(a); },
         {},
         {"A:Disabled(active)", "A:Destroyed"}},
        {"destroying an inactive object that had Created: Destroyed only",
         [] {
             // Being active first gives all three their Created, which is what entitles them to
             // Destroyed. Their Disabled has already run here, so destroying them does not raise
             // it again.
             GameObject* a = MakeTree(true);
             a->SetActive(false);
             return a;
         },
         [](GameObject* a) { engine::Destroy(a); },
         {},
         {"A:Destroyed", "B:Destroyed", "C:Destroyed"}},
        {"destroying one component of an object",
         [] { return MakeTree(true); },
         [](GameObject* a) { engine::Destroy(a->GetComponent<HookRecorder>()); },
         {},
         {"A:Disabled(active)", "A:Destroyed"}},
        {"disabling a component: Disabled; re-enabling: Enabled",
         [] { return MakeTree(true); },
         [](GameObject* a) {
             // Only the component is switched, not its object, so Disabled reads the object as
             // active. Both hooks run inside the calls, and nothing is left for the next frame.
             auto* r = a->GetComponent<HookRecorder>();
             r->SetEnabled(false);
             r->SetEnabled(true);
         },
         {"A:Disabled(active)", "A:Enabled"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null for the cases that build their tree in act. Those ignore the argument.
        GameObject* root = c.arrange();
        // Gives the arranged components their Start. Take then drops these events, so the
        // comparisons hold only what act caused.
        StepFrames(2);
        Take();
        c.act(root);
        EXPECT_EQ(Take(), c.duringAct);
        Step();
        EXPECT_EQ(Take(), c.nextFrame);
        // Leave nothing behind for the next case.
        for (GameObject* r : engine::SceneManager::ActiveScene()->GetRootGameObjects()) {
            // Destroy only files a request, so the roots stay in place while the loop runs. The
            // step afterwards removes them, and Take drops the hooks this raises.
            engine::Destroy(r);
        }
        Step();
        Take();
    }
}

TEST_F(LifecycleTest, RefReadsNullOnlyAfterTheDestroyPhase) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->Transform());
    // The component and the transform get their own references, to show that destroying the object
    // also ends what belongs to it.
    auto& recorder = child->AddComponent<HookRecorder>();
    engine::Ref<GameObject> childRef(child);
    engine::Ref<HookRecorder> componentRef(&recorder);
    engine::Ref<engine::Transform> transformRef(&child->Transform());
    Step();

    engine::Destroy(child);
    // Until the phase runs, only the request flag changes: the object still reads as live, active
    // and attached to its parent.
    EXPECT_TRUE(child->IsDestroyRequested());
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(parent->Transform().ChildCount(), 1);
    engine::Destroy(child);  // a second request is a no-op

    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(transformRef);
    // Get returns null for a dead object, but going through the arrow operator throws.
    EXPECT_THROW(childRef->Name(), engine::DeadRefError);
    EXPECT_EQ(parent->Transform().ChildCount(), 0);
    // One Disabled and one Destroyed, although Destroy was called twice.
    EXPECT_EQ(HookRecorder::Events(), (Events{"Child:Created", "Child:Enabled", "Child:Start",
                                              "Child:Disabled(active)", "Child:Destroyed"}));
}

TEST_F(LifecycleTest, DetachFromParentDropsTheChildCountAtOnce) {
    GameObject* list = GameObject::Create("List");
    GameObject* item = GameObject::Create("Item", &list->Transform());
    item->Transform().SetLocalPosition({5, 6, 0});
    list->Transform().SetLocalPosition({100, 0, 0});

    // Unlike a destroy request, detaching takes effect at once. The world position is kept: a
    // local (5, 6, 0) under a parent at (100, 0, 0) becomes (105, 6, 0).
    item->Transform().DetachFromParent();
    engine::Destroy(item);
    EXPECT_EQ(list->Transform().ChildCount(), 0);
    EXPECT_EQ(item->Transform().Parent(), nullptr);
    EXPECT_EQ(item->Transform().Position(), (engine::Vector3{105, 6, 0}));
    EXPECT_TRUE(item->IsAlive());
    // The plain pointer may be used only until the step below, so a Ref is taken to check the
    // object afterwards.
    engine::Ref<GameObject> ref(item);
    Step();
    EXPECT_FALSE(ref);
}

// In its first Update, adds a recorder to a new object and destroys it at once.
class AddsAndDestroys : public engine::Component {
protected:
    void Update() override {
        // The test steps three frames, and without this flag each further Update would add another
        // "X" to the events.
        if (m_done)
            return;
        m_done = true;
        // Created and Enabled run inside AddComponent. The destroy phase then comes before the
        // next frame, where Start would have been due.
        auto& added = engine::GameObject::Create("X")->AddComponent<HookRecorder>();
        engine::Destroy(&added);
    }

private:
    bool m_done = false;
};

TEST_F(LifecycleTest, ComponentCreatedAndDestroyedInOneFrameNeverStarts) {
    GameObject::Create("Host")->AddComponent<AddsAndDestroys>();
    StepFrames(3);
    EXPECT_EQ(HookRecorder::Events(),
              (Events{"X:Created", "X:Enabled", "X:Disabled(active)", "X:Destroyed"}));
}

// Destroys another object from its own Destroyed hook.
class DestroysOther : public engine::Component {
public:
    // A Ref and not a plain pointer, so that Get yields null if the other object has already been
    // destroyed when the hook runs.
    engine::Ref<engine::GameObject> other;

protected:
    void Destroyed() override { engine::Destroy(other.Get()); }
};

TEST_F(LifecycleTest, DestroysRequestedByDestroyHooksRunInTheSamePhase) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<HookRecorder>();
    first->AddComponent<DestroysOther>().other = second;
    engine::Ref<GameObject> secondRef(second);
    Step();
    HookRecorder::Events().clear();

    engine::Destroy(first);
    // One step is enough for both objects: the request made while First is being destroyed is
    // served in the same phase and not a frame later.
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(HookRecorder::Events(), (Events{"Second:Disabled(active)", "Second:Destroyed"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    GameObject* go = GameObject::Create("Comet");
    engine::Ref<GameObject> ref(go);
    // A step adds about 16.7 ms. Five steps give 83 ms, ten at time scale 0 add nothing, the sixth
    // scaled step reaches 100 ms and the seventh 117 ms, the first value past 110.
    engine::Destroy(go, engine::Seconds(0.11));
    StepFrames(5);  // 83 ms
    EXPECT_TRUE(ref);
    // A delay that is still running does not count as a destroy request.
    EXPECT_FALSE(go->IsDestroyRequested());
    SetTimeScale(0);
    StepFrames(10);
    EXPECT_TRUE(ref);
    SetTimeScale(1);
    Step();  // 100 ms of scaled time
    EXPECT_TRUE(ref);
    Step();  // 117 ms
    EXPECT_FALSE(ref);
}

// Updates record their order; the one named "Spawner" adds a component to a
// new object during its first Update.
class UpdateOrder : public engine::Component {
protected:
    void Update() override {
        HookRecorder::Events().push_back(GameObject().Name() + ":Update");
        if (GameObject().Name() == "Spawner" && !m_spawned) {
            // Set before the new object is created, so Spawner adds just one however many frames
            // are stepped.
            m_spawned = true;
            engine::GameObject::Create("Spawned")->AddComponent<UpdateOrder>();
        }
    }
    void LateUpdate() override { HookRecorder::Events().push_back(GameObject().Name() + ":Late"); }

private:
    bool m_spawned = false;
};

TEST_F(LifecycleTest, UpdateRunsInHierarchyOrderForStartedComponentsOnly) {
    GameObject* a = GameObject::Create("A");
    GameObject* a1 = GameObject::Create("A1", &a->Transform());
    // Components are added as A2, A1, A, the reverse of the hierarchy, so a pass in order of
    // creation would fail the comparison.
    GameObject::Create("A2", &a->Transform())->AddComponent<UpdateOrder>();
    a1->AddComponent<UpdateOrder>();
    a->AddComponent<UpdateOrder>();
    GameObject* spawner = GameObject::Create("Spawner");
    spawner->AddComponent<UpdateOrder>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<UpdateOrder>();
    off->SetActive(false);
    auto& disabled = GameObject::Create("Disabled")->AddComponent<UpdateOrder>();
    disabled.SetEnabled(false);

    // "Spawned" is created during this frame's updates and shows up in neither Update nor
    // LateUpdate, because it has not had its Start yet.
    Step();
    EXPECT_EQ(HookRecorder::Events(),
              (Events{"A:Update", "A1:Update", "A2:Update", "Spawner:Update", "A:Late", "A1:Late",
                      "A2:Late", "Spawner:Late"}));
    HookRecorder::Events().clear();
    // The spawned component starts in this frame and then updates, last.
    engine::Destroy(a1);  // still updated this frame: destroy is deferred
    // A1 still gets LateUpdate as well, so the destroy phase comes after both update passes.
    Step();
    EXPECT_EQ(HookRecorder::Events(),
              (Events{"A:Update", "A1:Update", "A2:Update", "Spawner:Update", "Spawned:Update",
                      "A:Late", "A1:Late", "A2:Late", "Spawner:Late", "Spawned:Late"}));
}

}  // namespace
