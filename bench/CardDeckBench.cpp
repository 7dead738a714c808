#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "Allocations.h"
#include "Baseline.h"
#include "BenchTable.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/BaseCardView.h"
#include "cardgame/cards/CardDeck.h"
#include "cardgame/records/Card.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "platform/logging/QuarloLogger.h"

// The hand's layout and the dragged card's follow: a 20-card client hand
// spread at once, against computing its 20 poses alone, and the frames of a
// drag.
namespace {

constexpr engine::Duration kDt{16'666'667};
constexpr int kCards = 20;

// A 1080 x 1920 table with the Default camera and canvas and a client deck
// of 20 cards, built as the card template builds them, started.
class Hand {
public:
    Hand() {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_world.SetClockSource(std::move(clock));
        engine::GameObject* canvasObject = &bench::MakeTable().GameObject();

        engine::GameObject* deckObject =
            engine::GameObject::Create("Hand", &canvasObject->Transform(), true);
        deck = &deckObject->AddComponent<CardDeck>();
        deck->_sortingRule = {"Y", "B"};
        deck->Init(true);
        for (int i = 0; i < kCards; ++i) {
            BaseCardPresenter& card = MakeCard(canvasObject->Transform());
            card.InitView(Card(std::to_string(i % 10), i % 2 == 0 ? "B" : "Y"));
            deck->AddObject(&card);
        }
        Frame();
    }

    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

    CardDeck* deck = nullptr;

private:
    static BaseCardPresenter& MakeCard(engine::Transform& parent) {
        return bench::MakeCard<BaseCardView, BaseCardPresenter>(parent, {160, 240}, "View",
                                                                "Visual", true);
    }

    engine::World m_world;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
};

// The 20 poses alone: one sine and one cosine per card.
std::array<engine::Vector3, kCards> Poses(float radius, float spread) {
    std::array<engine::Vector3, kCards> poses;
    const float step = spread / (kCards - 1);
    for (int i = 0; i < kCards; ++i) {
        const float angle = step * static_cast<float>(i) - spread * 0.5f;
        const float radians = (angle + 90) * std::numbers::pi_v<float> / 180;
        poses[i] = {radius * std::cos(radians), radius * std::sin(radians) - radius, angle};
    }
    return poses;
}

// SpreadDeck(true, true) of a 20-card client hand: sorted by the rule and
// placed at once. "x_pose_math" is its time over computing the 20 poses
// alone; "allocs_per_spread" is 0: the layout pass allocates nothing.
void BM_SpreadTwentyCardHand(benchmark::State& state) {
    Hand hand;
    hand.deck->SpreadDeck(true, true);
    volatile float radius = hand.deck->CalculateRadius();
    const double poses =
        bench::MeanNanoseconds([&] { benchmark::DoNotOptimize(Poses(radius, 60)); });
    {
        bench::Ratio ratio(state, "x_pose_math", poses);
        bench::AllocationsPerIteration allocations(state, "allocs_per_spread");
        for (auto _ : state)
            hand.deck->SpreadDeck(true, true);
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_SpreadTwentyCardHand);

// The frames of a card being dragged across the hand: the per-frame follow
// of the drag routine. "allocs_per_frame" is 0, and "x_idle_frame" is the
// time over the same frame with no drag.
void BM_DragFrame(benchmark::State& state) {
    Hand hand;
    hand.deck->SpreadDeck(true, true);
    hand.Frame();
    const double idle = bench::MeanNanoseconds([&] { hand.Frame(); });
    BaseCardView& view = *hand.deck->GetAllOrderedCards()[0]->View;
    engine::PointerEventData data;
    data.Position = {300, 900};
    view.OnBeginDrag(data);
    hand.Frame();
    float x = 300;
    {
        bench::Ratio ratio(state, "x_idle_frame", idle);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state) {
            x = x > 800 ? 300 : x + 3;
            data.Position = {x, 900};
            view.OnDrag(data);
            hand.Frame();
        }
    }
    benchmark::DoNotOptimize(view.IsDragRoutineRunning());
}
BENCHMARK(BM_DragFrame);

}  // namespace
