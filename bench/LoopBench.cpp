#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"

namespace {

// A component with a little per-frame work, so the frame cost is the loop's.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
    void LateUpdate() override { benchmark::DoNotOptimize(angle); }
};

// One frame of the loop with 1,000 active components: 100 roots with 9
// children each, one Spinner per object.
void BM_LoopFrame1000Components(benchmark::State& state) {
    engine::World world;
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& manual = *clock;
    world.SetClockSource(std::move(clock));
    engine::Loop loop(world);
    for (int r = 0; r < 100; ++r) {
        engine::GameObject* root = engine::GameObject::Create("Root");
        root->AddComponent<Spinner>();
        for (int c = 0; c < 9; ++c) {
            engine::GameObject::Create("Child", &root->Transform())->AddComponent<Spinner>();
        }
    }
    const engine::Duration dt(16'666'667);
    manual.Advance(dt);
    loop.Step(dt);  // runs the Start hooks
    for (auto _ : state) {
        manual.Advance(dt);
        loop.Step(dt);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoopFrame1000Components);

}  // namespace
