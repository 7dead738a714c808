#include <benchmark/benchmark.h>

#include <malloc.h>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Allocations.h"
#include "Baseline.h"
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

// A component with no per-frame hooks, like most of a real scene.
class Idle : public engine::Component {};

// A world of `objects` objects (roots with 9 children each, one component
// per object), every tenth carrying a Spinner and the rest an Idle, stepped
// once so that Start has run.
class SparseScene {
public:
    explicit SparseScene(int objects) {
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_world.SetClockSource(std::move(clock));
        int made = 0;
        while (made < objects) {
            engine::GameObject* root = engine::GameObject::Create("Root");
            AddOne(*root, made++);
            for (int c = 0; c < 9 && made < objects; ++c)
                AddOne(*engine::GameObject::Create("Child", &root->Transform()), made++);
        }
        Frame();
        Frame();  // the second frame drops the components found to have no hooks
    }

    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

private:
    static constexpr engine::Duration kDt{16'666'667};

    static void AddOne(engine::GameObject& go, int index) {
        if (index % 10 == 0) {
            go.AddComponent<Spinner>();
        } else {
            go.AddComponent<Idle>();
        }
    }

    engine::World m_world;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
};

// One steady frame over range(0) objects of which 10% have Update and
// LateUpdate hooks. Reports ns per object, heap frees and bytes grown per
// frame (both zero: no allocations), and
// "x_per_object_vs_1000": the cost per object over that of a 1,000-object
// scene measured in the same run.
void BM_LoopFrameSparseHooks(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    double baselinePerObject = 0;
    {
        SparseScene small(1000);
        baselinePerObject = bench::MeanNanoseconds([&] { small.Frame(); }) / 1000.0;
    }
    SparseScene scene(objects);
    // Over a steady loop an allocation is either freed or still held, so no
    // frees and no growth of the bytes in use mean no allocations.
    const int64_t freesBefore = bench::Frees();
    const std::size_t bytesBefore = mallinfo2().uordblks;
    {
        bench::Ratio ratio(state, "x_per_object_vs_1000", baselinePerObject * objects);
        for (auto _ : state)
            scene.Frame();
    }
    const int64_t frees = bench::Frees() - freesBefore;
    const std::size_t bytesAfter = mallinfo2().uordblks;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["frees_per_frame"] = static_cast<double>(frees) / frames;
    state.counters["bytes_grown_per_frame"] =
        (static_cast<double>(bytesAfter) - static_cast<double>(bytesBefore)) / frames;
    state.counters["ns_per_object"] = benchmark::Counter(
        frames * objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_LoopFrameSparseHooks)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
