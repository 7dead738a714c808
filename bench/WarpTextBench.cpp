#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/widgets/WarpText.h"

namespace {

// A 64-character title on a screen canvas with a WarpText, as a lobby banner
// carries it.
struct WarpedTitle {
    engine::World world;
    engine::Loop loop{world};
    engine::Text* text = nullptr;
    WarpText* warp = nullptr;

    WarpedTitle() {
        world.SetClockSource(std::make_unique<engine::ManualClock>());
        engine::Screen::SetSize(1920, 1080);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* title = engine::GameObject::Create("Title", &canvas->Transform(), true);
        title->RectTransformOrNull()->SetSizeDelta({1600, 200});
        text = &title->AddComponent<engine::Text>();
        text->SetText(std::string(32, 'W') + std::string(32, 'a'));
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        warp = &title->AddComponent<WarpText>();
        text->CurrentLayout();
    }
};

// One bending pass over the laid-out text: what the widget adds per frame.
void BM_WarpTextPass64Characters(benchmark::State& state) {
    WarpedTitle title;
    float scale = 1;
    for (auto _ : state) {
        // Alternating scales, so that every pass writes new offsets.
        scale = scale == 1 ? 1.5f : 1;
        title.warp->ApplyWarp(scale, title.warp->VertexCurve);
        benchmark::DoNotOptimize(title.text->CharacterOffset(10));
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_WarpTextPass64Characters);

// The limit: the text's own layout of the same 64 characters.
void BM_TextLayoutRebuild64Characters(benchmark::State& state) {
    WarpedTitle title;
    for (auto _ : state) {
        title.text->ForceLayout();
        benchmark::DoNotOptimize(title.text->CurrentLayout().glyphs.size());
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_TextLayoutRebuild64Characters);

}  // namespace
