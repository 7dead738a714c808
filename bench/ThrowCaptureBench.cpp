#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Allocations.h"
#include "Baseline.h"
#include "UiBench.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WarpImage.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelLastCardThrowCardsAnimation.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/logging/QuarloLogger.h"

// The last card's face capture (its camera, canvas and card copy made, one
// capture of the 152 x 217 texture read back into a sprite, all removed at
// the end of the frame) against its limit: one whole 1920 x 1080 table
// frame drawn offscreen ("x_full_frame").
namespace {

using bench::BenchWorld;
using bench::MakeCanvas;
using bench::Place;

// A card laid out as the card template lays it out: the face and its
// parts under "CardView/Holder", the warp image under its effects.
GondelCardPresenter& MakeCard(engine::Transform& parent, engine::Vector2 at) {
    engine::RectTransform& root = Place(parent, {at.x, at.y, 112, 160});
    auto& presenter = root.GameObject().AddComponent<GondelCardPresenter>();
    engine::RectTransform& view = Place(root, {0, 0, 112, 160});
    view.GameObject().SetName("CardView");
    engine::RectTransform& holder = Place(view, {0, 0, 112, 160});
    holder.GameObject().SetName("Holder");
    engine::RectTransform& shadow = Place(holder, {0, -8, 112, 160});
    shadow.GameObject().SetName("Shadow_Side");
    shadow.GameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.2f});
    engine::RectTransform& front = Place(holder, {0, 0, 112, 160});
    front.GameObject().SetName("Card_Front");
    front.GameObject().AddComponent<engine::Image>().SetColor({0.95f, 0.93f, 0.88f, 1});
    engine::Text& rank = Place(front, {8, 110, 60, 44}).GameObject().AddComponent<engine::Text>();
    rank.SetText("7");
    rank.SetFontSize(32);
    rank.SetColor({0.8f, 0.1f, 0.1f, 1});
    engine::RectTransform& vfx = Place(holder, {0, 0, 112, 160});
    vfx.GameObject().SetName("Vfx");
    engine::RectTransform& lastCard = Place(vfx, {0, 0, 112, 160});
    lastCard.GameObject().SetName("LastCard");
    engine::RectTransform& side = Place(lastCard, {0, 0, 112, 160});
    side.GameObject().SetName("FrontSide");
    side.GameObject().AddComponent<engine::WarpImage>();
    return presenter;
}

void BM_LastCardFaceCapture(benchmark::State& state) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
    engine::RegisterEngineTypes(engine::Types::Global());
    BenchWorld bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::GameObject& table = MakeCanvas();
    GondelCardPresenter* thrown = nullptr;
    for (int i = 0; i < 44; ++i) {
        GondelCardPresenter& card = MakeCard(
            table.Transform(),
            {static_cast<float>((i % 11) * 170 + 20), static_cast<float>((i / 11) * 260 + 20)});
        if (i == 0)
            thrown = &card;
    }
    bench.loop.Step();
    const double fullFrame = bench::MeanNanoseconds([&] {
        bench.renderer->TargetLost();
        bench.renderer->Render(bench.world);
    });

    auto record = std::make_shared<GondelThrowCardAnimationData>();
    record->gondelCardPresenter = engine::Ref<GondelCardPresenter>(thrown);
    GondelLastCardThrowCardsAnimation kind;
    kind.aData = record;
    if (!kind.InitSourceObjAndEndImage()) {
        state.SkipWithError("the card has no warp image");
        return;
    }
    // The frames between captures only retire the capture objects.
    bench.renderer->SetDrawOnDemand(true);
    {
        bench::Ratio ratio(state, "x_full_frame", fullFrame);
        for (auto _ : state) {
            engine::Task<void> capture = kind.MakeACapture();
            benchmark::DoNotOptimize(capture.Completed());
            bench.loop.Step();
        }
    }
    if (!kind.endImage->Sprite())
        state.SkipWithError("nothing was captured");
}
BENCHMARK(BM_LastCardFaceCapture)->Unit(benchmark::kMillisecond);

}  // namespace
