#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Allocations.h"
#include "Baseline.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "lobby/EnergyRechargeController.h"
#include "platform/logging/LoggingLevel.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserController.h"

// One tick of the energy countdown (its 100 ms delay, the real-time
// decrement and the timer event to one subscriber) against a bare cancellable engine
// delay of the same length, each as the six frames of 1/60 s that the tick
// spans; and the tick's heap calls beside those of the bare delay.
namespace {

constexpr engine::Duration kFrame(16'666'667);

// A world signed in through a login answer served on loopback, so that the
// controller finds its user model: 20 energy below a cap of 30.
struct EnergyWorld {
    engine::World world;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Loop> loop;
    httplib::Server server;
    std::thread serving;
    bool signedIn = false;

    EnergyWorld() {
        auto made = std::make_unique<engine::ManualClock>();
        clock = made.get();
        world.SetClockSource(std::move(made));
        loop = std::make_unique<engine::Loop>(world);
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Error);
        server.Post("/login", [](const httplib::Request&, httplib::Response& out) {
            const engine::Json player = {{"uId", 1}, {"nie", "Bench"}, {"lel", 1},  {"cBe", 0},
                                         {"gBe", 0}, {"eBe", 20},      {"pGBe", 0}, {"lTn", "t"}};
            const engine::Json answer = {{"login", {{"sts", "S"}, {"plr", player}}}};
            out.set_content(answer.dump(), "application/json");
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        const std::string url = "http://127.0.0.1:" + std::to_string(port);
        QuarloPlatformUserController& users =
            QuarloPlatformUserController::Initialize(url, 7, url, false);
        auto login = users.Login(0, std::nullopt, std::nullopt, {});
        for (int i = 0; i < 5000 && !login.Completed(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        signedIn = login.Completed() && login.Result().has_value() && users.UserModel();
        // A long "ttl", so that no claim comes during the run.
        const engine::Json eny = {{"pos", 1}, {"cap", 30}, {"tDn", 600}, {"ttl", 1'000'000}};
        if (signedIn)
            EnergyRechargeController::Initialize(&eny, url, 33, nullptr);
    }
    ~EnergyWorld() {
        server.stop();
        if (serving.joinable())
            serving.join();
    }

    void Frame() {
        clock->Advance(kFrame);
        loop->Step(kFrame);
    }
    void Tick() {
        for (int f = 0; f < 6; ++f)
            Frame();
    }
};

// Cancellable, as the countdown's delay is.
engine::Task<void> BareDelays(bool* stop, engine::CancellationToken token) {
    while (!*stop)
        co_await engine::Delay(engine::Milliseconds(100), token);
}

// The same six frames with only a bare 100 ms delay loop, in a world of its
// own made and ended before the energy world (the end of a world empties
// the per-world controller).
void MeasureBareDelay(double& nanoseconds, int64_t& allocations) {
    engine::World bare;
    auto made = std::make_unique<engine::ManualClock>();
    engine::ManualClock* clock = made.get();
    bare.SetClockSource(std::move(made));
    engine::Loop loop(bare);
    bool stop = false;
    engine::CancellationTokenSource source;
    engine::Forget(BareDelays(&stop, source.Token()), "bench.BareDelays");
    const auto tick = [&] {
        for (int f = 0; f < 6; ++f) {
            clock->Advance(kFrame);
            loop.Step(kFrame);
        }
    };
    nanoseconds = bench::MeanNanoseconds(tick);
    const int64_t before = bench::Allocations();
    for (int i = 0; i < 100; ++i)
        tick();
    allocations = (bench::Allocations() - before) / 100;
    stop = true;
    tick();
}

void BM_EnergyCountdownTick(benchmark::State& state) {
    double bareNs = 0;
    int64_t bareAllocations = 0;
    MeasureBareDelay(bareNs, bareAllocations);

    EnergyWorld energy;
    EnergyRechargeController* controller = EnergyRechargeController::Instance();
    if (!energy.signedIn || controller == nullptr) {
        state.SkipWithError("no signed-in energy controller");
        return;
    }
    int64_t ticks = 0;
    auto counted = controller->Model()->OnEnergyRechargeTimerChange.AddScoped(
        [&](engine::Duration) { ++ticks; });
    energy.Tick();
    const int64_t startTicks = ticks;
    {
        bench::Ratio ratio(state, "x_bare_delay", bareNs);
        bench::AllocationsPerIteration allocations(state, "allocs_per_tick");
        for (auto _ : state)
            energy.Tick();
    }
    state.counters["bare_delay_allocs_per_tick"] = static_cast<double>(bareAllocations);
    state.counters["timer_events_per_tick"] =
        static_cast<double>(ticks - startTicks) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EnergyCountdownTick);

}  // namespace
