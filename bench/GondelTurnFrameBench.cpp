#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "Allocations.h"
#include "Baseline.h"
#include "BenchTable.h"
#include "GondelBenchWorld.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/records/UserData.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TimerService.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/presentation/GondelDealAnimation.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/CompositeParam.h"

// One frame of the table while the client's turn runs, against the frame
// budget: both seats from the shipped seat template with 15 cards each
// (the client's face up and open to play, the opponent's face down), the
// client's turn timer, its global timer and the opponent's closed timer
// counting in the table's timer service. The same turn drawn offscreen at
// 1080 x 1920 by hand size, its damage against a whole redraw.
namespace {

constexpr engine::Duration kDt{16'666'667};
constexpr double kFrameBudgetNs = 16'666'667;
constexpr int kCardsPerSeat = 15;
// The smallest hand of the drawn turn: what a card more costs is measured
// against it.
constexpr int kFewestCards = 7;
// Seconds of the turn and global timers.
constexpr int32_t kLongTimer = 36000;
const char* const kColours[] = {"Y", "B", "R", "G"};

UserData User(const std::string& nick, int32_t position) {
    CompositeParam composite;
    composite.AddValueParam(std::to_string(1000 + position));
    composite.AddValueParam(position);
    composite.AddValueParam(1);
    composite.AddValueParam("(\"gEr\": \"M\"~ \"id\": 12)");
    composite.AddValueParam(nick);
    for (int i = 0; i < 5; ++i)
        composite.AddValueParam(10);
    return UserData(&composite);
}

// The thread's processor time, which other work on a busy machine does not
// add to as it adds to the wall clock's.
double ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The least of a few means of f's processor time over 50 ms each.
template <typename F>
double LeastMeanNanoseconds(F&& f) {
    double least = 0;
    for (int round = 0; round < 5; ++round) {
        f();
        int64_t calls = 0;
        const double start = ThreadNanoseconds();
        double elapsed = 0;
        do {
            f();
            ++calls;
            elapsed = ThreadNanoseconds() - start;
        } while (elapsed < 50e6);
        const double mean = elapsed / static_cast<double>(calls);
        least = round == 0 ? mean : std::min(least, mean);
    }
    return least;
}

// A 1080 x 1920 table with the timer and card-art services and the two
// dealt seats, started.
class TurnTable {
public:
    // cardsPerSeat cards a seat; drawn: an offscreen renderer of the table's
    // screen draws every frame (else the null renderer, nothing rasterised).
    explicit TurnTable(int cardsPerSeat = kCardsPerSeat, bool drawn = false)
        : m_cardsPerSeat(cardsPerSeat) {
        m_clock = &bench::StartGondelWorld(m_world);
        engine::Transform& canvas = bench::MakeTable().Transform();
        if (drawn) {
            auto made = engine::SdlRenderer::CreateOffscreen();
            renderer = made.get();
            if (made == nullptr)
                return;
            m_world.SetRenderer(std::move(made));
        }
        m_canvas = &canvas;
        ServiceProvider* services = ServiceProvider::Instance();
        auto art = engine::AssetResolver::Resolve<engine::DataAsset>("GondelCardArt");
        if (services == nullptr || art == nullptr)
            return;
        timers = &services->GameObject().AddComponent<TimerService>();
        services->TimerService = engine::Ref<TimerService>(timers);
        auto& cardAssets = services->GameObject().AddComponent<AssetsService>();
        cardAssets._gameAssetsProvider = GameAssetsProvider::FromDataAsset(*art);
        services->AssetsService = engine::Ref<AssetsService>(&cardAssets);
        client = MakeSeat(canvas, true, {0, -700}, 1);
        opponent = MakeSeat(canvas, false, {0, 700}, 0);
        if (client == nullptr || opponent == nullptr)
            return;
        for (int i = 0; i < m_cardsPerSeat; ++i) {
            const Card card =
                GondelHand::GetCardFromValue(kColours[i % 4] + std::to_string(1 + (i * 5) % 9));
            client->UpdatePlayerView(std::any(card));
            client->UpdatePlayerModel(std::any(card));
            const Card blank = GondelHand::GetCardFromValue("");
            opponent->UpdatePlayerView(std::any(blank));
            opponent->UpdatePlayerModel(std::any(blank));
        }
        for (int i = 0; i < 600 + 20 * m_cardsPerSeat && !Dealt(); ++i)
            Frame();
        client->RevealPlayerDeck(true, true, false);
        Frame();
    }

