/*
 * Checks that changes to transforms are noticed by whoever depends on them. Global counters tell
 * that something changed and whether the tree's shape did, stamps tell which objects a change
 * reached, and the last two tests verify that world values read earlier do not go stale. The tests
 * share one pattern: a table of named changes is applied in order to one small tree, and the
 * expectations are checked after each step. Most cases build on the state left by those before
 * them, so inserting, removing or reordering one can alter the results that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::KeepWorld;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

using TransformChangeTest = EngineFixture;

// Every kind of change a renderer has to redraw for moves the counter; reads
// do not. Only changes of the tree's shape move the hierarchy counter, which
// keeps the renderer's draw list while things merely move.
TEST_F(TransformChangeTest, ChangeCountGrowsOnEveryPlacementOrTreeChange) {
    GameObject* root = GameObject::Create("Root", nullptr, true);
    GameObject* a = GameObject::Create("A", &root->Transform(), true);
    GameObject* b = GameObject::Create("B", &root->Transform(), true);
    GameObject* other = GameObject::Create("Other");
    auto& rect = *a->RectTransformOrNull();

    // The flag marks changes to the shape, order or active state of the tree. It defaults to
    // false, so plain placement cases can leave it out.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool hierarchy = false;
    };
    // The setters need values that differ from the current ones to count as a change. Some cases
    // also rely on an earlier one: "back to root" needs the new parent, "activate" needs the
    // deactivation, and "destroy" comes last because it removes B.
    const Case cases[] = {
        {"local position",
         [&] {
             other->Transform().SetLocalPosition({1, 2, 3});
         }},
        {"position",
         [&] {
             other->Transform().SetPosition({4, 5, 6});
         }},
        {"rotation",
         [&] {
             other->Transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"scale",
         [&] {
             other->Transform().SetLocalScale({2, 2, 2});
         }},
        {"anchor min",
         [&] {
             rect.SetAnchorMin({0, 0});
         }},
        {"anchor max",
         [&] {
             rect.SetAnchorMax({1, 1});
         }},
        {"pivot",
         [&] {
             rect.SetPivot({0, 1});
         }},
        {"anchored position",
         [&] {
             rect.SetAnchoredPosition({7, 8});
         }},
        {"anchored position 3D",
         [&] {
             rect.SetAnchoredPosition3D({7, 8, 9});
         }},
        {"size delta",
         [&] {
             rect.SetSizeDelta({30, 40});
         }},
        {"offset min",
         [&] {
             rect.SetOffsetMin({-5, -5});
         }},
        {"offset max",
         [&] {
             rect.SetOffsetMax({5, 5});
         }},
        {"parent", [&] { other->Transform().SetParent(&b->Transform(), KeepWorld::No); }, true},
        {"back to root", [&] { other->Transform().SetParent(nullptr, KeepWorld::Yes); }, true},
        {"sibling order", [&] { b->Transform().SetAsFirstSibling(); }, true},
        {"deactivate", [&] { a->SetActive(false); }, true},
        {"activate", [&] { a->SetActive(true); }, true},
        {"create", [&] { GameObject::Create("New", &b->Transform()); }, true},
        {"destroy",
         [&] {
             Destroy(b);
             // Destroy leaves the object in place until a frame has run, so the step completes the
             // removal before the counters are compared.
             Step();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counters are taken directly before the change, so creating the objects and the
        // earlier cases do not count towards this one.
        const std::uint64_t before = Transform::ChangeCount();
        const std::uint64_t hierarchyBefore = Transform::HierarchyChangeCount();
        c.change();
        EXPECT_GT(Transform::ChangeCount(), before);
        // Compares in both directions: a placement change that moved the hierarchy counter fails
        // just like a tree change that did not.
        EXPECT_EQ(Transform::HierarchyChangeCount() > hierarchyBefore, c.hierarchy);
    }

    // From here on there are just reads and one frame without changes. If either moved the
    // counter, a renderer that relies on it would redraw an unchanged scene.
    const std::uint64_t before = Transform::ChangeCount();
    (void)rect.GetWorldCorners();
    (void)other->Transform().Position();
    (void)a->Transform().SiblingIndex();
    // An idle frame must leave the counter alone as well.
    Step();
    EXPECT_EQ(Transform::ChangeCount(), before);
}

// A change stamps the transform it changes and its whole subtree past what
// an observer took before it, whether or not their world values were read
// since the last change; the parent, siblings and other objects keep their
// stamps, and so does everything when a setter leaves the value as it was.
TEST_F(TransformChangeTest, AChangeStampsItsSubtreePastTheLastObservation) {
    // Root holds Parent and Sibling, Parent holds Child, and Child holds Leaf. Other stands
    // outside the tree to show that unrelated objects are not stamped.
    GameObject* root = GameObject::Create("Root", nullptr, true);
    GameObject* parent = GameObject::Create("Parent", &root->Transform(), true);
    GameObject* child = GameObject::Create("Child", &parent->Transform(), true);
    GameObject* leaf = GameObject::Create("Leaf", &child->Transform(), true);
    GameObject* sibling = GameObject::Create("Sibling", &root->Transform(), true);
    GameObject* other = GameObject::Create("Other");
    auto& rootRect = *root->RectTransformOrNull();
    auto& parentRect = *parent->RectTransformOrNull();
    auto& childRect = *child->RectTransformOrNull();
    const GameObject* all[] = {root, parent, child, leaf, sibling, other};

    struct Case {
        const char* name;
        std::function<void()> change;
        // Objects whose stamp has to pass the observation. Those not listed must stay at or below
        // it, so a change that spreads too far fails as well.
        std::vector<const GameObject*> stamped;
        bool readFirst = true;  // world values read (cached) before the change
    };
    // "The same value" repeats the {7, 5} set just before it and so stamps nothing. After
    // "reparent", Child sits under Sibling, and its later changes still leave the new parent
    // unstamped. "Sibling order" really moves Sibling ahead of Parent but stamps nobody, because
    // no placement changed; such a change shows in the counters of the test above instead.
    const std::vector<Case> cases = {
        {"own move",
         [&] {
             parentRect.SetAnchoredPosition({5, 5});
         },
         {parent, child, leaf}},
        {"moved again unread",
         [&] {
             parentRect.SetAnchoredPosition({6, 5});
         },
         {parent, child, leaf},
         false},
        {"and again unread",
         [&] {
             parentRect.SetAnchoredPosition({7, 5});
         },
         {parent, child, leaf},
         false},
        {"the same value",
         [&] {
             parentRect.SetAnchoredPosition({7, 5});
         },
         {}},
        {"root resized",
         [&] {
             rootRect.SetSizeDelta({300, 200});
         },
         {root, parent, child, leaf, sibling}},
        {"pivot",
         [&] {
             childRect.SetPivot({0, 1});
         },
         {child, leaf}},
        {"anchors",
         [&] {
             childRect.SetAnchorMax({1, 1});
         },
         {child, leaf}},
        {"rotation",
         [&] {
             child->Transform().SetLocalEulerAngles({0, 0, 10});
         },
         {child, leaf}},
        {"scale",
         [&] {
             leaf->Transform().SetLocalScale({2, 2, 1});
         },
         {leaf}},
        {"reparent",
         [&] { child->Transform().SetParent(&sibling->Transform(), KeepWorld::No); },
         {child, leaf}},
        {"deactivate", [&] { child->SetActive(false); }, {child, leaf}},
        {"moved while inactive",
         [&] {
             childRect.SetAnchoredPosition({1, 2});
         },
         {child, leaf},
         false},
        {"activate", [&] { child->SetActive(true); }, {child, leaf}, false},
        {"sibling order", [&] { sibling->Transform().SetAsFirstSibling(); }, {}},
        {"another object",
         [&] {
             other->Transform().SetLocalPosition({1, 0, 0});
         },
         {other}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipped for the unread cases, where the world values are still out of date from the
        // previous change. An implementation that stops marking at an object already out of date
        // would miss the second change there.
        if (c.readFirst) {
            for (const GameObject* o : all)
                (void)o->Transform().Position();
        }
        // The observation separates old from new: stamps given before it are at most this value,
        // and a change made after it must give a larger one. Taking it after the change would make
        // the comparison meaningless.
        const std::uint64_t seen = Transform::ObserveChanges();
        for (const GameObject* o : all)
            EXPECT_LE(o->Transform().ChangeStamp(), seen) << o->Name() << " stamped ahead";
        c.change();
        for (const GameObject* o : all) {
            const bool expected =
                std::find(c.stamped.begin(), c.stamped.end(), o) != c.stamped.end();
            // Equality with the expected flag catches missing stamps as well as surplus ones.
            EXPECT_EQ(o->Transform().ChangeStamp() > seen, expected) << o->Name();
        }
    }
}

// Compares with a tolerance, because rotations and matrix products leave small rounding errors,
// for example at a turn of 90 degrees.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// World values read once (as a draw does) follow every later change of the
// object itself, of an ancestor, or of its parent.
TEST_F(TransformChangeTest, WorldValuesReadAgainFollowChangesAfterTheFirstRead) {
    GameObject* grand = GameObject::Create("Grand");
    GameObject* parent = GameObject::Create("Parent", &grand->Transform());
    GameObject* child = GameObject::Create("Child", &parent->Transform());
    GameObject* other = GameObject::Create("Other");
    Transform& g = grand->Transform();
    Transform& p = parent->Transform();
    Transform& c = child->Transform();
    other->Transform().SetLocalPosition({0, 100, 0});
    p.SetLocalPosition({10, 0, 0});
    // With Grand at the origin, the child starts at 10 + 1 = 11, the value of the first case.
    c.SetLocalPosition({1, 0, 0});

    struct Case {
        const char* name;
        std::function<void()> change;
        Vector3 childPosition;
        Vector3 childScale;
    };
    // Grand scaled by 2 doubles the offset of 22 but not its own position, which gives (44, 5).
    // Turning it by 90 degrees swings (44, 0) to (0, 44), and its own y of 5 makes 49. Under Other
    // the locals count again: 20 + 2 = 22 across and 100 up. Once the child has left Parent,
    // moving Parent no longer affects it.
    const Case cases[] = {
        {"first read", [] {}, {11, 0, 0}, {1, 1, 1}},
        {"own move",
         [&] {
             c.SetLocalPosition({2, 0, 0});
         },
         {12, 0, 0},
         {1, 1, 1}},
        {"parent move",
         [&] {
             p.SetLocalPosition({20, 0, 0});
         },
         {22, 0, 0},
         {1, 1, 1}},
        {"grandparent move",
         [&] {
             g.SetLocalPosition({0, 5, 0});
         },
         {22, 5, 0},
         {1, 1, 1}},
        {"grandparent scale",
         [&] {
             g.SetLocalScale({2, 2, 2});
         },
         {44, 5, 0},
         {2, 2, 2}},
        {"grandparent rotation",
         [&] {
             g.SetLocalEulerAngles({0, 0, 90});
         },
         {0, 49, 0},
         {2, 2, 2}},
        {"reparent keeping locals",
         [&] { p.SetParent(&other->Transform(), KeepWorld::No); },
         {22, 100, 0},
         {1, 1, 1}},
        {"reparent keeping world",
         [&] { c.SetParent(&g, KeepWorld::Yes); },
         {22, 100, 0},
         {1, 1, 1}},
        {"move old parent",
         [&] {
             p.SetLocalPosition({0, 0, 0});
         },
         {22, 100, 0},
         {1, 1, 1}},
        {"detach", [&] { c.DetachFromParent(); }, {22, 100, 0}, {1, 1, 1}},
        {"root move",
         [&] {
             c.SetLocalPosition({3, 3, 3});
         },
         {3, 3, 3},
         {1, 1, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.change();
        // The same point is read by separate routes, as position, transformed origin and matrix
        // product, and then mapped back to the local origin. A cached value that was not refreshed
        // on one of them shows as a mismatch.
        ExpectNear(c.Position(), k.childPosition);
        ExpectNear(c.TransformPoint({}), k.childPosition);
        ExpectNear(c.LocalToWorldMatrix().MultiplyPoint({}), k.childPosition);
        ExpectNear(c.InverseTransformPoint(k.childPosition), {});
        ExpectNear(c.LossyScale(), k.childScale);
        // Lets a frame pass, so the next change meets values that were read in an earlier frame.
        Step();
    }
}

// The same for rect transforms, whose placement also follows the rectangle
// of the parent.
TEST_F(TransformChangeTest, RectCornersReadAgainFollowAncestorRects) {
    GameObject* root = GameObject::Create("Root", nullptr, true);
    GameObject* panel = GameObject::Create("Panel", &root->Transform(), true);
    GameObject* item = GameObject::Create("Item", &panel->Transform(), true);
    auto& r = *root->RectTransformOrNull();
    auto& p = *panel->RectTransformOrNull();
    auto& i = *item->RectTransformOrNull();
    // Panel is stretched over Root, and Item, 10 by 10, is centred on Panel's top-right corner.
    // With Root at 200 by 100 that corner is (100, 50), so Item's bottom left is (95, 45).
    r.SetSizeDelta({200, 100});
    p.SetAnchorMin({0, 0});
    p.SetAnchorMax({1, 1});
    p.SetSizeDelta({0, 0});
    i.SetAnchorMin({1, 1});
    i.SetAnchorMax({1, 1});
    i.SetSizeDelta({10, 10});

    struct Case {
        const char* name;
        std::function<void()> change;
        Vector3 bottomLeft;
    };
    // Follows the right edge of Panel. Root at 400 wide puts it at 200, the move makes it 210, and
    // the inset of 20 makes it 190, so Item starts at 185. With Root's pivot at its bottom left,
    // the rectangle runs from 10 to 410; Panel then ends at 390 and Item starts at 385. Directly
    // under Root the inset is gone, which gives 405.
    const Case cases[] = {
        {"first read", [] {}, {95, 45, 0}},
        {"root size",
         [&] {
             r.SetSizeDelta({400, 200});
         },
         {195, 95, 0}},
        {"root moved",
         [&] {
             r.SetAnchoredPosition({10, 0});
         },
         {205, 95, 0}},
        {"panel inset",
         [&] {
             p.SetOffsetMax({-20, 0});
         },
         {185, 95, 0}},
        {"root pivot",
         [&] {
             r.SetPivot({0, 0});
         },
         {385, 195, 0}},
        {"reparent to root", [&] { i.SetParent(&r, KeepWorld::No); }, {405, 195, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.change();
        // Corner 0 is the bottom left. Reading it here also fills whatever is cached before the
        // next case changes an ancestor.
        ExpectNear(i.GetWorldCorners()[0], k.bottomLeft);
        Step();
    }
}

}  // namespace
