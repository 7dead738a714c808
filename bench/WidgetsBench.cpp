#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Allocations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "platform/common/RectTransformExtensions.h"
#include "platform/widgets/VisibleOnScreen.h"

namespace {

using Corner = RectTransformExtensions::RectCorner;

// One frame's worth of on-screen tests, as the village screens make them:
// 1,000 rectangles of a screen-space canvas, laid out across and past the
// screen's edges, each read through GetWorldCorner (two corners) and its
// VisibleOnScreen measure. The allocation counter is per frame and should
// read 0: the corners go through one shared buffer.
void BM_WorldCornerAndVisibility1000Rects(benchmark::State& state) {
    engine::World world;
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& manual = *clock;
    world.SetClockSource(std::move(clock));
    engine::Loop loop(world);
    engine::Screen::SetSize(1920, 1080);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    std::vector<engine::RectTransform*> rects;
    std::vector<VisibleOnScreen*> checks;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Cell", &canvas->Transform(), true);
        engine::RectTransform& rect = *object->RectTransformOrNull();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(
            {static_cast<float>((i % 40) * 55 - 100), static_cast<float>((i / 40) * 50 - 100)});
        rect.SetSizeDelta({60, 40});
        rects.push_back(&rect);
        checks.push_back(&object->AddComponent<VisibleOnScreen>());
    }
    const engine::Duration dt(16'666'667);
    manual.Advance(dt);
    loop.Step(dt);

    bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
    for (auto _ : state) {
        float sum = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            sum += RectTransformExtensions::GetWorldCorner(*rects[i], Corner::BottomLeft).x;
            sum += RectTransformExtensions::GetWorldCorner(*rects[i], Corner::TopRight).y;
            checks[i]->Measure();
            sum += checks[i]->VisibilityOnScreen();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WorldCornerAndVisibility1000Rects);

}  // namespace
