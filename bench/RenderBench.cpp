#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Allocations.h"
#include "Baseline.h"
#include "UiBench.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

// Offscreen software rendering. Each benchmark reads against a baseline of
// the same run: clearing and presenting an empty frame, or the frame it is
// meant to be a fraction of.
namespace {

using bench::BenchWorld;
using bench::MakeCanvas;
using bench::Place;

// A match screen: 44 cards (an image with a rank text, a suit image and a
// score text: 176 graphics), 24 of them fading for the whole run.
struct MatchScene {
    std::vector<engine::RectTransform*> cards;

    MatchScene() {
        engine::GameObject& root = MakeCanvas();
        for (int i = 0; i < 44; ++i) {
            const float x = static_cast<float>((i % 11) * 170 + 20);
            const float y = static_cast<float>((i / 11) * 260 + 20);
            engine::RectTransform& card = Place(root.Transform(), {x, y, 150, 230});
            engine::Image& face = card.GameObject().AddComponent<engine::Image>();
            face.SetColor({0.95f, 0.93f, 0.88f, 1});
            engine::Text& rank =
                Place(card, {8, 180, 60, 44}).GameObject().AddComponent<engine::Text>();
            rank.SetText(std::to_string(i % 13 + 1));
            rank.SetFontSize(32);
            rank.SetColor({0.1f, 0.1f, 0.1f, 1});
            Place(card, {35, 50, 80, 80})
                .GameObject()
                .AddComponent<engine::Image>()
                .SetColor({0.8f, 0.1f, 0.1f, 1});
            engine::Text& score =
                Place(card, {8, 8, 134, 30}).GameObject().AddComponent<engine::Text>();
            score.SetText("<b>" + std::to_string(i * 5) + "</b> pts");
            score.SetFontSize(20);
            score.SetAutoSize(true);
            score.SetFontSizeMin(10);
            score.SetFontSizeMax(22);
            if (i < 24)
                engine::Tweens::Fade(score, 0.2f, engine::Seconds(3600));
            cards.push_back(&card);
        }
    }

    // Moves the first card a little (a dragged card).
    void MoveOne(int frame) {
        cards.front()->SetAnchoredPosition({20.0f + static_cast<float>(frame % 50), 20});
    }
};

// A frame where one card moves, on a target of range(0) x range(1): 32 x 18
// is nearly no rasterising (render preparation), 1920 x 1080 the frame as
// drawn (its damage, and every sixtieth frame whole).
void BM_MatchMovingFrame(benchmark::State& state) {
    BenchWorld bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    MatchScene scene;
    bench.loop.Step();
    const double clear = bench::MeanNanoseconds([&] { bench.renderer->ClearAndPresent(); });
    int frame = 0;
    bench::Ratio ratio(state, "x_clear_and_present", clear);
    bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
    for (auto _ : state) {
        scene.MoveOne(++frame);
        bench.renderer->Render(bench.world);
    }
}
BENCHMARK(BM_MatchMovingFrame)->Args({32, 18})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The same 1080p frame with one card moving, redrawing only its damage,
// against a whole redraw of that frame ("x_full_redraw"); every sixtieth
// frame is whole all the same.
void BM_MatchOneCardMovingDamaged(benchmark::State& state) {
    BenchWorld bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    MatchScene scene;
    bench.loop.Step();
    int frame = 0;
    const double whole = bench::MeanNanoseconds([&] {
        scene.MoveOne(++frame);
        bench.renderer->TargetLost();
        bench.renderer->Render(bench.world);
    });
    bench::Ratio ratio(state, "x_full_redraw", whole);
    bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
    for (auto _ : state) {
        scene.MoveOne(++frame);
        bench.renderer->Render(bench.world);
    }
}
BENCHMARK(BM_MatchOneCardMovingDamaged)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// A seat's turn timer: a per-frame hook like the match's countdowns.
class SeatTimer : public engine::Component {
public:
    float left = 30;

protected:
    void Update() override { left = left > 0 ? left - 1.0f / 60 : 30; }
};

// range(0) match scenes side by side (each 176 graphics, 24 tweens and two
// seat timers), one card moving, stepped through the whole frame loop
// (update, tweens, layout, render preparation) onto a 32 x 18 target, so
// that nearly nothing is rasterised. Reports "x_per_object_vs_scale_1", the
// cost per scene over that of one scene measured in the same run, and
// "percent_of_frame_budget", the frame's share of 16.7 ms.
void BM_MatchSceneAtScale(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    static constexpr engine::Duration kDt{16'666'667};
    // A world of `scenes` match scenes, stepped until steady.
    struct Steady {
        std::unique_ptr<BenchWorld> bench = std::make_unique<BenchWorld>(32, 18);
        engine::ManualClock* clock = nullptr;
        std::vector<std::unique_ptr<MatchScene>> scenes;
        int frame = 0;

        explicit Steady(int count) {
            auto manual = std::make_unique<engine::ManualClock>();
            clock = manual.get();
            bench->world.SetClockSource(std::move(manual));
            for (int i = 0; i < count; ++i) {
                scenes.push_back(std::make_unique<MatchScene>());
                for (engine::RectTransform* card :
                     {scenes.back()->cards[0], scenes.back()->cards[43]})
                    card->GameObject().AddComponent<SeatTimer>();
            }
            Step();
            Step();  // Start hooks ran; components without hooks dropped
        }
        // Each frame is prepared whole (not only its damage), so that the
        // scales compare the same work.
        void Step() {
            scenes.front()->MoveOne(++frame);
            clock->Advance(kDt);
            bench->renderer->TargetLost();
            bench->loop.Step(kDt);
        }
    };
    double perScene = 0;
    {
        Steady one(1);
        if (!one.bench->renderer) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        perScene = bench::MeanNanoseconds([&] { one.Step(); });
    }
    Steady world(scale);
    const auto start = bench::Clock::now();
    {
        bench::Ratio ratio(state, "x_per_object_vs_scale_1", perScene * scale);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            world.Step();
    }
    const double ns = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(bench::Clock::now() - start).count());
    if (state.iterations() > 0)
        state.counters["percent_of_frame_budget"] =
            100.0 * ns / static_cast<double>(state.iterations()) / 16'666'667.0;
}
BENCHMARK(BM_MatchSceneAtScale)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_MatchIdleFrame(benchmark::State& state) {
    BenchWorld bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    MatchScene scene;
    bench.loop.Step();
    int frame = 0;
    const double moving = bench::MeanNanoseconds([&] {
        scene.MoveOne(++frame);
        bench.renderer->Render(bench.world);
    });
    bench.renderer->Render(bench.world);
    bench::Ratio ratio(state, "x_moving_frame", moving);
    bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
    for (auto _ : state)
        bench.renderer->Render(bench.world);
}
BENCHMARK(BM_MatchIdleFrame)->Unit(benchmark::kMillisecond);

