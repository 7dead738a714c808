// The 3D village camera on the manual clock: the pinch and its clamps, the
// pan and its bounds, the idle return home, the flight to a built
// structure with its interruption and cooldown, and what it changes while
// enabled (skybox, multi-touch, the click subscription).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Destroy.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/tween/Keyframe.h"

#include "Village3DFixture.h"

namespace {

using engine::Seconds;
using engine::Vector2;
using engine::Vector3;

constexpr float kWidth = 1920;
constexpr float kHeight = 1080;

class CraftingVillageCamera3DTest : public Village3DFixture {
protected:
    // Two fingers on the middle row, spread apart by this fraction of the
    // screen's width.
    static Vector2 Left(float spread) { return {kWidth / 2 - spread * kWidth / 2, kHeight / 2}; }
    static Vector2 Right(float spread) { return {kWidth / 2 + spread * kWidth / 2, kHeight / 2}; }
    void PinchDown(float spread) {
        fingers.Down(Left(spread), 0);
        fingers.Down(Right(spread), 1);
        Step();
    }
    void PinchTo(float spread) {
        fingers.Move(Left(spread), 0);
        fingers.Move(Right(spread), 1);
        Step();
    }
    void PinchUp(float spread) {
        fingers.Up(Left(spread), 0);
        fingers.Up(Right(spread), 1);
        Step();
    }
};

TEST_F(CraftingVillageCamera3DTest, ItStartsFreeAtHomeAndGoesToTheWidestViewOnItsFirstFrame) {
    MakeController();
    CraftingVillageCamera3D& camera = MakeCamera();
    EXPECT_FLOAT_EQ(CraftingVillageCamera3D::PINCH_ACTIVATION_THRESHOLD, 0.01f);
    EXPECT_FLOAT_EQ(camera.TargetFov(), 60);
    EXPECT_EQ(camera.ScreenSize().x, kWidth);
    EXPECT_EQ(camera.ScreenSize().y, kHeight);
    EXPECT_TRUE(camera.IsCameraFree());
    EXPECT_TRUE(Near(camera.OriginalPosition(), {0, 0, HOME_Z}));
    EXPECT_EQ(BaseCraftingVillageCamera::Instance(), &ViewCamera());
    EXPECT_EQ(ViewCamera().GetTransparencySortMode(), engine::TransparencySortMode::CustomAxis);

    // Off home and narrow before its first frame: the countdown starts at
    // 0, so that frame sends it home and widest at once.
    camera._minZoom = 70;
    cameraObject->Transform().SetPosition({1.5f, -0.5f, HOME_Z});
    Step();
    EXPECT_FLOAT_EQ(camera.TargetFov(), 70);
    EXPECT_FLOAT_EQ(camera.CurrentIdleTimeout(), 5);
    StepFor(Seconds(1.05));
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z})) << Position().x << ", " << Position().y;
}

TEST_F(CraftingVillageCamera3DTest, APinchZoomsByTheFingerDistanceOnlyPastTheThreshold) {
    MakeController();
    CraftingVillageCamera3D& camera = MakeCamera();
    Step();
    // The first frame of two fingers only takes their distance.
    PinchDown(0.2f);
    EXPECT_FLOAT_EQ(camera.TargetFov(), 60);
    // Less than 0.01 of the screen further apart: no zoom, the distance kept.
    PinchTo(0.205f);
    PinchTo(0.209f);
    EXPECT_FLOAT_EQ(camera.TargetFov(), 60);
    // Past it (against the kept 0.2): narrower by the distance itself.
    PinchTo(0.25f);
    EXPECT_NEAR(camera.TargetFov(), 60 - 0.25f * 10, 1e-4);
    // Closing widens by the new distance.
    PinchTo(0.2f);
    EXPECT_NEAR(camera.TargetFov(), 60 - 0.25f * 10 + 0.2f * 10, 1e-4);

    // However far the fingers go, the target stays in [30, 60].
    float spread = 0.2f;
    for (int i = 0; i < 40; ++i)
        PinchTo(spread += 0.02f);
    EXPECT_FLOAT_EQ(camera.TargetFov(), 30);
    for (int i = 0; i < 60; ++i)
        PinchTo(spread -= 0.012f);
    EXPECT_FLOAT_EQ(camera.TargetFov(), 60);
    PinchUp(spread);
}

