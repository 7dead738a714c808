// Instantiate of a live object: the copied hierarchy, fields and references.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/Clone.h"
#include "engine/data/Types.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A dictionary authored as key and value lists.
struct RefsByCount : std::map<int, Ref<engine::GameObject>> {
    std::vector<int> keyData;
    std::vector<Ref<engine::GameObject>> valueData;
    // Pairs the lists by index up to the shorter one, so a surplus key or value is dropped. With a
    // repeated key the first pair wins, because emplace does not overwrite.
    void Rebuild() {
        clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            emplace(keyData[i], valueData[i]);
    }
};

// Counts its hooks and holds references of each kind.
class Linked : public Component {
public:
    int value = 0;
    std::string label;
    Ref<engine::GameObject> inside;  // an object below the copied root
    Ref<engine::Transform> outside;  // something not copied
    Ref<Linked> sibling;             // another component in the subtree
    std::vector<Ref<engine::GameObject>> list;
    RefsByCount byCount;
    // These counters are not registered as fields, so a copy starts at zero and counts only its
    // own hooks.
    int created = 0, enabled = 0, started = 0;

protected:
    void Created() override { ++created; }
    void Enabled() override { ++enabled; }
    void Start() override { ++started; }
};

// Registered without fields.
class Bare : public Component {
public:
    int value = 0;
};

class CloneTest : public EngineFixture {
protected:
    // The registered fields are what a copy takes over. Linked leaves out its hook counters, and
    // Bare registers no field at all, so its value gives the test something that must not carry
    // over.
    void SetUp() override {
        EngineFixture::SetUp();
        Types::Global()
            .Component<Linked>("test.Linked")
            .Field("value", &Linked::value)
            .Field("label", &Linked::label)
            .Field("inside", &Linked::inside)
            .Field("outside", &Linked::outside)
            .Field("sibling", &Linked::sibling)
            .Field("list", &Linked::list)
            .Field("byCount", &Linked::byCount);
        Types::Global().Component<Bare>("test.Bare");
    }
};