// 1,000 texts of 18 characters on a tiny target: the cost of preparing
// text, and the draw calls it takes.
void BM_Texts1000Preparation(benchmark::State& state) {
    BenchWorld bench(32, 18);
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::GameObject& root = MakeCanvas();
    for (int i = 0; i < 1000; ++i) {
        const float x = static_cast<float>((i % 10) * 190);
        const float y = static_cast<float>((i / 10) * 10);
        engine::Text& text =
            Place(root.Transform(), {x, y, 190, 10}).GameObject().AddComponent<engine::Text>();
        text.SetText("Line " + std::to_string(1000 + i) + " of the list");
        text.SetFontSize(10);
    }
    bench.loop.Step();
    const double clear = bench::MeanNanoseconds([&] { bench.renderer->ClearAndPresent(); });
    // A colour change each frame, drawn whole (not only its damage):
    // everything is drawn again, nothing laid out again.
    engine::Text& first = *root.Transform().GetChild(0)->GameObject().GetComponent<engine::Text>();
    int frame = 0;
    bench::Ratio ratio(state, "x_clear_and_present", clear);
    bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
    for (auto _ : state) {
        first.SetColor({1, 1, 1, (++frame % 2) ? 0.9f : 1.0f});
        bench.renderer->TargetLost();
        bench.renderer->Render(bench.world);
    }
    state.counters["draw_calls_per_frame"] = bench.renderer->DrawCalls();
}
BENCHMARK(BM_Texts1000Preparation)->Unit(benchmark::kMicrosecond);

// One frame of a screen with 200 images (plain, some half transparent) and
// 50 short texts.
void BM_RenderFrame200Images50Texts(benchmark::State& state) {
    BenchWorld bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::GameObject& root = MakeCanvas();
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>((i % 20) * 95);
        const float y = static_cast<float>((i / 20) * 105);
        engine::Image& image =
            Place(root.Transform(), {x, y, 90, 100}).GameObject().AddComponent<engine::Image>();
        image.SetColor({(i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f, i % 4 ? 1.0f : 0.5f});
    }
    for (int i = 0; i < 50; ++i) {
        const float x = static_cast<float>((i % 5) * 380);
        const float y = static_cast<float>((i / 5) * 105 + 30);
        engine::Text& text =
            Place(root.Transform(), {x, y, 370, 50}).GameObject().AddComponent<engine::Text>();
        text.SetText("Player " + std::to_string(i) + " <b>won</b> 1,250 coins");
        text.SetFontSize(28);
    }
    bench.loop.Step();  // layout, glyph and font caches warm
    const double clear = bench::MeanNanoseconds([&] { bench.renderer->ClearAndPresent(); });
    // One colour change per frame, drawn in full (not only its damage).
    engine::Image& first =
        *root.Transform().GetChild(0)->GameObject().GetComponent<engine::Image>();
    int frame = 0;
    bench::Ratio ratio(state, "x_clear_and_present", clear);
    bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
    for (auto _ : state) {
        first.SetColor({0, 0, 0, (++frame % 2) ? 0.5f : 1.0f});
        bench.renderer->TargetLost();
        bench.renderer->Render(bench.world);
    }
    state.SetItemsProcessed(state.iterations() * 250);
}
BENCHMARK(BM_RenderFrame200Images50Texts)->Unit(benchmark::kMillisecond);

void BM_ClearAndPresentEmptyFrame(benchmark::State& state) {
    BenchWorld bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    bench.loop.Step();
    for (auto _ : state)
        bench.renderer->ClearAndPresent();
}
BENCHMARK(BM_ClearAndPresentEmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