    bool Dealt() const {
        const auto cards = static_cast<std::size_t>(m_cardsPerSeat);
        return Hand(*client).GetAllCards().size() == cards &&
               Hand(*opponent).GetAllCards().size() == cards;
    }

    // The client's turn starts: its hand open, its timers counting (long
    // enough to outlast the run), the opponent's timer closed.
    void StartClientTurn() {
        for (BaseCardPresenter* card : Hand(*client).GetAllCards())
            card->SetCardInteraction(true);
        client->PlayerTurnStart(true, kLongTimer, kLongTimer, kLongTimer);
        opponent->PlayerTurnStart(false, 0, 0, 0);
        client->PlayerSetGlobalTimer(kLongTimer, kLongTimer);
        Frame();
    }

    void Frame() {
        m_clock->Advance(kDt);
        m_loop.Step(kDt);
    }

    engine::Transform* Canvas() const { return m_canvas; }

    TimerService* timers = nullptr;
    engine::SdlRenderer* renderer = nullptr;
    GondelPlayerPresenter* client = nullptr;
    GondelPlayerPresenter* opponent = nullptr;

private:
    static GondelPlayerPresenter* MakeSeat(engine::Transform& canvas, bool isClient,
                                           engine::Vector2 at, int32_t position) {
        engine::GameObject* object = engine::Instantiate("GondelPlayerSeat", &canvas);
        if (object == nullptr)
            return nullptr;
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        auto* seat = object->GetComponent<GondelPlayerPresenter>();
        if (seat != nullptr)
            seat->SetupAvatar(User(isClient ? "Me" : "Opp", position), isClient, true);
        return seat;
    }
    static GondelCardDeck& Hand(const GondelPlayerPresenter& seat) {
        return *dynamic_cast<GondelCardDeck*>(seat.GondelView()->Deck());
    }