TEST_F(CraftingVillageCamera3DTest, TheFieldOfViewFollowsItsTargetAtTheZoomRate) {
    MakeController();
    CraftingVillageCamera3D& camera = MakeCamera();
    Step();
    PinchDown(0.1f);
    for (float spread = 0.2f; spread < 1.5f; spread += 0.1f)
        PinchTo(spread);
    ASSERT_FLOAT_EQ(camera.TargetFov(), 30);
    // Each frame covers zoomTime x dt of what is left.
    for (int frame = 0; frame < 3; ++frame) {
        const float before = ViewCamera().FieldOfView();
        Step();
        const float dt = static_cast<float>(engine::ToSeconds(kFrame));
        EXPECT_NEAR(ViewCamera().FieldOfView(), before + (30 - before) * 5 * dt, 1e-3);
    }
    StepFor(Seconds(2));
    EXPECT_NEAR(ViewCamera().FieldOfView(), 30, 0.01);
    PinchUp(1.5f);
}

TEST_F(CraftingVillageCamera3DTest, ThePanRangeWidensAsTheViewNarrows) {
    MakeController();
    CraftingVillageCamera3D& camera = MakeCamera({1, 0.5f, HOME_Z});
    Step();
    EXPECT_FLOAT_EQ(camera.NormalizedFOV(), 1);
    EXPECT_FLOAT_EQ(camera.HorizontalPanBounds().x, 1 - 2);
    EXPECT_FLOAT_EQ(camera.HorizontalPanBounds().y, 1 + 2);
    EXPECT_FLOAT_EQ(camera.VerticalPanBounds().x, 0.5f - 1);
    EXPECT_FLOAT_EQ(camera.VerticalPanBounds().y, 0.5f + 1);
    // Zoomed in to half the widest view: twice the range.
    PinchDown(0.1f);
    for (float spread = 0.2f; spread < 1.5f; spread += 0.1f)
        PinchTo(spread);
    ASSERT_FLOAT_EQ(camera.TargetFov(), 30);
    EXPECT_FLOAT_EQ(camera.NormalizedFOV(), 2);
    EXPECT_FLOAT_EQ(camera.HorizontalPanBounds().x, 1 - 4);
    EXPECT_FLOAT_EQ(camera.HorizontalPanBounds().y, 1 + 4);
    EXPECT_FLOAT_EQ(camera.VerticalPanBounds().x, 0.5f - 2);
    EXPECT_FLOAT_EQ(camera.VerticalPanBounds().y, 0.5f + 2);
    PinchUp(1.5f);
}

TEST_F(CraftingVillageCamera3DTest, ADragMovesAgainstTheFingerByThePanPowerAndClamps) {
    MakeController();
    MakeCamera();
    Step();
    const Vector2 start{960, 540};
    fingers.Down(start);
    Step();
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z}));
    // A tenth of the width to the left and a tenth of the height down:
    // 0.4 world units right and up.
    fingers.Move({start.x - 192, start.y - 108});
    Step();
    EXPECT_TRUE(Near(Position(), {0.4f, 0.4f, HOME_Z})) << Position().x << ", " << Position().y;
    // Held still: no move.
    Step();
    EXPECT_TRUE(Near(Position(), {0.4f, 0.4f, HOME_Z}));
    // Far to the left and down: clamped at the high bounds, z unchanged.
    fingers.Move({start.x - 1500, start.y - 900});
    Step();
    EXPECT_TRUE(Near(Position(), {2, 1, HOME_Z})) << Position().x << ", " << Position().y;
    // And far the other way: the low bounds.
    fingers.Move({start.x + 1900, start.y + 1000});
    Step();
    EXPECT_TRUE(Near(Position(), {-2, -1, HOME_Z})) << Position().x << ", " << Position().y;
    fingers.Up({start.x + 1900, start.y + 1000});
    Step();
}

