#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::KeepWorld;

namespace {

using Events = std::vector<std::string>;

Events& Log() {
    static Events events;
    return events;
}

class Ticker : public engine::Component {
protected:
    void Update() override { Log().push_back(GameObject().Name()); }
};

// Only LateUpdate: must not appear among the updates.
class LateOnly : public engine::Component {
protected:
    void LateUpdate() override { Log().push_back(GameObject().Name() + ":Late"); }
};

// The store keeps the components of types with a frame hook apart; a hook
// declared private, or in a base between the type and Component, counts.
class Idle : public engine::Component {};
class PrivateLate : public engine::Component {
private:
    void LateUpdate() override {}
};
class DerivedTicker : public Ticker {};
static_assert(!engine::ComponentStore::HasFrameHook<Idle>());
static_assert(engine::ComponentStore::HasFrameHook<Ticker>());
static_assert(engine::ComponentStore::HasFrameHook<LateOnly>());
static_assert(engine::ComponentStore::HasFrameHook<PrivateLate>());
static_assert(engine::ComponentStore::HasFrameHook<DerivedTicker>());

class UpdateListTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log().clear();
    }
    Events Frame() {
        Log().clear();
        Step();
        return Log();
    }
};

// After the lists have settled, every change of the running set or of the
// hierarchy order shows in the very next frame.
TEST_F(UpdateListTest, ListsFollowChangesOfTheRunningSetAndOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C", &a->Transform());
    a->AddComponent<Ticker>();
    b->AddComponent<Ticker>();
    auto& cTicker = c->AddComponent<Ticker>();
    GameObject::Create("Late")->AddComponent<LateOnly>();
    Step();
    Step();

    struct Case {
        const char* name;
        std::function<void()> change;
        Events expected;
    };
    const Case cases[] = {
        {"steady", [] {}, {"A", "C", "B", "Late:Late"}},
        {"sibling order",
         [&] { b->Transform().SetAsFirstSibling(); },
         {"B", "A", "C", "Late:Late"}},
        {"reparent",
         [&] { c->Transform().SetParent(&b->Transform(), KeepWorld::No); },
         {"B", "C", "A", "Late:Late"}},
        {"disable", [&] { cTicker.SetEnabled(false); }, {"B", "A", "Late:Late"}},
        {"enable again", [&] { cTicker.SetEnabled(true); }, {"B", "C", "A", "Late:Late"}},
        {"deactivate parent", [&] { b->SetActive(false); }, {"A", "Late:Late"}},
        {"activate parent", [&] { b->SetActive(true); }, {"B", "C", "A", "Late:Late"}},
        {"destroy", [&] { engine::Destroy(b); }, {"B", "C", "A", "Late:Late"}},
        {"after destroy", [] {}, {"A", "Late:Late"}},
        {"new one",
         [&] { GameObject::Create("D")->AddComponent<Ticker>(); },
         {"A", "D", "Late:Late"}},
        // Takes the memory a destroyed ticker left, after A's, and still runs
        // in hierarchy order.
        {"new first one",
         [&] {
             GameObject* e = GameObject::Create("E");
             e->AddComponent<Ticker>();
             e->Transform().SetAsFirstSibling();
         },
         {"E", "A", "D", "Late:Late"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.change();
        EXPECT_EQ(Frame(), k.expected);
    }
}

// Records its phases; the first Update phase creates another system.
class LateSystem : public engine::WorldSystem {
public:
    void OnPhase(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Update)
            Log().push_back("late system");
    }
};
class SpawningSystem : public engine::WorldSystem {
public:
    void OnPhase(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::Update)
            return;
        Log().push_back("spawning system");
        engine::World::Current().System<LateSystem>();
    }
    // Runs after the new one, so the insertion moves it in the ordered list.
    int PhaseOrder() const override { return 5; }
};

TEST_F(UpdateListTest, SystemCreatedDuringAPhaseJoinsFromTheNextOne) {
    World().System<SpawningSystem>();
    EXPECT_EQ(Frame(), (Events{"spawning system"}));
    EXPECT_EQ(Frame(), (Events{"late system", "spawning system"}));
}

}  // namespace
