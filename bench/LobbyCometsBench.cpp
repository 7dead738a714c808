#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Allocations.h"
#include "Baseline.h"
#include "UiBench.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/comets/GondelCometView.h"
#include "goods/kinds/GoodCoins.h"

// The Lobby's return from a match in software at 1920 x 1080: a top bar of
// three counters and a field of table rows, with five of the game's reward
// comets of ten items each flying to the coins counter, against the same
// lobby frame (a step and a whole redraw) without comets.
namespace {

using bench::BenchWorld;
using bench::MakeCanvas;
using bench::Place;

constexpr int kComets = 5;
constexpr int kItems = 10;

struct LobbyWithComets : BenchWorld {
    engine::RectTransform* coins = nullptr;
    engine::RectTransform* start = nullptr;
    std::shared_ptr<engine::Template> item;
    std::vector<engine::Ref<GondelCometView>> comets;

    LobbyWithComets() {
        if (!renderer)
            return;
        engine::GameObject* root = &MakeCanvas();
        engine::RectTransform& screen = Place(root->Transform(), {0, 0, 1920, 1080});
        screen.GameObject().AddComponent<engine::Image>().SetColor({0.09f, 0.36f, 0.24f, 1});
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform& counter =
                Place(screen, {static_cast<float>(480 + i * 480) - 180, 960, 360, 100});
            counter.GameObject().AddComponent<engine::Image>().SetColor({0.08f, 0.13f, 0.24f, 1});
            engine::Text& text =
                Place(counter, {100, 20, 240, 60}).GameObject().AddComponent<engine::Text>();
            text.SetText(i == 0 ? "10,000" : "50");
            text.SetFontSize(40);
            if (i == 0)
                coins = &counter;
        }
        for (int i = 0; i < 6; ++i) {
            engine::RectTransform& row =
                Place(screen, {360, static_cast<float>(120 + i * 130), 1200, 110});
            row.GameObject().AddComponent<engine::Image>().SetColor({0.2f, 0.25f, 0.4f, 1});
        }
        start = &Place(screen, {960, 480, 0, 0});
        item = std::make_shared<engine::Template>("BenchCometItem", [] {
            auto made = engine::GameObject::CreateDetached("Coin", true);
            made->RectTransformOrNull()->SetSizeDelta({48, 48});
            made->AddComponent<engine::Image>().SetColor({0.99f, 0.64f, 0.07f, 1});
            return made;
        });
        loop.Step();
    }

    // Five comets that stay in the air: their flights outlast the run.
    void Launch() {
        for (int c = 0; c < kComets; ++c) {
            engine::RectTransform& holder =
                Place(*start, {static_cast<float>(c * 60 - 120), 0, 10, 10});
            auto& comet = holder.GameObject().AddComponent<GondelCometView>();
            comet.goodCometHolder = &holder;
            comet._cometItem = item;
            comet.animDuration = 1e6f;
            comet.scaleAmount = 0.6f;
            comet.delayUntilCometStartMovement = 0.2f;
            comet._scatteringMoveDuration = 0.3f;
            comet._scatteringScaleDuration = 0.25f;
            comet._scatteringDelayBetweenCometItems = 0.03f;
            comet._delayBetweenCometItems = 0.05f;
            comets.emplace_back(&comet);
            engine::Forget(comet.RunComet(*coins, GoodCoins(kItems, 0), {}, false, false, -1),
                           "bench comet");
        }
        // Past the scatter: every item in flight.
        for (int i = 0; i < 60; ++i)
            loop.Step();
    }

    // One step and a whole redraw: without comets nothing would change and
    // the renderer would skip the frame.
    void Frame() {
        loop.Step();
        renderer->TargetLost();
        renderer->Render(world);
    }
};

void BM_LobbyFrameWithFiveComets(benchmark::State& state) {
    LobbyWithComets lobby;
    if (!lobby.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    const double empty = bench::MeanNanoseconds([&] { lobby.Frame(); });
    lobby.Launch();
    int flying = 0;
    for (const auto& comet : lobby.comets)
        flying += comet ? static_cast<int>(comet->_goods.size()) : 0;
    state.counters["items_in_flight"] = flying;
    {
        bench::Ratio ratio(state, "x_empty_lobby_frame", empty);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            lobby.Frame();
    }
}
BENCHMARK(BM_LobbyFrameWithFiveComets)->Unit(benchmark::kMicrosecond);

}  // namespace
