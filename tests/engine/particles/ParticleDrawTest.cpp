// Particles drawn by the SDL renderer into the snapshot.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using namespace engine;

namespace {

class ParticleDrawTest : public EngineFixture {};

using Pixel = FrameImage::Pixel;

// One still square particle of `size` units at its object's place.
ParticleSystem& StillSquare(GameObject& object, float size) {
    auto& s = object.AddComponent<ParticleSystem>();
    s.SetPlayOnAwake(false);
    s.SetEmissionRate(0);
    // With a rate of zero, this burst at time 0 is the only thing that emits.
    s.SetBursts({{0, 1}});
    // Zero speed and ranges whose two ends are equal leave nothing to chance, so a test can name
    // exact pixels.
    s.SetStartSpeed({0, 0});
    s.SetStartSize({size, size});
    s.SetStartLifetime({10, 10});
    s.SetStartColor({{0, 1, 0, 1}, {0, 1, 0, 1}});
    s.Play();
    return s;
}

TEST_F(ParticleDrawTest, ParticlesDrawInTheirCanvasOrderThroughItsCameraUnderItsMasks) {
    SdlRenderer* renderer = UseOffscreenRenderer(200, 120);
    ASSERT_NE(renderer, nullptr);
    // Far from the screen's own coordinates, two world units to a pixel.
    GameObject* cameraObject = GameObject::Create("TableCamera");
    cameraObject->Transform().SetPosition({1000, 0, -10});
    Camera& camera = cameraObject->AddComponent<Camera>();
    camera.SetOrthographicSize(30);
    // Both canvases share this camera, so the particles match the pixels below only if they go
    // through the same mapping as the images.
    const auto cameraCanvas = [&](int order) {
        UiRoot ui = MakeUi(order);
        ui.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        ui.canvas->SetWorldCamera(&camera);
        return ui;
    };
    UiRoot table = cameraCanvas(0);
    // Covers 40..80 on both axes, so wherever the square is absent or cut in that area the frame
    // shows red.
    MakeImage(*table.rect, "Under", {40, 40, 40, 40}).SetColor({1, 0, 0, 1});
    // The mask spans 40..65 in x. Its child sits at 20, 20 inside it, which puts the square's
    // centre at 60, 60.
    RectTransform& mask = MakeRect(*table.rect, "Mask", {40, 40, 25, 40});
    mask.GameObject().AddComponent<RectMask2D>();
    // The square covers 50..70 on both axes, cut at the mask's right edge.
    StillSquare(MakeRect(mask, "Sparks", {20, 20, 0, 0}).GameObject(), 20);
    // Made after the mask, so it draws over the square, at 55..63 on both axes.
    MakeImage(*table.rect, "Over", {55, 55, 8, 8}).SetColor({0, 0, 1, 1});
    UiRoot above = cameraCanvas(1);
    // Covers x 50..54 and y 64..68, a part of the square that Over does not reach, so white there
    // can only come from the canvas order.
    MakeImage(*above.rect, "Later", {50, 64, 4, 4}).SetColor({1, 1, 1, 1});

    Step();
    const auto frame = renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(52, 52), (Pixel{0, 255, 0, 255})) << "over what its canvas drew before";
    EXPECT_EQ(frame->At(62, 68), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(frame->At(58, 58), (Pixel{0, 0, 255, 255})) << "under a later sibling";
    EXPECT_EQ(frame->At(51, 65), (Pixel{255, 255, 255, 255})) << "under a later canvas";
    // x = 68 is inside the square's 50..70 but past the mask's edge at 65.
    EXPECT_EQ(frame->At(68, 52), (Pixel{255, 0, 0, 255})) << "cut by its mask";
    EXPECT_EQ(frame->At(45, 45), (Pixel{255, 0, 0, 255})) << "no larger than its size";
}

TEST_F(ParticleDrawTest, TheSnapshotShowsTheParticlesAndIdleFramesFollowTheirEnd) {
    SdlRenderer* renderer = UseOffscreenRenderer(200, 120);
    ASSERT_NE(renderer, nullptr);
    GameObject* go = GameObject::Create("Sparks");
    go->Transform().SetPosition({100, 60, 0});
    auto& s = go->AddComponent<ParticleSystem>();
    s.SetPlayOnAwake(false);
    s.SetLoop(false);
    s.SetDuration(1);
    s.SetEmissionRate(0);
    s.SetBursts({{0, 1}});
    // The speed is fixed but the direction is not, so the test later asks the system where the
    // particle went.
    s.SetStartSpeed({40, 40});
    s.SetStartSize({10, 10});
    s.SetStartLifetime({0.5f, 0.5f});
    s.SetStartColor({{0, 1, 0, 1}, {0, 1, 0, 1}});
    s.Play();
    Step(Milliseconds(250));  // emitted at the centre
    auto frame = renderer->Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->At(100, 60).g, 255);
    EXPECT_EQ(frame->At(100, 60).r, 0);
    // A 10 unit square centred at x = 100 ends at 105, well short of 120.
    EXPECT_EQ(frame->At(120, 60).g, 0);
    Step(Milliseconds(250));  // 10 units out, in some direction
    frame = renderer->Capture();
    ASSERT_TRUE(frame);
    ASSERT_EQ(s.ParticleCount(), 1);
    // Particle positions are relative to the emitter here, so they need its transform before they
    // can serve as pixel coordinates.
    const Vector3 p = go->Transform().TransformPoint(s.Particles()[0].position);
    EXPECT_EQ(frame->At(static_cast<int>(p.x), static_cast<int>(p.y)).g, 255);

    // Once the last particle is gone the frames are idle again.
    StepFrames(2, Milliseconds(250));
    // Four steps of 250 ms make up the 1 s duration, and the particle's 0.5 s life ended before
    // that.
    EXPECT_FALSE(s.IsAlive());
    // Read only after the steps in which the particle vanished, so the redraw that removes it is
    // not counted as an idle frame.
    const int64_t drawn = renderer->FrameCount();
    StepFrames(5);
    EXPECT_EQ(renderer->FrameCount(), drawn);
}

}  // namespace