TEST_F(CraftingVillageCamera3DTest, ASecondFingerReanchorsThePanWithoutAJump) {
    MakeController();
    MakeCamera();
    Step();
    fingers.Down({960, 540}, 0);
    Step();
    fingers.Move({900, 540}, 0);
    Step();
    const Vector3 before = Position();
    ASSERT_NEAR(before.x, 4 * 60 / kWidth, 1e-4);
    // The second finger far away moves the pan point to the midpoint, but
    // the camera stays.
    fingers.Down({1700, 200}, 1);
    Step();
    EXPECT_TRUE(Near(Position(), before));
    Step();
    EXPECT_TRUE(Near(Position(), before));
    // From there both fingers drag it by the midpoint's move.
    fingers.Move({1604, 200}, 1);
    Step();
    EXPECT_NEAR(Position().x, before.x + 4 * (96.0f / 2) / kWidth, 1e-4);
    // Back to one finger: the first frame with one re-anchors, no jump.
    fingers.Up({1604, 200}, 1);
    Step();
    const Vector3 oneAgain = Position();
    Step();
    EXPECT_TRUE(Near(Position(), oneAgain));
    fingers.Move({890, 540}, 0);
    Step();
    EXPECT_NEAR(Position().x, oneAgain.x + 4 * 10 / kWidth, 1e-4);
    fingers.Up({890, 540}, 0);
    Step();
}

TEST_F(CraftingVillageCamera3DTest, IdleTimeAfterTheLastTouchSendsItHomeToTheWidestView) {
    MakeController();
    CraftingVillageCamera3D& camera = MakeCamera();
    Step();
    // Zoom in, then drag, then lift.
    PinchDown(0.1f);
    for (float spread = 0.2f; spread < 1.5f; spread += 0.1f)
        PinchTo(spread);
    PinchUp(1.5f);
    fingers.Down({960, 540});
    Step();
    fingers.Move({800, 540});
    Step();
    fingers.Up({800, 540});
    Step();
    const Vector3 panned = Position();
    ASSERT_GT(panned.x, 0.1f);
    ASSERT_FLOAT_EQ(camera.TargetFov(), 30);
    // A finger held still does not count as a touch that keeps it there.
    StepFor(Seconds(4.9));
    EXPECT_TRUE(Near(Position(), panned));
    EXPECT_FLOAT_EQ(camera.TargetFov(), 30);
    StepFor(Seconds(0.15));
    EXPECT_FLOAT_EQ(camera.TargetFov(), 60);
    StepFor(Seconds(1.05));
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z})) << Position().x;
    EXPECT_NEAR(ViewCamera().FieldOfView(), 60, 0.5);
}

