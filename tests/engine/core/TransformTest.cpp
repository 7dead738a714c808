/*
 * Checks the arithmetic of transforms against results worked out by hand. It starts with the
 * conversion between Euler angles and quaternions, goes on to world placement through a parent
 * that is moved, turned and scaled, and ends with rectangles placed by anchors, pivot and offsets.
 * Reparenting is tested for plain and rect transforms, both with the world placement kept and with
 * the local values kept. Numbers are mostly compared with a tolerance because of float rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::KeepWorld;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Angles are compared with a wider tolerance than positions, since the way through a quaternion
// and back loses more precision.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

using TransformTest = EngineFixture;

TEST_F(TransformTest, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles come back between 0 and 360, so -10 reads as 350, 370 as 10 and -30 as 330. At x = 90
    // the y and z turns share one axis and many triples describe the same rotation; the expected
    // reading has both at 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{30, 0, 0}, {30, 0, 0}},     {{0, 45, 0}, {0, 45, 0}},
        {{0, 0, 90}, {0, 0, 90}}, {{10, 20, 30}, {10, 20, 30}}, {{-10, 370, -30}, {350, 10, 330}},
        {{90, 0, 0}, {90, 0, 0}}, {{0, 180, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 2e-2f);
    }
}

TEST_F(TransformTest, EulerAppliesZThenXThenY) {
    // Z first takes x to y; X then takes y to z. (Another order gives another axis.)
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0}, {0, 0, 1});
    // Y last: z goes to x.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
}

TEST_F(TransformTest, WorldPlacementFollowsParents) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->Transform());
    engine::Transform& p = parent->Transform();
    engine::Transform& c = child->Transform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({1, 0, 0});
    c.SetLocalEulerAngles({0, 0, 45});

    // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), then
    // (0, 2), then (10, 2).
    ExpectNear(c.Position(), {10, 2, 0});
    ExpectNear(c.EulerAngles(), {0, 0, 135}, 2e-2f);
    ExpectNear(c.LossyScale(), {2, 2, 2});
    // Uses a point away from the origin, so the inverse has to undo scale and rotation and not
    // merely the offset.
    ExpectNear(c.InverseTransformPoint(c.TransformPoint({3, 4, 5})), {3, 4, 5});
    ExpectNear(c.LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), {10, 2, 0});
    ExpectNear(c.WorldToLocalMatrix().MultiplyPoint({10, 2, 0}), {0, 0, 0});

    c.SetPosition({0, 0, 0});
    // Setting the world position solves for the local one. The offset from the parent is (-10, 0);
    // turning it back by 90 degrees gives (0, 10), and dividing by the scale of 2 gives (0, 5).
    ExpectNear(c.LocalPosition(), {0, 5, 0});
}

TEST_F(TransformTest, KeepWorldChoosesWhatSurvivesReparenting) {
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    from->Transform().SetLocalPosition({5, 0, 0});
    to->Transform().SetLocalPosition({0, 10, 0});
    to->Transform().SetLocalEulerAngles({0, 0, 90});
    to->Transform().SetLocalScale({2, 2, 1});

    GameObject* kept = GameObject::Create("Kept", &from->Transform());
    kept->Transform().SetLocalPosition({1, 1, 0});
    // The world position 5 + 1 = 6 and the world scale of 1 stay, so the local values must absorb
    // the new parent's turn and its scale of 2.
    kept->Transform().SetParent(&to->Transform(), KeepWorld::Yes);
    ExpectNear(kept->Transform().Position(), {6, 1, 0});
    ExpectNear(kept->Transform().EulerAngles(), {0, 0, 0}, 2e-2f);
    ExpectNear(kept->Transform().LossyScale(), {1, 1, 1});

    GameObject* local = GameObject::Create("Local", &from->Transform());
    local->Transform().SetLocalPosition({1, 1, 0});
    local->Transform().SetParent(&to->Transform(), KeepWorld::No);
    ExpectNear(local->Transform().LocalPosition(), {1, 1, 0});
    // The locals stay and the world position follows: (1, 1) scaled is (2, 2), turned is (-2, 2),
    // and with the parent at (0, 10) it is (-2, 12).
    ExpectNear(local->Transform().Position(), {-2, 12, 0});
}

// The size is the span between the anchors plus sizeDelta, and the rect starts at minus pivot
// times size. The local position is the point between the anchors at the pivot's fraction, plus
// the anchored position. offsetMin is the anchored position minus pivot times sizeDelta, and
// offsetMax adds sizeDelta to that. For "stretched with margins" the width is 400 - 20 = 380, the
// rect starts at -190, and offsetMin.x is 0 + 0.5 * 20 = 10.
TEST_F(TransformTest, RectTransformFormulas) {
    struct Case {
        const char* name;
        // Anchors and pivot are fractions, of the parent's rect and of the object's own rect; the
        // other two are in units of length.
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 localPosition;
        engine::Rect rect;
        Vector2 offsetMin, offsetMax;
    };
    // Parent rect: size 400 x 300 around its centre pivot, so P = (-200, -150, 400, 300).
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {-40, -5},
         {60, 45}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {0, 0},
         {-190, -145, 380, 290},
         {10, 5},
         {-10, -5}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {50, 60},
         {-195, -145},
         {0, 0, 50, 60},
         {5, 5},
         {55, 65}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {30, 40},
         {190, 140},
         {-30, -40, 30, 40},
         {-40, -50},
         {-10, -10}},
        {"horizontal stretch, off-centre pivot",
         {0, 0.5f},
         {1, 0.5f},
         {0.25f, 0.5f},
         {0, 0},
         {0, 20},
         {-100, 0},
         {-100, -10, 400, 20},
         {0, -10},
         {0, 10}},
    };
    GameObject* parent = GameObject::Create("Canvas", nullptr, true);
    RectTransform* p = parent->RectTransformOrNull();
    ASSERT_NE(p, nullptr);
    p->SetSizeDelta({400, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no anchor or pivot carries over from the one before.
        GameObject* go = GameObject::Create(c.name, &parent->Transform(), true);
        RectTransform& r = *go->RectTransformOrNull();
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.anchored);
        r.SetSizeDelta(c.sizeDelta);
        ExpectNear(r.LocalPosition().XY(), c.localPosition);
        EXPECT_EQ(r.Rect(), c.rect);
        ExpectNear(r.OffsetMin(), c.offsetMin);
        ExpectNear(r.OffsetMax(), c.offsetMax);
    }
}

TEST_F(TransformTest, RectCornersOffsetsAndParentWithoutRect) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->RectTransformOrNull()->SetSizeDelta({400, 300});
    canvas->Transform().SetLocalPosition({1000, 500, 0});
    GameObject* box = GameObject::Create("Box", &canvas->Transform(), true);
    RectTransform& r = *box->RectTransformOrNull();
    r.SetAnchoredPosition3D({10, 20, 7});
    r.SetSizeDelta({100, 50});

    // The box is centred at (1000 + 10, 500 + 20) and reaches 50 to the sides and 25 up and down,
    // so x runs from 960 to 1060 and y from 495 to 545.
    const auto corners = r.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    ExpectNear(corners[0], {960, 495, 7});
    ExpectNear(corners[1], {960, 545, 7});
    ExpectNear(corners[2], {1060, 545, 7});
    ExpectNear(corners[3], {1060, 495, 7});

    // Moving one edge keeps the other.
    r.SetOffsetMin({-60, -5});
    // The left edge goes from -40 to -60 while the right one stays at 60, so the width becomes
    // 120. The pivot is in the middle, which moves the anchored x to 0.
    ExpectNear(r.SizeDelta(), {120, 50});
    ExpectNear(r.AnchoredPosition(), {0, 20});
    ExpectNear(r.OffsetMax(), {60, 45});
    r.SetOffsetMax({80, 45});
    ExpectNear(r.SizeDelta(), {140, 50});
    ExpectNear(r.OffsetMin(), {-60, -5});

    // A parent without a rect counts as a zero-size rect at its origin.
    GameObject* plain = GameObject::Create("Plain");
    GameObject* stretched = GameObject::Create("Stretched", &plain->Transform(), true);
    RectTransform& s = *stretched->RectTransformOrNull();
    s.SetAnchorMin({0, 0});
    s.SetAnchorMax({1, 1});
    s.SetSizeDelta({100, 50});
    // The anchors span nothing here, so the stretched rect is just its sizeDelta around the centre
    // pivot.
    EXPECT_EQ(s.Rect(), (engine::Rect{-50, -25, 100, 50}));
    ExpectNear(s.LocalPosition(), {0, 0, 0});
}

TEST_F(TransformTest, KeepWorldRecomputesAnchoredPosition) {
    GameObject* first = GameObject::Create("First", nullptr, true);
    GameObject* second = GameObject::Create("Second", nullptr, true);
    second->Transform().SetLocalPosition({100, 100, 0});
    GameObject* item = GameObject::Create("Item", &first->Transform(), true);
    RectTransform& r = *item->RectTransformOrNull();
    r.SetAnchoredPosition({10, 20});

    r.SetParent(&second->Transform(), KeepWorld::Yes);
    ExpectNear(r.Position(), {10, 20, 0});
    // To stay at world (10, 20) under a parent at (100, 100), the anchored position has to become
    // (-90, -80).
    ExpectNear(r.AnchoredPosition(), {-90, -80});

    r.SetParent(&first->Transform(), KeepWorld::No);
    // Without keeping the world placement, the anchored position is carried over as it is. First
    // lies at the origin, so the object jumps to (-90, -80) in the world.
    ExpectNear(r.AnchoredPosition(), {-90, -80});
    ExpectNear(r.Position(), {-90, -80, 0});
}

}  // namespace
