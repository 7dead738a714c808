#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Allocations.h"
#include "Baseline.h"
#include "UiBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

// A lobby-like screen in software at 1920 x 1080: a page snapper of two
// pages, the first holding a scroll view of 100 rows (an image and two
// texts each). Reads against clearing and presenting an empty frame.
namespace {

using bench::BenchWorld;
using bench::MakeCanvas;
using bench::Place;

struct Lobby : BenchWorld {
    engine::ScrollRect* scroll = nullptr;

    Lobby() {
        if (!renderer)
            return;
        engine::GameObject* root = &MakeCanvas();
        engine::RectTransform& pager = Place(root->Transform(), {0, 0, 1920, 1080});
        auto& snapper = pager.GameObject().AddComponent<engine::PageSnapper>();
        for (int p = 0; p < 2; ++p) {
            engine::RectTransform& page = Place(root->Transform(), {0, 0, 1920, 1080});
            snapper.AddPage(page);
            if (p != 0)
                continue;
            engine::RectTransform& view = Place(page, {360, 40, 1200, 1000});
            view.GameObject().AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.15f, 1});
            view.GameObject().AddComponent<engine::RectMask2D>();
            scroll = &view.GameObject().AddComponent<engine::ScrollRect>();
            engine::RectTransform& content = Place(view, {0, 0, 1200, 100 * 110});
            content.SetAnchorMin({0, 1});
            content.SetAnchorMax({0, 1});
            content.SetPivot({0, 1});
            content.SetAnchoredPosition({0, 0});
            scroll->SetContent(&content);
            scroll->SetHorizontal(false);
            for (int i = 0; i < 100; ++i) {
                engine::RectTransform& row =
                    Place(content, {10, static_cast<float>(i) * 110 + 5, 1180, 100});
                row.GameObject().AddComponent<engine::Image>().SetColor({0.2f, 0.25f, 0.4f, 1});
                engine::Text& name =
                    Place(row, {110, 50, 700, 44}).GameObject().AddComponent<engine::Text>();
                name.SetText("Table " + std::to_string(i + 1) + " <b>Gondel</b>");
                name.SetFontSize(32);
                engine::Text& stakes =
                    Place(row, {110, 6, 700, 40}).GameObject().AddComponent<engine::Text>();
                stakes.SetText(std::to_string((i + 1) * 250) + " coins, 4 seats");
                stakes.SetFontSize(24);
                stakes.SetOverflow(engine::Text::OverflowMode::Ellipsis);
            }
        }
        loop.Step();
    }
};

// A frame where the list has scrolled by a pixel (its pixels moved, the
// strip uncovered drawn; every sixtieth frame whole), against an empty frame;
// "layouts_per_frame" shows that moving the list lays no text out again, and
// "pixels_unlike_whole_redraw" that the last frame is what a whole redraw
// draws.
void BM_LobbyScrollingFrame(benchmark::State& state) {
    Lobby lobby;
    if (!lobby.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    const double clear = bench::MeanNanoseconds([&] { lobby.renderer->ClearAndPresent(); });
    engine::RectTransform* content = lobby.scroll->Content();
    int frame = 0;
    const int64_t layoutsBefore = engine::Text::LayoutCount();
    {
        bench::Ratio ratio(state, "x_empty_frame", clear);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state) {
            content->SetAnchoredPosition({0, static_cast<float>(++frame % 400)});
            lobby.renderer->Render(lobby.world);
        }
    }
    if (state.iterations() > 0)
        state.counters["layouts_per_frame"] =
            static_cast<double>(engine::Text::LayoutCount() - layoutsBefore) /
            static_cast<double>(state.iterations());
    // The last frame as the scroll left it, against the same frame drawn
    // whole: a moved picture must be the same picture.
    const std::optional<engine::FrameImage> scrolled = lobby.renderer->Capture();
    lobby.renderer->TargetLost();
    lobby.renderer->Render(lobby.world);
    const std::optional<engine::FrameImage> whole = lobby.renderer->Capture();
    if (!scrolled || !whole || scrolled->pixels.size() != whole->pixels.size()) {
        state.SkipWithError("no frame to compare");
        return;
    }
    std::size_t differ = 0;
    for (std::size_t i = 0; i < whole->pixels.size(); ++i)
        differ += scrolled->pixels[i] == whole->pixels[i] ? 0 : 1;
    state.counters["pixels_unlike_whole_redraw"] = static_cast<double>(differ);
}
BENCHMARK(BM_LobbyScrollingFrame)->Unit(benchmark::kMillisecond);

// The same screen when nothing changes: the frame is skipped.
void BM_LobbyIdleFrame(benchmark::State& state) {
    Lobby lobby;
    if (!lobby.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    const double clear = bench::MeanNanoseconds([&] { lobby.renderer->ClearAndPresent(); });
    lobby.renderer->Render(lobby.world);
    const int64_t layoutsBefore = engine::Text::LayoutCount();
    {
        bench::Ratio ratio(state, "x_empty_frame", clear);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            lobby.renderer->Render(lobby.world);
    }
    if (state.iterations() > 0)
        state.counters["layouts_per_frame"] =
            static_cast<double>(engine::Text::LayoutCount() - layoutsBefore) /
            static_cast<double>(state.iterations());
}
BENCHMARK(BM_LobbyIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