    int m_cardsPerSeat;
    engine::World m_world;
    engine::Transform* m_canvas = nullptr;
    engine::ManualClock* m_clock = nullptr;
    engine::Loop m_loop{m_world};
};

// A whole frame during the client's turn: "of_frame_budget" is its share of
// a 60 fps frame; "x_table_at_rest" its time over a frame of the same dealt
// table before the turn started, measured in this run; "allocs_per_frame"
// its heap calls.
void BM_ClientTurnFrameWithTwoDealtSeats(benchmark::State& state) {
    TurnTable table;
    if (table.client == nullptr || table.timers == nullptr || !table.Dealt()) {
        state.SkipWithError("no dealt table");
        return;
    }
    const double atRest = bench::MeanNanoseconds([&] { table.Frame(); });
    table.StartClientTurn();
    if (table.timers->TimerCount() == 0) {
        state.SkipWithError("no timer started");
        return;
    }
    {
        bench::Ratio ratio(state, "x_table_at_rest", atRest);
        bench::Ratio budget(state, "of_frame_budget", kFrameBudgetNs);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            table.Frame();
    }
    if (table.timers->TimerCount() < 2)
        state.SkipWithError("a timer ran out during the run");
}
BENCHMARK(BM_ClientTurnFrameWithTwoDealtSeats);

// A client's turn drawn offscreen at 1080 x 1920 with range(0) cards a
// seat: only the timers change, so the frame draws their damage.
// "x_whole_redraw" is its time over the same frame drawn whole (the target
// marked lost first), measured in this run; "allocs_per_frame" its heap
// calls; "ns_per_card_over_7" what each card beyond seven a seat adds to the
// frame, against a table of seven a seat measured in this run (with the
// cards the timers' damage meets drawn again there, it follows where the
// timers stand when measured), and "card_of_frame_at_7" that cost over the
// whole frame of seven a seat; "x_allocs_at_7" its heap calls over that
// table's (flat: about 1).
void BM_ClientTurnDrawnByHandSize(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    const auto turnFrameNs = [](TurnTable& table) {
        return bench::MeanNanoseconds([&] { table.Frame(); });
    };
    // Heap calls per frame over a few hundred frames.
    const auto allocationsPerFrame = [](TurnTable& table) {
        constexpr int kFrames = 240;
        const int64_t before = bench::Allocations();
        for (int i = 0; i < kFrames; ++i)
            table.Frame();
        return static_cast<double>(bench::Allocations() - before) / kFrames;
    };
    double fewest = 0;
    double fewestAllocations = 0;
    if (cards != kFewestCards) {
        TurnTable small(kFewestCards, true);
        if (small.renderer == nullptr || !small.Dealt())
            return state.SkipWithError("no drawn table of seven a seat");
        small.StartClientTurn();
        fewest = turnFrameNs(small);
        fewestAllocations = allocationsPerFrame(small);
    }
    TurnTable table(cards, true);
    if (table.renderer == nullptr || table.client == nullptr || !table.Dealt()) {
        state.SkipWithError("no drawn dealt table");
        return;
    }
    table.StartClientTurn();
    const double whole = bench::MeanNanoseconds([&] {
        table.renderer->TargetLost();
        table.Frame();
    });
    if (cards == kFewestCards) {
        fewest = turnFrameNs(table);
        fewestAllocations = allocationsPerFrame(table);
    }
    const double allocations = allocationsPerFrame(table);
    if (fewestAllocations > 0)
        state.counters["x_allocs_at_7"] = allocations / fewestAllocations;
    const auto start = bench::Clock::now();
    {
        bench::Ratio ratio(state, "x_whole_redraw", whole);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            table.Frame();
    }
    const double ns = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(bench::Clock::now() - start).count());
    if (state.iterations() > 0 && cards > kFewestCards) {
        const double perCard = (ns / static_cast<double>(state.iterations()) - fewest) /
                               (2.0 * (cards - kFewestCards));
        state.counters["ns_per_card_over_7"] = perCard;
        state.counters["card_of_frame_at_7"] = perCard / fewest;
    }
    if (table.timers->TimerCount() < 2)
        state.SkipWithError("a timer ran out during the run");
}
BENCHMARK(BM_ClientTurnDrawnByHandSize)
    ->Arg(7)
    ->Arg(15)
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond);