TEST_F(CloneTest, ACopyOfANestedHierarchyRemapsReferencesInsideAndKeepsThoseOutside) {
    GameObject* world = GameObject::Create("World");
    GameObject* root = GameObject::Create("Card", &world->Transform());
    root->Transform().SetLocalPosition({1, 2, 3});
    GameObject* face = GameObject::Create("Face", &root->Transform());
    GameObject* gem = GameObject::Create("Gem", &face->Transform());
    GameObject* hidden = GameObject::Create("Hidden", &root->Transform());
    // An inactive child shows that the copy includes objects that are switched off and keeps them
    // that way.
    hidden->SetActive(false);
    gem->Transform().SetLocalScale({2, 2, 2});

    auto& top = root->AddComponent<Linked>();
    auto& deep = gem->AddComponent<Linked>();
    top.value = 7;
    top.label = "ace";
    top.inside = Ref<GameObject>(gem);
    top.outside = Ref<Transform>(&world->Transform());
    // Together with deep.sibling below, this makes a cycle between two components of the subtree.
    // Whichever is copied first refers to one that is copied later, so both directions are
    // checked.
    top.sibling = Ref<Linked>(&deep);
    // One entry lies inside the copied subtree and one outside, so a single list needs both
    // treatments: face must be remapped and world must stay.
    top.list = {Ref<GameObject>(face), Ref<GameObject>(world)};
    // The keys are deliberately not ascending. The map would sort them as 1, 3, so finding 3, 1 in
    // the copy shows that the lists were carried over as authored and not rebuilt from the map.
    top.byCount.keyData = {3, 1};
    top.byCount.valueData = {Ref<GameObject>(face), Ref<GameObject>(world)};
    top.byCount.Rebuild();
    deep.value = 9;
    deep.sibling = Ref<Linked>(&top);
    auto& bare = gem->AddComponent<Bare>();
    bare.value = 5;
    bare.SetEnabled(false);
    // This frame runs Start on the originals before the copy is made, so their count is already 1
    // while the copy's must still be 0.
    Step();

    GameObject* copy = Instantiate(root, &world->Transform());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->Name(), "Card");
    EXPECT_EQ(copy->Transform().LocalPosition(), Vector3(1, 2, 3));
    // The path is looked up from the copy, so it can only lead to the new Gem; the pointer check
    // after it confirms that the original was not moved over.
    Transform* copyGem = copy->Transform().FindByPath("Face/Gem");
    ASSERT_NE(copyGem, nullptr);
    EXPECT_NE(copyGem, &gem->Transform());
    EXPECT_EQ(copyGem->LocalScale(), Vector3(2, 2, 2));
    Transform* copyHidden = copy->Transform().FindByPath("Hidden");
    ASSERT_NE(copyHidden, nullptr);
    EXPECT_FALSE(copyHidden->GameObject().ActiveSelf());

    auto* copyTop = copy->GetComponent<Linked>();
    auto* copyDeep = copyGem->GameObject().GetComponent<Linked>();
    ASSERT_NE(copyTop, nullptr);
    ASSERT_NE(copyDeep, nullptr);
    EXPECT_EQ(copyTop->value, 7);
    EXPECT_EQ(copyTop->label, "ace");
    EXPECT_EQ(copyTop->inside.Get(), &copyGem->GameObject()) << "inside: the copy";
    EXPECT_EQ(copyTop->outside.Get(), &world->Transform()) << "outside: kept";
    EXPECT_EQ(copyTop->sibling.Get(), copyDeep);
    EXPECT_EQ(copyDeep->sibling.Get(), copyTop);
    ASSERT_EQ(copyTop->list.size(), 2u);
    EXPECT_EQ(copyTop->list[0].Get(), &copy->Transform().FindByPath("Face")->GameObject());
    EXPECT_EQ(copyTop->list[1].Get(), world);
    // A dictionary's references move with the copy too, its order kept.
    EXPECT_EQ(copyTop->byCount.keyData, (std::vector<int>{3, 1}));
    ASSERT_EQ(copyTop->byCount.valueData.size(), 2u);
    EXPECT_EQ(copyTop->byCount.valueData[0].Get(),
              &copy->Transform().FindByPath("Face")->GameObject());
    EXPECT_EQ(copyTop->byCount.valueData[1].Get(), world);
    // The lists being right is not enough: the map has to be rebuilt from them after the
    // remapping. Entry 3 must therefore be the copied Face, the same object as the first list
    // value.
    EXPECT_EQ(copyTop->byCount.at(3).Get(), copyTop->byCount.valueData[0].Get());

    auto* copyBare = copyGem->GameObject().GetComponent<Bare>();
    ASSERT_NE(copyBare, nullptr);
    EXPECT_EQ(copyBare->value, 0) << "no registered fields: a new one";
    // The enabled switch belongs to the component and not to its fields, so it is kept even though
    // value went back to 0.
    EXPECT_FALSE(copyBare->IsEnabled());
    EXPECT_TRUE(Logs().Contains("test.Bare has no registered fields"));

    // Hooks run on the copy as on any new object; the original is untouched.
    EXPECT_EQ(copyTop->created, 1);
    EXPECT_EQ(copyTop->enabled, 1);
    // Created and Enabled have run by the time Instantiate returns, but Start waits for the next
    // frame.
    EXPECT_EQ(copyTop->started, 0);
    Step();
    EXPECT_EQ(copyTop->started, 1);
    EXPECT_EQ(top.created, 1);
    EXPECT_EQ(top.started, 1);
    EXPECT_EQ(top.inside.Get(), gem);
    EXPECT_EQ(deep.sibling.Get(), &top);
    // The root still has just Face and Hidden, and the world now holds the original card and its
    // copy.
    EXPECT_EQ(root->Transform().ChildCount(), 2);
    EXPECT_EQ(world->Transform().ChildCount(), 2);
}

TEST_F(CloneTest, WorldPoseAndEngineComponentsCarryOver) {
    GameObject* a = GameObject::Create("A");
    a->Transform().SetLocalPosition({10, 0, 0});
    GameObject* item = GameObject::Create("Item", &a->Transform(), true);
    item->Transform().SetLocalPosition({5, 0, 0});
    item->AddComponent<Image>().SetColor({0.25f, 0.5f, 1, 1});
    GameObject* b = GameObject::Create("B");
    b->Transform().SetLocalPosition({100, 0, 0});

    // Without the flag the local position (5, 0, 0) is kept, so under B at 100 the copy lands at
    // 105. With the flag the world position 10 + 5 = 15 is kept, whatever the new parent. Without
    // a parent the copy also lands at 15, the original's place in the world, and not at its local
    // 5.
    GameObject* local = Instantiate(item, &b->Transform());
    GameObject* kept = Instantiate(item, &b->Transform(), true);
    GameObject* rootCopy = Instantiate(item);
    ASSERT_TRUE(local && kept && rootCopy);
    EXPECT_EQ(local->Transform().Position(), Vector3(105, 0, 0));
    EXPECT_EQ(kept->Transform().Position(), Vector3(15, 0, 0));
    EXPECT_EQ(rootCopy->Transform().Position(), Vector3(15, 0, 0));
    ASSERT_NE(local->RectTransformOrNull(), nullptr);
    ASSERT_NE(local->GetComponent<Image>(), nullptr);
    EXPECT_EQ(local->GetComponent<Image>()->Color(), (Color{0.25f, 0.5f, 1, 1}));

    // The expected error is announced before the call that logs it; the call itself returns null.
    ExpectErrors({"the original is null"});
    EXPECT_EQ(Instantiate(nullptr), nullptr);
}

}  // namespace
