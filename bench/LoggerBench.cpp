#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "Baseline.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "platform/logging/LoggingLevel.h"
#include "platform/logging/QuarloLogQueue.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The sinks would measure the terminal; /dev/null keeps the cost the logger's.
struct QuietStderr {
    QuietStderr() { std::freopen("/dev/null", "w", stderr); }
};

class BenchSocket {
public:
    void Received(int code, int size) {
        QuarloLogger::Log("Socket received message {0} of {1} bytes", LoggingLevel::Info, code,
                          size);
    }
};

// The same text put together by snprintf alone: the cost a log line is held to.
int SnprintfLine(char (&buffer)[256], int i) {
    return std::snprintf(buffer, sizeof buffer,
                         "[%02d:%02d:%02d.%03d] Socket received message %d of %d bytes "
                         "[BenchSocket:Received]",
                         13, 45, 7, 123, i, 128);
}

// One game log line: filtered, formatted with the frame's time and the
// caller, written through the engine's sink and kept by the bug-report queue.
// x_snprintf is its time over the snprintf of the same text.
void BM_LoggerLineFormattedAndQueued(benchmark::State& state) {
    static QuietStderr quiet;
    engine::World world;
    world.SetClockSource(std::make_unique<engine::ManualClock>());
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    QuarloLogQueue::SetQueueSize(1000);
    BenchSocket socket;
    char buffer[256];
    int j = 0;
    // A batch per timed call, so that reading the clock does not weigh on
    // the baseline.
    constexpr int kBatch = 100;
    const double baseline = bench::MeanNanoseconds([&] {
                                for (int k = 0; k < kBatch; ++k) {
                                    benchmark::DoNotOptimize(SnprintfLine(buffer, j++));
                                    benchmark::DoNotOptimize(buffer);
                                }
                            }) /
                            kBatch;
    int i = 0;
    bench::Ratio ratio(state, "x_snprintf", baseline);
    for (auto _ : state) {
        socket.Received(i++, 128);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoggerLineFormattedAndQueued);

// The limit on its own.
void BM_SnprintfSameLine(benchmark::State& state) {
    char buffer[256];
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SnprintfLine(buffer, i++));
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnprintfSameLine);

}  // namespace
