#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

#include "Allocations.h"
#include "Baseline.h"
#include "BenchTable.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/CardDeck.h"
#include "cardgame/records/Card.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "platform/logging/QuarloLogger.h"

// The Gondel hand's order and layout against the frame budget: the sort by
// colour and value plus an immediate spread of hands of 7, 20 and 60 cards,
// and one frame of the idle cycle.
namespace {

constexpr engine::Duration kDt{16'666'667};
constexpr double kFrameBudgetNs = 16'666'667;
const char* const kColours[] = {"Y", "B", "R", "G"};
const char* const kValues[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "D2", "K", "P1"};

// A 1080 x 1920 table with a client hand of n Gondel cards, built as the
// card template builds them, and the framework's deck with the same hand
// for the baseline; started.
class Hand {
public:
    explicit Hand(int cards) {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Warn);
        auto clock = std::make_unique<engine::ManualClock>();
        m_clock = clock.get();
        m_world.SetClockSource(std::move(clock));
        engine::Transform& canvas = bench::MakeTable().Transform();
        deck = &MakeDeck<GondelCardDeck>(canvas, cards);
        deck->_colorSortingRule.assign(std::begin(kValues), std::end(kValues));
        framework = &MakeDeck<CardDeck>(canvas, cards);
        Frame();
    }

    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

    GondelCardDeck* deck = nullptr;
    CardDeck* framework = nullptr;

private:
    template <typename Deck>
    static Deck& MakeDeck(engine::Transform& canvas, int cards) {
        engine::GameObject* object = engine::GameObject::Create("Hand", &canvas, true);
        auto& made = object->AddComponent<Deck>();
        made._sortingRule.assign(std::begin(kColours), std::end(kColours));
        made.Init(true);
        for (int i = 0; i < cards; ++i) {
            GondelCardPresenter& card = MakeCard(canvas);
            card.InitView(Card(kValues[(i * 7) % 12], kColours[i % 4]));
            made.AddObject(static_cast<BaseCardPresenter*>(&card));
        }
        return made;
    }

    static GondelCardPresenter& MakeCard(engine::Transform& parent) {
        return bench::MakeCard<GondelCardView, GondelCardPresenter>(parent, {112, 160}, "CardView",
                                                                    "Holder", false);
    }

    engine::World m_world;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
};

// SortCards and SpreadDeck(true, true) of a client hand: "x_framework" is
// its time over the framework deck's (type order only) on the same hand,
// measured in this run; "of_frame_budget" its share of a 60 fps frame;
// "allocs_per_spread" its heap calls.
void BM_GondelHandSortAndSpread(benchmark::State& state) {
    Hand hand(static_cast<int>(state.range(0)));
    hand.deck->SpreadDeck(true, true);
    hand.framework->SpreadDeck(true, true);
    const double framework = bench::MeanNanoseconds([&] {
        benchmark::DoNotOptimize(hand.framework->SortCards(hand.framework->GetAllOrderedCards()));
        hand.framework->SpreadDeck(true, true);
    });
    {
        bench::Ratio ratio(state, "x_framework", framework);
        bench::Ratio budget(state, "of_frame_budget", kFrameBudgetNs);
        bench::AllocationsPerIteration allocations(state, "allocs_per_spread");
        for (auto _ : state) {
            benchmark::DoNotOptimize(hand.deck->SortCards(hand.deck->GetAllOrderedCards()));
            hand.deck->SpreadDeck(true, true);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GondelHandSortAndSpread)->Arg(7)->Arg(20)->Arg(60);

// One idle frame of a 20-card hand whose wait runs out on every call (the
// pointer test and the lift of every playable card, all lifted already):
// "allocs_per_frame" is 0; "x_loop_frame" is its time over a whole frame of
// the same table, measured in this run; "of_frame_budget" its share of a
// 60 fps frame.
void BM_GondelHandIdleFrame(benchmark::State& state) {
    Hand hand(20);
    hand.deck->_resetDeckIdleTime = 0.001f;
    hand.deck->_animationDuration = 0;
    for (BaseCardPresenter* card : hand.deck->GetAllCards())
        card->SetCardInteraction(true);
    hand.deck->SpreadDeck(false, true);  // the first spread starts the cycle
    for (int i = 0; i < 30; ++i)
        hand.Frame();
    const double frame = bench::MeanNanoseconds([&] { hand.Frame(); });
    {
        bench::Ratio ratio(state, "x_loop_frame", frame);
        bench::Ratio budget(state, "of_frame_budget", kFrameBudgetNs);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            hand.deck->HandleIdleDeck();
    }
    if (hand.deck->IdleTimer() <= 0)
        state.SkipWithError("the idle cycle stopped");
}
BENCHMARK(BM_GondelHandIdleFrame);

}  // namespace
