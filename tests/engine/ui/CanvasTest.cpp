/*
 * Checks how canvases map UI units to screen pixels and world points, how cameras convert between
 * screen, viewport and world space, and which image a raycast hits when several overlap. The tests
 * build their own objects on the fixture, and the expected numbers rest on a 1920 x 1080 screen
 * unless a test resizes it. Some tests call UpdateRect or read values straight after a setter,
 * while others call Step first, so the point at which a change becomes visible is part of what
 * they check. World corner 0 is the lower left and corner 2 the upper right throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRaycaster.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using engine::Camera;
using engine::Canvas;
using engine::CanvasScaler;
using engine::GameObject;
using engine::RectTransformUtility;
using engine::RenderMode;
using engine::Vector2;
using engine::Vector3;

namespace {

// The EXPECT macros do not stop the test, so one failing call reports every component that is off.
// Callers pass a wider tolerance where rounding errors are magnified, as in pixel results.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

using CanvasTest = EngineFixture;

TEST_F(CanvasTest, OverlayWorldCoordinatesAreScreenPixels) {
    for (float factor : {1.0f, 2.0f, 0.75f}) {
        SCOPED_TRACE(factor);
        UiRoot ui = MakeUi();
        ui.canvasObject->AddComponent<CanvasScaler>().SetScaleFactor(factor);
        // Applies the new factor to the rectangle directly, so the checks below need no frame
        // step.
        ui.canvas->UpdateRect();
        EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), factor);
        // The rectangle is measured in canvas units, so it shrinks as the factor grows: factor 2
        // gives 960 x 540 and factor 0.75 gives 2560 x 1440. The world corners below still span
        // the full 1920 x 1080 pixels.
        EXPECT_FLOAT_EQ(ui.rect->Rect().width, 1920 / factor);
        EXPECT_FLOAT_EQ(ui.rect->Rect().height, 1080 / factor);
        const auto corners = ui.rect->GetWorldCorners();
        ExpectNear(corners[0], {0, 0, 0});
        ExpectNear(corners[2], {1920, 1080, 0});
        // A child 100 x 50 canvas units from the canvas's bottom left.
        engine::RectTransform& child = MakeRect(*ui.rect, "Child", {10, 20, 100, 50});
        const auto c = child.GetWorldCorners();
        // At factor 2 the child's corners land on pixels (20, 40) and (220, 140).
        ExpectNear(c[0], {10 * factor, 20 * factor, 0});
        ExpectNear(c[2], {110 * factor, 70 * factor, 0});
    }
}

TEST_F(CanvasTest, OverlayFollowsScreenResizeInTheLayoutPhase) {
    UiRoot ui = MakeUi();
    engine::Screen::SetSize(800, 600);
    // No UpdateRect call here: the frame step alone has to bring the canvas to the new screen
    // size.
    Step();
    ExpectNear(ui.rect->GetWorldCorners()[2], {800, 600, 0});
}

TEST_F(CanvasTest, ScalerFormulaAtMatchWidthAndHeight) {
    struct Case {
        int width, height;
        Vector2 reference;
        float match;
        float expected;
    };
    // Match 0 uses the width ratio and match 1 the height ratio: 1920 / 800 = 2.4 and 1080 / 600 =
    // 1.8. Match 0.5 expects their geometric mean, about 2.078; the plain average of 2.1 would
    // fail the 1e-4 tolerance.
    const Case cases[] = {
        {1920, 1080, {800, 600}, 0, 2.4f},
        {1920, 1080, {800, 600}, 1, 1.8f},
        {1920, 1080, {800, 600}, 0.5f, std::sqrt(2.4f * 1.8f)},
        {1080, 1920, {1080, 1920}, 0, 1},
        {1080, 2340, {1080, 1920}, 0, 1},
        {1080, 2340, {1080, 1920}, 1, 2340.0f / 1920},
        {750, 1334, {1080, 1920}, 1, 1334.0f / 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine::Screen::SetSize(c.width, c.height);
        UiRoot ui = MakeUi();
        auto& scaler = ui.canvasObject->AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(c.reference);
        scaler.SetMatchWidthOrHeight(c.match);
        // Read before UpdateRect, so the factor must already reflect the scaler's settings at this
        // point.
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.expected, 1e-4f);
        ui.canvas->UpdateRect();
        // Whatever the factor, the canvas still has to end exactly at the screen's corner, because
        // the division into canvas units and the scaling back cancel out.
        ExpectNear(ui.rect->GetWorldCorners()[2],
                   {static_cast<float>(c.width), static_cast<float>(c.height), 0}, 1e-2f);
    }
}

// The size is half the visible height in world units, so size 5 shows 10 units from bottom to top.
// The depth ranks cameras against each other and does not move them.
Camera& MakeCamera(Vector3 position, float size, float depth = 0) {
    GameObject* object = GameObject::Create("Camera");
    object->Transform().SetPosition(position);
    Camera& camera = object->AddComponent<Camera>();
    camera.SetOrthographicSize(size);
    camera.SetDepth(depth);
    return camera;
}

TEST_F(CanvasTest, CameraConversionsRoundTrip) {
    Camera& camera = MakeCamera({10, 20, -10}, 5);
    // The z of a screen point is the distance along the view axis, not a world z: from a camera at
    // z = -10, world z = 0 gives 10.
    ExpectNear(camera.WorldToScreenPoint({10, 20, 0}), {960, 540, 10});
    // Half height 5 units = 540 px; the width follows the aspect.
    ExpectNear(camera.WorldToScreenPoint({10, 25, 0}), {960, 1080, 10});
    // The left edge lies 5 * 16 / 9, about 8.89 units, from the centre. The point sits at z = 5,
    // which changes the reported depth to 15 but not x and y, since an orthographic view does not
    // shrink with distance.
    ExpectNear(camera.WorldToScreenPoint({10 - 5 * 16.0f / 9, 15, 5}), {0, 0, 15});
    ExpectNear(camera.WorldToViewportPoint({10, 20, 0}), {0.5f, 0.5f, 10});
    ExpectNear(camera.ScreenToViewportPoint({480, 270, 3}), {0.25f, 0.25f, 3});

    // Some points lie far outside the view, such as x = 100 against a right edge near 18.9, so the
    // conversions must not clamp to the screen.
    const Vector3 points[] = {{0, 0, 0}, {3.5f, -2, 7}, {100, 50, 1}, {-8, 22, 0.5f}};
    for (int turn = 0; turn < 2; ++turn) {
        if (turn == 1)
            camera.Transform().SetEulerAngles({0, 0, 30});
        for (const Vector3& p : points) {
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p, 1e-3f);
            const Vector3 screen{123, 456, 9};
            // The looser tolerance fits the scale: one world unit covers 540 / 5 = 108 pixels, so
            // a small world error grows about a hundredfold on screen.
            ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, 1e-2f);
        }
    }
}

TEST_F(CanvasTest, PerspectiveConversionsShrinkWithDistanceAndRoundTrip) {
    // Size 5 has no effect on the perspective checks; it counts again once the camera is switched
    // back to orthographic at the end.
    Camera& camera = MakeCamera({0, 0, -10}, 5);
    camera.SetOrthographic(false);
    camera.SetFieldOfView(90);  // the view is as high as twice its distance
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // With a 90 degree field of view the half height equals the distance. A point 10 units up at
    // distance 20 therefore sits halfway from the centre to the top: 540 + 540 * 10 / 20 = 810.
    const Case cases[] = {
        {{0, 0, 0}, {960, 540, 10}},
        {{0, 10, 0}, {960, 1080, 10}},  // the top edge at distance 10
        {{0, 10, 10}, {960, 810, 20}},  // half as far up the screen at twice the distance
        {{-10 * 16.0f / 9, -10, 0}, {0, 0, 10}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
    for (int turn = 0; turn < 2; ++turn) {
        if (turn == 1)
            camera.Transform().SetEulerAngles({10, 20, 30});
        const Vector3 screen{123, 456, 9};
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, 1e-2f);
        // The ray through a screen point passes every depth's world point.
        const engine::Ray ray = camera.ScreenPointToRay({123, 456});
        ExpectNear(ray.origin, camera.Transform().Position(), 1e-4f);
        const Vector3 far = camera.ScreenToWorldPoint({123, 456, 40});
        // Depth 40 is measured along the view axis, while GetPoint walks along the slanted ray,
        // which is longer off centre. The true distance is therefore passed in, and the check
        // holds only if the ray's direction has unit length.
        const Vector3 along = ray.GetPoint((far - ray.origin).Magnitude());
        ExpectNear(along, far, 1e-2f);
    }

    // Orthographic rays run along the view axis from the camera's plane.
    camera.Transform().SetEulerAngles({0, 0, 0});
    camera.SetOrthographic(true);
    const engine::Ray straight = camera.ScreenPointToRay({960, 1080});
    ExpectNear(straight.direction, {0, 0, 1}, 1e-5f);
    // The top middle pixel is 5 units above the camera, so the ray starts there rather than at the
    // camera's position as in perspective.
    ExpectNear(straight.origin, {0, 5, -10}, 1e-4f);
}

TEST_F(CanvasTest, MainCameraPrefersTheMarkedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera({0, 0, -10}, 5);
    Camera& marked = MakeCamera({0, 0, -10}, 5);
    // With no camera marked and equal depths, the first one created is expected. Disabling the
    // marked camera later has to bring this fallback back.
    EXPECT_EQ(Camera::Main(), &first);
    marked.SetMainCamera(true);
    EXPECT_EQ(Camera::Main(), &marked);
    marked.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(CanvasTest, CameraCanvasCoversTheCameraView) {
    Camera& camera = MakeCamera({0, 0, -10}, 5);
    UiRoot ui = MakeUi();
    ui.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    ui.canvas->SetWorldCamera(&camera);
    ui.canvas->SetPlaneDistance(50);
    EXPECT_EQ(ui.canvas->EventCamera(), &camera);
    // The canvas is placed by its setters alone, with no step in between. Its corners must fall on
    // the screen's corners at the plane distance of 50.
    const auto corners = ui.rect->GetWorldCorners();
    ExpectNear(camera.WorldToScreenPoint(corners[0]), {0, 0, 50});
    ExpectNear(camera.WorldToScreenPoint(corners[2]), {1920, 1080, 50});
    engine::RectTransform& child = MakeRect(*ui.rect, "Child", {100, 200, 300, 400});
    ExpectNear(camera.WorldToScreenPoint(child.GetWorldCorners()[0]), {100, 200, 50});
    const Vector2 topRight =
        RectTransformUtility::WorldToScreenPoint(&camera, child.GetWorldCorners()[2]);
    EXPECT_NEAR(topRight.x, 400, 1e-3f);
    EXPECT_NEAR(topRight.y, 600, 1e-3f);
}

TEST_F(CanvasTest, ScreenPointToLocalPointInRectangle) {
    UiRoot ui = MakeUi();
    engine::RectTransform& rect = MakeRect(*ui.rect, "Box", {100, 100, 200, 100});
    rect.SetPivot({0.5f, 0.5f});
    // The anchored position places the pivot, so it is set again after the pivot moves to the
    // middle: 100 + 200 / 2 = 200 and 100 + 100 / 2 = 150.
    rect.SetAnchoredPosition({200, 150});  // centre stays at (200, 150)
    struct Case {
        Vector2 screen;
        Vector2 local;
        bool inside;
    };
    // Local points are measured from the pivot. The lower left corner counts as inside, but x =
    // 300 on the right edge does not. A point outside still converts, as (50, 400) does to (-150,
    // 250).
    const Case cases[] = {
        {{200, 150}, {0, 0}, true},      {{100, 100}, {-100, -50}, true},
        {{299, 199}, {99, 49}, true},    {{300, 150}, {100, 0}, false},
        {{50, 400}, {-150, 250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
        const auto local =
            RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, c.screen, nullptr);
        ASSERT_TRUE(local.has_value());
        EXPECT_NEAR(local->x, c.local.x, 1e-3f);
        EXPECT_NEAR(local->y, c.local.y, 1e-3f);
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, c.screen, nullptr),
                  c.inside);
    }

    // The same through a camera canvas.
    Camera& camera = MakeCamera({0, 0, -10}, 5);
    UiRoot world = MakeUi();
    world.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world.canvas->SetWorldCamera(&camera);
    engine::RectTransform& box = MakeRect(*world.rect, "Box", {100, 100, 200, 100});
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {150, 120}, &camera);
    ASSERT_TRUE(local.has_value());
    // This box keeps the pivot MakeRect gave it, at the lower left corner, so the local point is
    // 150 - 100 = 50 and 120 - 100 = 20.
    EXPECT_NEAR(local->x, 50, 1e-2f);
    EXPECT_NEAR(local->y, 20, 1e-2f);
}

// The order is held to the signed 16-bit range and must stop at its ends; wrapping would turn
// 40000 into -25536.
TEST_F(CanvasTest, SortingOrderIsClamped) {
    UiRoot ui = MakeUi();
    ui.canvas->SetSortingOrder(40000);
    EXPECT_EQ(ui.canvas->SortingOrder(), 32767);
    ui.canvas->SetSortingOrder(-40000);
    EXPECT_EQ(ui.canvas->SortingOrder(), -32768);
}

TEST_F(CanvasTest, HitOrderAcrossCanvases) {
    // Every case puts a full-screen image on each canvas and asks which is hit.
    struct CanvasSpec {
        RenderMode mode;
        int sortingOrder;
        // Used only for camera canvases; overlay specs leave it at 0.
        float cameraDepth;
    };
    struct Case {
        const char* name;
        std::vector<CanvasSpec> canvases;
        // Index into canvases, which is also the creation order that settles ties.
        int expectedWinner;
    };
    const Case cases[] = {
        {"higher overlay order",
         {{RenderMode::ScreenSpaceOverlay, 0, 0}, {RenderMode::ScreenSpaceOverlay, 5, 0}},
         1},
        {"overlay above camera",
         {{RenderMode::ScreenSpaceOverlay, -10, 0}, {RenderMode::ScreenSpaceCamera, 100, 0}},
         0},
        {"camera depth before order",
         {{RenderMode::ScreenSpaceCamera, 100, 0}, {RenderMode::ScreenSpaceCamera, 0, 1}},
         1},
        {"same depth: order",
         {{RenderMode::ScreenSpaceCamera, 3, 1}, {RenderMode::ScreenSpaceCamera, 2, 1}},
         0},
        {"tie: later canvas",
         {{RenderMode::ScreenSpaceOverlay, 0, 0}, {RenderMode::ScreenSpaceOverlay, 0, 0}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> images;
        std::vector<GameObject*> owned;
        for (const CanvasSpec& spec : c.canvases) {
            UiRoot ui = MakeUi();
            owned.push_back(ui.canvasObject);
            // MakeUi supplies an event system along with the canvas, so both have to be destroyed
            // after the case.
            owned.push_back(&ui.eventSystem->GameObject());
            ui.canvas->SetSortingOrder(spec.sortingOrder);
            if (spec.mode == RenderMode::ScreenSpaceCamera) {
                Camera& camera = MakeCamera({0, 0, -10}, 5, spec.cameraDepth);
                owned.push_back(&camera.GameObject());
                ui.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
                ui.canvas->SetWorldCamera(&camera);
            }
            images.push_back(&MakeImage(*ui.rect, "Image", {0, 0, 1920, 1080}).GameObject());
        }
        EXPECT_EQ(engine::UiRaycaster::Raycast({500, 500}),
                  images[static_cast<std::size_t>(c.expectedWinner)]);
        for (GameObject* o : owned)
            engine::Destroy(o);
        // Lets the destruction go through before the next case. A leftover full-screen image could
        // otherwise win the next raycast.
        Step();
    }
}

TEST_F(CanvasTest, HitOrderWithinACanvas) {
    UiRoot ui = MakeUi();
    engine::Image& parent = MakeImage(*ui.rect, "Parent", {0, 0, 500, 500});
    engine::Image& child = MakeImage(*parent.RectTransform(), "Child", {0, 0, 100, 100});
    engine::Image& later = MakeImage(*ui.rect, "Later", {50, 50, 100, 100});
    // Child lies over Parent at (20, 20), and an object is hit before its parent. At (60, 60) all
    // three overlap, and the later sibling beats Parent together with its child.
    EXPECT_EQ(engine::UiRaycaster::Raycast({20, 20}), &child.GameObject());
    EXPECT_EQ(engine::UiRaycaster::Raycast({60, 60}), &later.GameObject());
    EXPECT_EQ(engine::UiRaycaster::Raycast({300, 300}), &parent.GameObject());
    // Moves Later beneath Parent's whole subtree, so the same point now reaches Child.
    later.RectTransform()->SetAsFirstSibling();
    EXPECT_EQ(engine::UiRaycaster::Raycast({60, 60}), &child.GameObject());

    // A nested canvas that overrides sorting draws in its own order.
    GameObject* nested = &MakeRect(*ui.rect, "Nested", {0, 0, 1920, 1080}).GameObject();
    auto& nestedCanvas = nested->AddComponent<Canvas>();
    engine::Image& nestedImage = MakeImage(nested->Transform(), "Top", {0, 0, 100, 100});
    // As first sibling the nested canvas is drawn below the rest, so it can win only through its
    // own sorting, which is switched on two lines further down.
    nested->Transform().SetAsFirstSibling();
    EXPECT_EQ(engine::UiRaycaster::Raycast({20, 20}), &child.GameObject());
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(1);
    EXPECT_EQ(engine::UiRaycaster::Raycast({20, 20}), &nestedImage.GameObject());
    // Deactivating Parent takes Child out with it, while disabling Later removes just its image.
    // That leaves Top as the one hit at (60, 60).
    parent.GameObject().SetActive(false);
    later.SetEnabled(false);
    EXPECT_EQ(engine::UiRaycaster::RaycastAll({60, 60}).size(), 1u);
}

}  // namespace
