#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

// Heap calls of the whole benchmark program, counted at the C allocator
// (bench/Allocations.cpp replaces malloc and its kin), so that every
// allocation counts: operator new, aligned blocks, SDL's own. Counting is a
// relaxed atomic increment, cheap enough to stay on for every benchmark.
//
//   bench::AllocationsPerIteration allocations(state, "allocs_per_frame");
//   for (auto _ : state) Frame();
namespace bench {

// Allocations (malloc, calloc, realloc, the aligned forms) since start-up.
int64_t Allocations();
// Frees since start-up.
int64_t Frees();

// Sets the counter name to the allocations per iteration of the benchmark's
// loop, from construction to destruction.
class AllocationsPerIteration {
public:
    AllocationsPerIteration(benchmark::State& state, const char* name)
        : m_state(state), m_name(name), m_start(Allocations()) {}
    ~AllocationsPerIteration() {
        if (m_state.iterations() > 0)
            m_state.counters[m_name] = static_cast<double>(Allocations() - m_start) /
                                       static_cast<double>(m_state.iterations());
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& m_state;
    const char* m_name;
    int64_t m_start;
};

}  // namespace bench
