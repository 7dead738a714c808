#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

// Offscreen software rendering at 1920 x 1080. Read the two together: the
// UI frame's cost as a multiple of clearing and presenting an empty frame.
namespace {

struct BenchWorld {
    engine::World world;
    engine::Loop loop{world};
    engine::SdlRenderer* renderer = nullptr;

    BenchWorld() {
        world.SetClockSource(std::make_unique<engine::ManualClock>());
        auto made = engine::SdlRenderer::CreateOffscreen();
        renderer = made.get();
        world.SetRenderer(std::move(made));
    }
};

engine::RectTransform& Place(engine::Transform& parent, engine::Rect area) {
    engine::GameObject* object = engine::GameObject::Create("Item", &parent, true);
    engine::RectTransform& rect = *object->RectTransformOrNull();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(area.Min());
    rect.SetSizeDelta(area.Size());
    return rect;
}

// One frame of a screen with 200 images (plain, sliced-like sizes, some
// half transparent) and 50 short texts.
void BM_RenderFrame200Images50Texts(benchmark::State& state) {
    BenchWorld bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::GameObject* root = engine::GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<engine::Canvas>();
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>((i % 20) * 95);
        const float y = static_cast<float>((i / 20) * 105);
        engine::Image& image =
            Place(root->Transform(), {x, y, 90, 100}).GameObject().AddComponent<engine::Image>();
        image.SetColor({(i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f, i % 4 ? 1.0f : 0.5f});
    }
    for (int i = 0; i < 50; ++i) {
        const float x = static_cast<float>((i % 5) * 380);
        const float y = static_cast<float>((i / 5) * 105 + 30);
        engine::Text& text =
            Place(root->Transform(), {x, y, 370, 50}).GameObject().AddComponent<engine::Text>();
        text.SetText("Player " + std::to_string(i) + " <b>won</b> 1,250 coins");
        text.SetFontSize(28);
    }
    bench.loop.Step();  // layout, glyph and font caches warm
    for (auto _ : state)
        bench.renderer->Render(bench.world);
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
