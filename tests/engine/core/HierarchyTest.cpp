/*
 * Builds one small object tree before each test and checks component searches, name searches,
 * sibling order and moves between parents against it. The components carry string tags, so a
 * search result becomes a list of strings and one comparison covers both the matches and their
 * order. The tree mixes inactive objects with a disabled component, which lets the tests tell the
 * two states apart. The tests that move objects change that tree themselves, so their later
 * expectations depend on the moves before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookRecorder.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::IncludeInactive;

namespace {

// Does not derive from engine::Component, so a lookup by this type has to match on an interface
// that the component classes merely implement.
struct ITagged {
    virtual ~ITagged() = default;
    std::string tag;
};
class Marker : public engine::Component, public ITagged {};
class Other : public engine::Component, public ITagged {};

template <typename T>
T& Add(GameObject* go, const std::string& tag) {
    T& c = go->AddComponent<T>();
    c.tag = tag;
    return c;
}

// Keeps the order of the result, so comparing the tags catches a wrong order or a duplicate as
// well as a wrong match.
template <typename T>
std::vector<std::string> Tags(const std::vector<T*>& found) {
    std::vector<std::string> tags;
    for (T* f : found)
        tags.push_back(f->tag);
    return tags;
}

// Root   [Marker r1, Other o1, Marker r2]
//   A    (inactive) [Other a-o, Marker a]
//     A1 [Marker a1]
//       Dup
//   B    [Other b-o, Marker b (disabled)]
//     B1 (inactive) [Marker b1]
//     B2 [Marker b2]
//     Dup
class HierarchyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Root");
        Add<Marker>(root, "r1");
        Add<Other>(root, "o1");
        Add<Marker>(root, "r2");
        a = GameObject::Create("A", &root->Transform());
        Add<Other>(a, "a-o");
        Add<Marker>(a, "a");
        a1 = GameObject::Create("A1", &a->Transform());
        Add<Marker>(a1, "a1");
        GameObject::Create("Dup", &a1->Transform());
        b = GameObject::Create("B", &root->Transform());
        Add<Other>(b, "b-o");
        // A disabled component on an active object. The searches still return "b", because
        // IncludeInactive::No filters by the object's activity and not by the component's enabled
        // flag.
        Add<Marker>(b, "b").SetEnabled(false);
        GameObject* b1 = GameObject::Create("B1", &b->Transform());
        Add<Marker>(b1, "b1");
        b1->SetActive(false);
        b2 = GameObject::Create("B2", &b->Transform());
        Add<Marker>(b2, "b2");
        GameObject::Create("Dup", &b->Transform());
        // Only A itself is switched off. A1 keeps its own active flag and is inactive through its
        // parent.
        a->SetActive(false);
    }
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* a1 = nullptr;
    GameObject* b = nullptr;
    GameObject* b2 = nullptr;
};

TEST_F(HierarchyTest, FindsInHierarchyOrder) {
    using Tags_ = std::vector<std::string>;
    // With A and B1 off, "a", "a1" and "b1" drop out of the seven markers and four remain.
    EXPECT_EQ(Tags(root->GetComponentsInChildren<Marker>(IncludeInactive::No)),
              (Tags_{"r1", "r2", "b", "b2"}));
    EXPECT_EQ(Tags(root->GetComponentsInChildren<Marker>(IncludeInactive::Yes)),
              (Tags_{"r1", "r2", "a", "a1", "b", "b1", "b2"}));
    // An interface matches every implementing type, in hierarchy order.
    EXPECT_EQ(Tags(root->GetComponentsInChildren<ITagged>(IncludeInactive::No)),
              (Tags_{"r1", "o1", "r2", "b-o", "b", "b2"}));
    EXPECT_EQ(Tags(root->GetComponentsInChildren<ITagged>(IncludeInactive::Yes)),
              (Tags_{"r1", "o1", "r2", "a-o", "a", "a1", "b-o", "b", "b1", "b2"}));
    // The search over the whole scene, called without an argument, leaves out the same inactive
    // objects.
    EXPECT_EQ(Tags(engine::FindObjectsOfType<Marker>()), (Tags_{"r1", "r2", "b", "b2"}));

    // First match: own components first, then children.
    EXPECT_EQ(b->GetComponentInChildren<ITagged>()->tag, "b-o");
    // The filter also applies to the object the search starts from: A1 is inactive through A, so
    // its own marker does not count.
    EXPECT_EQ(a1->GetComponentInChildren<Marker>(IncludeInactive::No), nullptr);
    EXPECT_EQ(a1->GetComponentInChildren<Marker>(IncludeInactive::Yes)->tag, "a1");
    // Nearest parent, self included; No skips inactive objects on the way up.
    EXPECT_EQ(b2->GetComponentInParent<Other>()->tag, "b-o");
    // B2's own marker wins over the one on B, since the walk starts at the object itself.
    EXPECT_EQ(b2->GetComponentInParent<Marker>()->tag, "b2");
    // A1 has no Other. A has "a-o" but is inactive, so No walks on to Root and finds "o1", while
    // Yes stops at A.
    EXPECT_EQ(a1->GetComponentInParent<Other>(IncludeInactive::No)->tag, "o1");
    EXPECT_EQ(a1->GetComponentInParent<Other>(IncludeInactive::Yes)->tag, "a-o");
    EXPECT_EQ(root->GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(root->GetComponent<ITagged>()->tag, "r1");
}

TEST_F(HierarchyTest, FindsByName) {
    engine::Transform& t = root->Transform();
    EXPECT_EQ(t.FindChild("B"), &b->Transform());
    EXPECT_EQ(t.FindChild("B2"), nullptr);  // direct children only
    // The path starts below the transform it is called on, so Root's own name is not part of it.
    EXPECT_EQ(t.FindByPath("B/B2"), &b2->Transform());
    EXPECT_EQ(t.FindByPath("B/Missing"), nullptr);
    EXPECT_EQ(t.FindByPath("A/A1"), &a1->Transform());  // inactive objects are found
    EXPECT_EQ(t.FindDeepChild("b2"), nullptr);          // case-sensitive
    // Depth-first: A's subtree is searched before B's direct children.
    EXPECT_EQ(t.FindDeepChild("Dup")->Parent(), &a1->Transform());
    // The deep search covers descendants only and does not match its starting object.
    EXPECT_EQ(t.FindDeepChild("Root"), nullptr);
}

TEST_F(HierarchyTest, SiblingOrderAndReparenting) {
    engine::Transform& t = b->Transform();
    auto names = [&] {
        std::vector<std::string> n;
        for (engine::Transform* c : t.Children())
            n.push_back(c->GameObject().Name());
        return n;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"B1", "B2", "Dup"}));
    b2->Transform().SetAsFirstSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"B2", "B1", "Dup"}));
    // An index past the end is clamped: with three children, 99 becomes 2.
    b2->Transform().SetSiblingIndex(99);
    EXPECT_EQ(names(), (std::vector<std::string>{"B1", "Dup", "B2"}));
    EXPECT_EQ(b2->Transform().SiblingIndex(), 2);
    t.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"Dup", "B2", "B1"}));
    EXPECT_EQ(t.GetChild(3), nullptr);

    // A cycle is refused and nothing moves.
    ExpectErrors({"SetParent refused"});
    // B2 sits below Root through B, so this move would make Root its own ancestor.
    root->Transform().SetParent(&b2->Transform(), engine::KeepWorld::No);
    EXPECT_EQ(root->Transform().Parent(), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);

    // Under an inactive parent the object leaves the active hierarchy.
    b2->Transform().SetParent(&a->Transform(), engine::KeepWorld::No);
    EXPECT_FALSE(b2->ActiveInHierarchy());
    EXPECT_EQ(b2->Scene(), root->Scene());
    // "r1", "r2" and "b" remain. "b2" has moved under the inactive A and is filtered out.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 3u);
}

TEST_F(HierarchyTest, ReparentingRunsActivityHooks) {
    // The event list is static and shared by all recorders, so entries from earlier in the process
    // have to go first.
    HookRecorder::Events().clear();
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<HookRecorder>();
    // A1 is inactive through A, so this move raises Disabled. The next one, under the active B,
    // raises Enabled but no second Created. Start is absent because no frame is stepped.
    mover->Transform().SetParent(&a1->Transform(), engine::KeepWorld::No);
    mover->Transform().SetParent(&b->Transform(), engine::KeepWorld::No);
    EXPECT_EQ(HookRecorder::Events(), (Events{"Mover:Created", "Mover:Enabled",
                                              "Mover:Disabled(inactive)", "Mover:Enabled"}));
    EXPECT_EQ(mover->Path(), "Root/B/Mover");
}

}  // namespace
