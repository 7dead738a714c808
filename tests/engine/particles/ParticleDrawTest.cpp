// Particles drawn by the SDL renderer into the snapshot.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using namespace engine;

namespace {

class ParticleDrawTest : public EngineFixture {};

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
    EXPECT_EQ(frame->At(120, 60).g, 0);
    Step(Milliseconds(250));  // 10 units out, in some direction
    frame = renderer->Capture();
    ASSERT_TRUE(frame);
    ASSERT_EQ(s.ParticleCount(), 1);
    const Vector3 p = go->Transform().TransformPoint(s.Particles()[0].position);
    EXPECT_EQ(frame->At(static_cast<int>(p.x), static_cast<int>(p.y)).g, 255);

    // Once the last particle is gone the frames are idle again.
    StepFrames(2, Milliseconds(250));
    EXPECT_FALSE(s.IsAlive());
    const int64_t drawn = renderer->FrameCount();
    StepFrames(5);
    EXPECT_EQ(renderer->FrameCount(), drawn);
}

}  // namespace
