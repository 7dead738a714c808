#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Allocations.h"
#include "Baseline.h"
#include "UiBench.h"
#include "app/types/RegisterAppTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/Paths.h"
#include "gondel/lobby/pregame/PreGameBoosterModel.h"
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"
#include "gondel/lobby/pregame/PreGameBoosterView.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"

// The pre-game popup's shipped booster panel drawn offscreen at 1920 x
// 1080: a frame with its three boosters counting down (time-limited) against
// the same frame with none counting (locked), in the same run.
namespace {

constexpr engine::Duration kFrame(16'666'667);

struct PanelScreen : bench::BenchWorld {
    engine::ManualClock* clock = nullptr;
    PreGameBoosterPanelView* panel = nullptr;

    explicit PanelScreen(bool counting) {
        static const bool loaded = [] {
            RegisterAppTypes();
            engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
            engine::Assets::ReadCatalog();
            return true;
        }();
        (void)loaded;
        auto manual = std::make_unique<engine::ManualClock>();
        clock = manual.get();
        world.SetClockSource(std::move(manual));
        // An environment, as after start-up: the boosters read the in-app
        // messages' model for their offers.
        QuarloConfig config;
        config.envs.envsList = {ServerEnvironment(
            "Prod", {ServerDetails("IMS", "http://127.0.0.1:9")}, false, true, "cloud-prod")};
        QuarloConfigManager::Store(config);
        if (!renderer)
            return;
        engine::GameObject& canvas = bench::MakeCanvas();
        engine::GameObject* object =
            engine::Instantiate("PreGameBoosterPanel", &canvas.Transform());
        panel = object != nullptr ? object->GetComponent<PreGameBoosterPanelView>() : nullptr;
        if (panel == nullptr)
            return;
        int type = 1;
        for (const auto& slot : panel->boostersHolder) {
            // A day to count down: the benchmark never reaches its end.
            auto booster = std::make_shared<PreGameBoosterModel>(
                static_cast<BoostersTypes>(type++), 1, 1, "", "LK", 86'400, counting ? "A" : "L",
                counting ? "T" : "R", false);
            booster->UpdateBoosterState();
            slot->InitBooster(booster);
        }
        Step();
    }
    void Step() {
        clock->Advance(kFrame);
        loop.Step(kFrame);
    }
};

// "x_no_countdown_frame": a frame of three counting boosters over one with
// none (their text changes once a second, so the frame is redrawn then;
// against the 16.7 ms frame goal read the time itself); "allocs_per_frame"
// over the whole run; "allocs_per_unchanged_frame" over 50 frames within
// one second, where no text changes, against "allocs_per_still_frame" of
// the screen without countdowns: both must read 0.
void BM_PreGameBoostersCountingFrame(benchmark::State& state) {
    double still = 0;
    double stillAllocations = 0;
    {
        PanelScreen none(false);
        if (none.panel == nullptr) {
            state.SkipWithError("no offscreen renderer or no booster panel");
            return;
        }
        still = bench::MeanNanoseconds([&] { none.Step(); });
        const int64_t before = bench::Allocations();
        for (int i = 0; i < 50; ++i)
            none.Step();
        stillAllocations = static_cast<double>(bench::Allocations() - before) / 50.0;
    }
    PanelScreen counting(true);
    if (counting.panel == nullptr) {
        state.SkipWithError("no booster panel");
        return;
    }
    // The first frame after the start has shown the whole second below the
    // duration; the next 50 stay within it.
    for (int i = 0; i < 4; ++i)
        counting.Step();
    const int64_t before = bench::Allocations();
    for (int i = 0; i < 50; ++i)
        counting.Step();
    state.counters["allocs_per_unchanged_frame"] =
        static_cast<double>(bench::Allocations() - before) / 50.0;
    state.counters["allocs_per_still_frame"] = stillAllocations;
    {
        bench::Ratio ratio(state, "x_no_countdown_frame", still);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            counting.Step();
    }
}
BENCHMARK(BM_PreGameBoostersCountingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
