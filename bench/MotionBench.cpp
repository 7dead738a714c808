#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Allocations.h"
#include "Baseline.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

// The later motion features in one frame: animators whose clips drive
// tracks, and particle systems, against the same frame without them.
namespace {

constexpr engine::Duration kDt{16'666'667};

// A looping clip that moves and scales a child and fades nothing else.
constexpr const char* kController = R"({
  "format": "gondel-animator/1",
  "clips": [ { "name": "Bob", "length": 1, "loop": true,
               "tracks": [ { "path": "Face", "property": "localPosition",
                             "keys": [[0, [0, 0, 0]], [0.5, [0, 10, 0]], [1, [0, 0, 0]]] },
                           { "path": "Face", "property": "localScale",
                             "keys": [[0, [1, 1, 1]], [0.5, [1.1, 1.1, 1]], [1, [1, 1, 1]]] } ] } ],
  "layers": [ { "name": "Base", "default": "Bob", "states": [ { "name": "Bob", "clip": "Bob" } ] } ] })";

// 1,000 objects with a child each; with motion, each carries an animator
// playing the clip above, and 50 more objects carry a particle system kept
// at 200 particles.
class MotionScene {
public:
    explicit MotionScene(bool withMotion) {
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_world.SetClockSource(std::move(clock));
        auto controller = engine::AnimatorControllerParser::Parse(kController, "bench.anim.json");
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* card = engine::GameObject::Create("Card");
            engine::GameObject::Create("Face", &card->Transform());
            if (withMotion)
                card->AddComponent<engine::Animator>().SetController(controller);
        }
        for (int i = 0; withMotion && i < 50; ++i) {
            auto& sparks =
                engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
            sparks.SetMaxParticles(200);
            sparks.SetEmissionRate(400);
            sparks.SetStartLifetime({1, 1});
            sparks.SetStartSpeed({20, 60});
            sparks.SetGravity({0, -30, 0});
        }
        // Long enough for every system to be full.
        for (int i = 0; i < 120; ++i)
            Frame();
    }

    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

private:
    engine::World m_world;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
};

// One headless frame (every phase, the animate phase holding the motion)
// with 1,000 animators with tracks and 50 particle systems of 200
// particles. Reports "x_frame_without_them" (this frame over the same
// frame without the motion, measured in the same run),
// "percent_of_frame_budget" (its share of 16.7 ms) and the allocations per
// frame (none in a steady frame).
void BM_MotionFrame1000AnimatorsAnd50ParticleSystems(benchmark::State& state) {
    double without = 0;
    {
        MotionScene plain(false);
        without = bench::MeanNanoseconds([&] { plain.Frame(); });
    }
    MotionScene scene(true);
    const auto start = bench::Clock::now();
    {
        bench::Ratio ratio(state, "x_frame_without_them", without);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            scene.Frame();
    }
    const double ns = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(bench::Clock::now() - start).count());
    if (state.iterations() > 0)
        state.counters["percent_of_frame_budget"] =
            100.0 * ns / static_cast<double>(state.iterations()) / 16'666'667.0;
}
BENCHMARK(BM_MotionFrame1000AnimatorsAnd50ParticleSystems)->Unit(benchmark::kMicrosecond);

}  // namespace
