#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Allocations.h"
#include "Baseline.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/services/TimerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr engine::Duration kDt{16'666'667};

// A world with the table scene's services object, stepped once so that the
// services have started.
class Table {
public:
    Table() {
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_world.SetClockSource(std::move(clock));
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->SetActive(false);
        tasks = &services->AddComponent<TaskService>();
        timers = &services->AddComponent<TimerService>();
        auto& provider = services->AddComponent<ServiceProvider>();
        provider.TaskService = engine::Ref<TaskService>(tasks);
        provider.TimerService = engine::Ref<TimerService>(timers);
        services->SetActive(true);
        Frame();
    }
    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

    TaskService* tasks = nullptr;
    TimerService* timers = nullptr;

private:
    engine::World m_world;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
};

constexpr int kWaits = 10'000;

engine::Task<void> AwaitDirectly(engine::Task<void> task, int* done) {
    co_await task;
    ++*done;
}

engine::Task<void> AwaitThroughTheRegistry(engine::Task<void> task, int* done) {
    co_await TaskUtils::DoTask(std::move(task), "bench wait", TaskType::Core);
    ++*done;
}

// 10,000 pending waits started, then their tasks completed, with the waiter
// given: awaiting directly, or through DoTask.
template <typename Waiter>
void RunWaits(Waiter waiter) {
    std::vector<engine::TaskCompletionSource<void>> sources(kWaits);
    std::vector<engine::Task<void>> waits;
    waits.reserve(kWaits);
    int done = 0;
    for (auto& source : sources)
        waits.push_back(waiter(source.Task(), &done));
    for (auto& source : sources)
        source.TrySetResult();
    benchmark::DoNotOptimize(done);
}

// Registering and completing 10,000 waits through DoTask. The counter
// "x_direct_await" is the time over awaiting the same tasks directly, the
// limit of any registry.
void BM_DoTask10000Waits(benchmark::State& state) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
    Table table;
    const double direct = bench::MeanNanoseconds([] { RunWaits(AwaitDirectly); });
    {
        bench::Ratio ratio(state, "x_direct_await", direct);
        for (auto _ : state)
            RunWaits(AwaitThroughTheRegistry);
    }
    state.SetItemsProcessed(state.iterations() * kWaits);
}
BENCHMARK(BM_DoTask10000Waits)->Unit(benchmark::kMillisecond);

// One frame's walk over 200 started timers that are all counting down, each
// with an interval callback. "allocs_per_frame" is 0: the walk allocates
// nothing, and neither does the rest of the frame.
void BM_TimerWalk200Timers(benchmark::State& state) {
    Table table;
    float sink = 0;
    for (int i = 0; i < 200; ++i) {
        const int32_t id = table.timers->RequestTimer(
            1'000'000, "Bench", [&sink](float fraction) { sink += fraction; }, [] {});
        table.timers->StartTimer(id);
    }
    table.Frame();
    {
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            table.Frame();
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TimerWalk200Timers);

}  // namespace