TEST_F(CraftingVillageCamera3DTest, ABuildClickFliesToTheStructureStaysAndReturns) {
    TestCraftingController& controller = MakeController();
    SetLevels({1, 1, 1});
    engine::GameObject* village = DeepVillage();
    controller.SetVillageInstance(village);
    CraftingVillageCamera3D& camera = MakeCamera();
    Step();
    // Zoomed in first: the flight starts at the widest view.
    PinchDown(0.1f);
    for (float spread = 0.2f; spread < 1.5f; spread += 0.1f)
        PinchTo(spread);
    PinchUp(1.5f);
    ASSERT_LT(ViewCamera().FieldOfView(), 59);

    controller.OnStructureClicked.Invoke(1);
    EXPECT_FALSE(camera.IsCameraFree());
    EXPECT_FLOAT_EQ(camera.TargetFov(), 60);
    EXPECT_FLOAT_EQ(ViewCamera().FieldOfView(), 60);
    const Vector3 focus{0, 1, 10};  // structure 1 + the offset
    StepFor(Seconds(1.05));
    EXPECT_TRUE(Near(Position(), focus))
        << Position().x << ", " << Position().y << ", " << Position().z;
    // Fingers are not handled meanwhile.
    fingers.Down({960, 540});
    Step();
    fingers.Move({500, 540});
    Step();
    fingers.Up({500, 540});
    Step();
    StepFor(Seconds(1.8));
    EXPECT_TRUE(Near(Position(), focus));
    EXPECT_FALSE(camera.IsCameraFree());
    StepFor(Seconds(1.2));
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z}));
    EXPECT_TRUE(camera.IsCameraFree());
    EXPECT_EQ(camera.StructureBuildsUnderWay(), 0u);
    // The idle countdown started again when it came back.
    EXPECT_GT(camera.CurrentIdleTimeout(), 4.5f);
}

TEST_F(CraftingVillageCamera3DTest, ASecondClickSendsItHomeAndStartsTheCooldown) {
    TestCraftingController& controller = MakeController();
    SetLevels({1, 1, 1});
    controller.SetVillageInstance(DeepVillage());
    CraftingVillageCamera3D& camera = MakeCamera();
    // A curve that keeps the first half of a move at its start.
    camera._buildAnimationCurve =
        engine::AnimationCurve({engine::Keyframe{0, 0, 0, 0}, engine::Keyframe{0.5f, 0, 0, 0},
                                engine::Keyframe{1, 1, 0, 0}});
    Step();
    controller.OnStructureClicked.Invoke(2);
    StepFor(Seconds(0.4));
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z}));
    StepFor(Seconds(0.65));
    EXPECT_TRUE(Near(Position(), {3, 2, 16}));

    controller.OnStructureClicked.Invoke(0);
    EXPECT_EQ(camera.StructureBuildsUnderWay(), 2u);
    StepFor(Seconds(1.05));
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z}));
    EXPECT_TRUE(camera.IsCameraFree());
    EXPECT_EQ(camera.StructureBuildsUnderWay(), 0u);
    EXPECT_TRUE(camera.IsStructureZoomCooldown());

    // During the cooldown a click only resets the idle countdown.
    StepFor(Seconds(1));
    const float idleBefore = camera.CurrentIdleTimeout();
    controller.OnStructureClicked.Invoke(1);
    EXPECT_TRUE(camera.IsCameraFree());
    EXPECT_FLOAT_EQ(camera.CurrentIdleTimeout(), 5);
    EXPECT_LT(idleBefore, 5);
    StepFor(Seconds(1.1));
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z}));
    // Three seconds after it began, flights are back.
    StepFor(Seconds(1));
    EXPECT_FALSE(camera.IsStructureZoomCooldown());
    controller.OnStructureClicked.Invoke(1);
    StepFor(Seconds(1.05));
    EXPECT_TRUE(Near(Position(), {0, 1, 10}));
}

TEST_F(CraftingVillageCamera3DTest, AClickForAStructureWithoutAViewFreesTheCamera) {
    TestCraftingController& controller = MakeController();
    SetLevels({1, 1, 1});
    controller.SetVillageInstance(DeepVillage());
    CraftingVillageCamera3D& camera = MakeCamera();
    Step();
    controller.OnStructureClicked.Invoke(7);
    EXPECT_TRUE(camera.IsCameraFree());
    StepFor(Seconds(1));
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z}));
    // The index stays queued, so the next click counts as one during a
    // flight: home, and the cooldown.
    EXPECT_EQ(camera.StructureBuildsUnderWay(), 1u);
    controller.OnStructureClicked.Invoke(1);
    EXPECT_FALSE(camera.IsCameraFree());
    StepFor(Seconds(1.05));
    EXPECT_TRUE(camera.IsCameraFree());
    EXPECT_TRUE(camera.IsStructureZoomCooldown());
    EXPECT_EQ(camera.StructureBuildsUnderWay(), 0u);
    EXPECT_TRUE(Near(Position(), {0, 0, HOME_Z}));
}