// The drawn table of range(0) cards a seat, dealt and at rest, while one
// small image away from both hands changes colour every frame: beyond that
// image, the frame pays for the cards only as far as it looks at what did
// not change. "ns_per_card_over_7" is what each card beyond seven a seat
// adds to the frame's processor time, against a table of seven a seat
// measured in this run (the least of a few means of each), and
// "card_of_frame_at_7" that over the frame of seven a seat (near zero);
// "x_whole_redraw" the frame's time over the same frame drawn whole;
// "allocs_per_frame" its heap calls.
void BM_UnchangedCardsBesideOneChange(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    const auto addProbe = [](TurnTable& table) {
        engine::GameObject* object = engine::GameObject::Create("Probe", table.Canvas(), true);
        object->RectTransformOrNull()->SetAnchoredPosition({-480, 0});
        object->RectTransformOrNull()->SetSizeDelta({40, 40});
        return &object->AddComponent<engine::Image>();
    };
    int tick = 0;
    const auto frame = [&tick](TurnTable& table, engine::Image& probe) {
        probe.SetColor((++tick & 1) != 0 ? engine::Color{0.9f, 0.2f, 0.2f, 1}
                                         : engine::Color{0.2f, 0.3f, 0.9f, 1});
        table.Frame();
    };
    double fewest = 0;
    if (cards != kFewestCards) {
        TurnTable small(kFewestCards, true);
        if (small.renderer == nullptr || !small.Dealt())
            return state.SkipWithError("no drawn table of seven a seat");
        engine::Image* probe = addProbe(small);
        fewest = LeastMeanNanoseconds([&] { frame(small, *probe); });
    }
    TurnTable table(cards, true);
    if (table.renderer == nullptr || !table.Dealt())
        return state.SkipWithError("no drawn dealt table");
    engine::Image* probe = addProbe(table);
    const double whole = bench::MeanNanoseconds([&] {
        table.renderer->TargetLost();
        frame(table, *probe);
    });
    const double own = LeastMeanNanoseconds([&] { frame(table, *probe); });
    if (cards == kFewestCards)
        fewest = own;
    {
        bench::Ratio ratio(state, "x_whole_redraw", whole);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            frame(table, *probe);
    }
    if (cards > kFewestCards) {
        const double perCard = (own - fewest) / (2.0 * (cards - kFewestCards));
        state.counters["ns_per_card_over_7"] = perCard;
        state.counters["card_of_frame_at_7"] = perCard / fewest;
    }
}
BENCHMARK(BM_UnchangedCardsBesideOneChange)
    ->Arg(7)
    ->Arg(15)
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond);

// A frame of a running round: the turn table above plus the draw pile's
// ten face-down cards, the phases overlay and the round's deal flying its
// shuffle and picture cards (a new deal starts whenever one has ended, so
// every measured frame has one in flight). "x_turn_frame" is its time over
// a frame of the same table without pile, overlay and deal, measured in
// this run.
void BM_RunningRoundFrame(benchmark::State& state) {
    TurnTable table;
    if (table.client == nullptr || table.timers == nullptr || !table.Dealt()) {
        state.SkipWithError("no dealt table");
        return;
    }
    table.StartClientTurn();
    const double turnOnly = bench::MeanNanoseconds([&] { table.Frame(); });
    engine::Transform& canvas = *table.Canvas();
    engine::GameObject* pile = engine::GameObject::Create("DrawPile", &canvas, true);
    for (int i = 0; i < 10; ++i)
        engine::Instantiate("GondelDrawPileCard", &pile->Transform());
    engine::GameObject* overlay = engine::Instantiate("GondelPhasesOverlay", &canvas);
    engine::GameObject* dealObject = engine::Instantiate("GondelDealCards", &canvas);
    auto* deal = dealObject != nullptr ? dealObject->GetComponent<GondelDealAnimation>() : nullptr;
    if (overlay == nullptr || deal == nullptr) {
        state.SkipWithError("no overlay or deal template");
        return;
    }
    engine::RectTransform* deck = pile->RectTransformOrNull();
    engine::RectTransform* clientSeat = table.client->GameObject().RectTransformOrNull();
    engine::RectTransform* opponentSeat = table.opponent->GameObject().RectTransformOrNull();
    engine::Task<void> dealing = engine::CompletedTask();
    auto frame = [&] {
        if (dealing.Completed())
            dealing = deal->DealAllCards(clientSeat, opponentSeat, deck);
        table.Frame();
    };
    for (int i = 0; i < 60; ++i)
        frame();
    if (deal->LiveCardCount() == 0 && deal->Shuffle() == nullptr) {
        state.SkipWithError("the deal flies nothing");
        return;
    }
    {
        bench::Ratio ratio(state, "x_turn_frame", turnOnly);
        bench::Ratio budget(state, "of_frame_budget", kFrameBudgetNs);
        bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
        for (auto _ : state)
            frame();
    }
}
BENCHMARK(BM_RunningRoundFrame);

}  // namespace
