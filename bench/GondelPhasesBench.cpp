#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Allocations.h"
#include "Baseline.h"
#include "BenchTable.h"
#include "GondelBenchWorld.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/presentation/screens/GondelPhaseStarContainerView.h"
#include "gondel/presentation/screens/GondelPhasesAnimationController.h"
#include "gondel/presentation/screens/GondelPhasesPresenter.h"
#include "gondel/presentation/screens/GondelPhasesProgressView.h"
#include "platform/logging/QuarloLogger.h"

// One frame of the phases overlay from its shipped template against the
// frame budget: both rows of 5 slots drawn and the celebration's star
// following its slot, which moves every frame.
namespace {

constexpr engine::Duration kDt{16'666'667};
constexpr double kFrameBudgetNs = 16'666'667;

// A 1080 x 1920 table with the overlay "GondelPhasesOverlay" on its canvas,
// both rows drawn for a match of 5 phases (client on 3, opponent on 2),
// started.
class Overlay {
public:
    Overlay() {
        m_clock = &bench::StartGondelWorld(m_world);
        engine::Transform& canvas = bench::MakeTable().Transform();
        engine::GameObject* object = engine::Instantiate("GondelPhasesOverlay", &canvas);
        if (object == nullptr)
            return;
        presenter = object->GetComponent<GondelPhasesPresenter>();
        Frame();
        presenter->View->_progressView->UpdateView(5, 3, 2, nullptr);
        GondelPhaseStarContainerView& celebration = *presenter->View->_StarsContainerOverlayView;
        flight = celebration._gondelPhasesAnimationController.Get();
        slot = engine::GameObject::Create("Slot", &canvas, true);
        Frame();
    }

    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

    // A star that stays in flight for the whole run, towards the slot.
    bool StartEndlessFlight() {
        flight->_starAnimationDelay = 0;
        flight->_starAnimationDuration = 1e6f;
        benchmark::DoNotOptimize(flight->MoveStarToSlot(&slot->Transform(), true, nullptr));
        for (int i = 0; i < 3 && flight->FlightCount() == 0; ++i)
            Frame();
        return flight->FlightCount() == 1;
    }

    // Moves the slot a little, so that the star has a new place to follow.
    void NudgeSlot() {
        m_x = m_x > 200 ? -200 : m_x + 1;
        slot->RectTransformOrNull()->SetAnchoredPosition({m_x, 600});
    }

    GondelPhasesPresenter* presenter = nullptr;
    GondelPhasesAnimationController* flight = nullptr;
    engine::GameObject* slot = nullptr;

private:
    engine::World m_world;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
    float m_x = 0;
};

// A whole frame with the star in flight: "of_frame_budget" is its share of
// a 60 fps frame; "x_overlay_at_rest" its time over a frame of the same
// overlay without a flight, measured in this run; "allocs_per_frame" its
// heap calls: 0, the follow and the rows' layouts make none.
void BM_PhasesOverlayFrameWithAStarInFlight(benchmark::State& state) {
    Overlay overlay;
    if (overlay.presenter == nullptr || overlay.flight == nullptr) {
        state.SkipWithError("no phases overlay");
        return;
    }
    const double atRest = bench::MeanNanoseconds([&] {
        overlay.NudgeSlot();
        overlay.Frame();
    });
    if (!overlay.StartEndlessFlight()) {
        state.SkipWithError("the star did not take off");
        return;
    }
    {
        bench::Ratio ratio(state, "x_overlay_at_rest", atRest);
        bench::Ratio budget(state, "of_frame_budget", kFrameBudgetNs);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state) {
            overlay.NudgeSlot();
            overlay.Frame();
        }
    }
    if (overlay.flight->FlightCount() != 1)
        state.SkipWithError("the star landed during the run");
}
BENCHMARK(BM_PhasesOverlayFrameWithAStarInFlight);

}  // namespace