TEST_F(CraftingVillageCamera3DTest, WhileEnabledItShowsItsSkyboxTakesMultiTouchAndHearsClicks) {
    TestCraftingController& controller = MakeController();
    SetLevels({1, 1, 1});
    controller.SetVillageInstance(DeepVillage());
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    ASSERT_NE(scene, nullptr);
    const engine::Skybox lobby{{0.1f, 0.2f, 0.3f, 1}, nullptr};
    const engine::Skybox sky{{0.4f, 0.6f, 0.9f, 1}, nullptr};
    scene->SetSkybox(lobby);
    engine::Input::SetMultiTouchEnabled(false);

    auto root = engine::GameObject::CreateDetached("VillageCamera");
    root->Transform().SetPosition({0, 0, HOME_Z});
    root->AddComponent<engine::Camera>().SetOrthographic(false);
    root->AddComponent<CraftingVillageCamera3D>()._skybox = sky;
    cameraObject = engine::GameObject::Attach(std::move(root), nullptr);
    EXPECT_TRUE(scene->Skybox() == sky);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());

    cameraObject->SetActive(false);
    EXPECT_TRUE(scene->Skybox() == lobby);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    // Not listening while disabled.
    controller.OnStructureClicked.Invoke(1);
    EXPECT_TRUE(Camera3D().IsCameraFree());
    EXPECT_EQ(Camera3D().StructureBuildsUnderWay(), 0u);

    cameraObject->SetActive(true);
    EXPECT_TRUE(scene->Skybox() == sky);
    controller.OnStructureClicked.Invoke(1);
    EXPECT_FALSE(Camera3D().IsCameraFree());
    engine::Destroy(cameraObject.Get());
    Step();
    EXPECT_TRUE(scene->Skybox() == lobby);

    // Without a skybox of its own the scene keeps its one.
    auto plain = engine::GameObject::CreateDetached("PlainCamera");
    plain->AddComponent<engine::Camera>().SetOrthographic(false);
    plain->AddComponent<CraftingVillageCamera3D>();
    engine::GameObject::Attach(std::move(plain), nullptr);
    EXPECT_TRUE(scene->Skybox() == lobby);
}

}  // namespace

namespace {

// A village placed again makes its camera before the old village is gone:
// the old camera leaving must not take the new one's skybox and fingers,
// and the last one gives the scene its own skybox back.
TEST_F(CraftingVillageCamera3DTest, AnOldCameraLeavingKeepsTheNewOnesSkyboxAndFingers) {
    MakeController();
    engine::Scene* scene = engine::GameObject::Create("Lobby")->Scene();
    ASSERT_NE(scene, nullptr);
    const engine::Skybox lobby{{0.1f, 0.2f, 0.3f, 1}, nullptr};
    const engine::Skybox first{{0.4f, 0.6f, 0.9f, 1}, nullptr};
    const engine::Skybox second{{0.9f, 0.6f, 0.4f, 1}, nullptr};
    scene->SetSkybox(lobby);
    const auto make = [](const engine::Skybox& sky) {
        auto root = engine::GameObject::CreateDetached("VillageCamera");
        root->AddComponent<engine::Camera>().SetOrthographic(false);
        root->AddComponent<CraftingVillageCamera3D>()._skybox = sky;
        return engine::GameObject::Attach(std::move(root), nullptr);
    };
    engine::GameObject* old = make(first);
    engine::GameObject* placedAgain = make(second);
    EXPECT_TRUE(scene->Skybox() == second);
    engine::Destroy(old);
    Step();
    EXPECT_TRUE(scene->Skybox() == second);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    engine::Destroy(placedAgain);
    Step();
    EXPECT_TRUE(scene->Skybox() == lobby);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

}  // namespace
