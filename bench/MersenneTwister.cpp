// Draws per second of the seeded generator next to the standard library's MT19937 on the same seed.
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

using Velmo::Utilities::MersenneTwister;
using Velmo::Utilities::Probability;

namespace {

constexpr std::int32_t kSeed = 5489;

void BM_MersenneTwister_NextUInt32(benchmark::State& state) {
    MersenneTwister mt(kSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mt.NextUInt32());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MersenneTwister_NextUInt32);

void BM_StdMt19937_Word(benchmark::State& state) {
    std::mt19937 mt(static_cast<std::uint32_t>(kSeed));
    for (auto _ : state) {
        benchmark::DoNotOptimize(mt());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdMt19937_Word);

// Through the random-source interface, as the probability helpers and the battle call it.
void BM_MersenneTwister_VirtualNext(benchmark::State& state) {
    MersenneTwister mt(kSeed);
    Velmo::Utilities::Random& r = mt;
    benchmark::DoNotOptimize(&r);
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.Next(100));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MersenneTwister_VirtualNext);

void BM_MersenneTwister_NextDouble(benchmark::State& state) {
    MersenneTwister mt(kSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mt.NextDouble());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MersenneTwister_NextDouble);

void BM_StdMt19937_Canonical53(benchmark::State& state) {
    std::mt19937 mt(static_cast<std::uint32_t>(kSeed));
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::generate_canonical<double, 53>(mt));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdMt19937_Canonical53);

void BM_Probability_WeightedPick(benchmark::State& state) {
    MersenneTwister mt(kSeed);
    const std::int32_t weights[] = {2000, 1500, 500, 3000, 1000};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Probability::CumulativeDistribution(mt, weights, 10000));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Probability_WeightedPick);

}  // namespace

BENCHMARK_MAIN();
