#include <benchmark/benchmark.h>

#include <memory>

#include "Allocations.h"
#include "Baseline.h"
#include "BenchTable.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "platform/logging/QuarloLogger.h"

// The Gondel card's drag routine per frame, with the finger held still:
// below the drag line (the routine only tests the line) and above it (the
// card follows the finger).
namespace {

constexpr engine::Duration kDt{16'666'667};

// A 1080 x 1920 table with the Back camera and canvas and one playable
// Gondel card at the canvas's centre, started.
class Table {
public:
    Table() {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_world.SetClockSource(std::move(clock));
        engine::GameObject* canvasObject = &bench::MakeTable().GameObject();

        engine::GameObject* root =
            engine::GameObject::Create("Card", &canvasObject->Transform(), true);
        root->RectTransformOrNull()->SetSizeDelta({112, 160});
        engine::GameObject* viewObject =
            engine::GameObject::Create("CardView", &root->Transform(), true);
        viewObject->SetActive(false);
        auto& hitArea = viewObject->AddComponent<engine::Image>();
        view = &viewObject->AddComponent<GondelCardView>();
        view->_hitArea = engine::Ref<engine::Image>(&hitArea);
        view->_draggableScreenPortion = 120;
        viewObject->SetActive(true);
        view->SetCardInteraction(true);
        Frame();
    }

    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

    void Finger(engine::InputEvent::Kind kind, engine::Vector2 at) {
        engine::InputEvent event;
        event.kind = kind;
        event.position = at;
        engine::Input::Enqueue(event);
        Frame();
    }

    GondelCardView* view = nullptr;

private:
    engine::World m_world;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
};

// "allocs_per_frame" is 0 both below and above the drag line; "x_idle_frame"
// is the frame's time over the same frame with no drag.
void DragFrames(benchmark::State& state, bool aboveTheLine) {
    Table table;
    table.Finger(engine::InputEvent::Kind::PointerDown, {540, 960});
    const double idle = bench::MeanNanoseconds([&] { table.Frame(); });
    engine::PointerEventData data;
    data.Position = {540, 960};
    table.view->OnBeginDrag(data);
    if (aboveTheLine)
        table.Finger(engine::InputEvent::Kind::PointerMove, {540, 1400});
    table.Frame();
    {
        bench::Ratio ratio(state, "x_idle_frame", idle);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            table.Frame();
    }
    if (table.view->IsDragRoutineRunning() != true)
        state.SkipWithError("the drag routine stopped");
}

void BM_GondelDragFrameBelowTheLine(benchmark::State& state) {
    DragFrames(state, false);
}
BENCHMARK(BM_GondelDragFrameBelowTheLine);

void BM_GondelDragFrameFollowing(benchmark::State& state) {
    DragFrames(state, true);
}
BENCHMARK(BM_GondelDragFrameFollowing);

}  // namespace
