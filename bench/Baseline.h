#pragma once

#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/Json.h"

// A baseline measured in the same run as the benchmark it is compared with,
// so that the ratio holds on any machine and under any load.
//
//   const double baseline = bench::MeanNanoseconds([&] { OldWay(); });
//   bench::Ratio ratio(state, "x_unordered_parse", baseline);
//   for (auto _ : state) NewWay();
//
// The ratio counter is the benchmark's own mean time per iteration divided
// by the baseline's.
namespace bench {

using Clock = std::chrono::steady_clock;

// Mean time of one call of f, after a warm-up call, over at least 50 ms.
template <typename F>
double MeanNanoseconds(F&& f) {
    f();
    int64_t calls = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    do {
        f();
        ++calls;
        elapsed = Clock::now() - start;
    } while (elapsed < std::chrono::milliseconds(50));
    return static_cast<double>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
           static_cast<double>(calls);
}

// Times the benchmark's loop from construction to destruction and sets the
// counter named name to its mean per iteration over baselineNs.
class Ratio {
public:
    Ratio(benchmark::State& state, const char* name, double baselineNs)
        : m_state(state), m_name(name), m_baselineNs(baselineNs), m_start(Clock::now()) {}
    ~Ratio() {
        const double total = static_cast<double>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - m_start).count());
        const auto iterations = static_cast<double>(m_state.iterations());
        if (iterations > 0 && m_baselineNs > 0)
            m_state.counters[m_name] = total / iterations / m_baselineNs;
    }
    Ratio(const Ratio&) = delete;
    Ratio& operator=(const Ratio&) = delete;

private:
    benchmark::State& m_state;
    const char* m_name;
    double m_baselineNs;
    Clock::time_point m_start;
};

// The document parse of text in the order-keeping model the game reads
// answers with, with the ratio "x_key_sorting_parse" against the key-sorting
// model (nlohmann::json) on the same text.
inline void DocumentParseAgainstKeySorting(benchmark::State& state, const std::string& text) {
    const double sorted =
        MeanNanoseconds([&] { benchmark::DoNotOptimize(nlohmann::json::parse(text).size()); });
    Ratio ratio(state, "x_key_sorting_parse", sorted);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Json::parse(text).size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

}  // namespace bench
