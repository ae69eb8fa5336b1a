// Wrap and unwrap throughput of the LZ4 frame next to the bare liblz4 calls on the same buffers.
// The bare calls write into a buffer allocated once; the "Owned" forms also allocate the result
// array per call, as the frame must, so the frame's own cost (header, checks, copy) is the
// difference to them.
#include "core/LZ4/LZ4Codec.h"

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using Velmo::LZ4::LZ4Codec;

namespace {

// Message-like bytes: repeated field names and small numbers with some noise, which LZ4 shrinks
// to roughly a third.
std::vector<uint8_t> Payload(size_t size) {
    std::mt19937 gen(42);
    std::string s;
    while (s.size() < size) {
        s += "HeroData\x01Index";
        s += std::to_string(gen() % 100000);
        s += "\x02Name\x05Sword\x03Exp";
        s += std::to_string(gen());
        s.push_back(static_cast<char>(gen()));
    }
    s.resize(size);
    return std::vector<uint8_t>(s.begin(), s.end());
}

void BM_Raw_Compress(benchmark::State& state) {
    auto input = Payload(static_cast<size_t>(state.range(0)));
    std::vector<char> out(input.size());
    for (auto _ : state) {
        int n = LZ4_compress_default(reinterpret_cast<const char*>(input.data()), out.data(),
                                     static_cast<int>(input.size()), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_RawOwned_Compress(benchmark::State& state) {
    auto input = Payload(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<uint8_t> out(input.size());
        int n = LZ4_compress_default(reinterpret_cast<const char*>(input.data()), reinterpret_cast<char*>(out.data()),
                                     static_cast<int>(input.size()), static_cast<int>(out.size()));
        out.resize(static_cast<size_t>(n > 0 ? n : 0));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_Frame_Wrap(benchmark::State& state) {
    auto input = Payload(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto frame = LZ4Codec::Wrap(input);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_Raw_Decompress(benchmark::State& state) {
    auto input = Payload(static_cast<size_t>(state.range(0)));
    auto frame = LZ4Codec::Wrap(input);
    std::vector<char> out(input.size());
    for (auto _ : state) {
        int n = LZ4_decompress_safe(reinterpret_cast<const char*>(frame.data()) + 8, out.data(),
                                    static_cast<int>(frame.size() - 8), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_RawOwned_Decompress(benchmark::State& state) {
    auto input = Payload(static_cast<size_t>(state.range(0)));
    auto frame = LZ4Codec::Wrap(input);
    for (auto _ : state) {
        std::vector<uint8_t> out(input.size());
        int n = LZ4_decompress_safe(reinterpret_cast<const char*>(frame.data()) + 8, reinterpret_cast<char*>(out.data()),
                                    static_cast<int>(frame.size() - 8), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_Frame_Unwrap(benchmark::State& state) {
    auto input = Payload(static_cast<size_t>(state.range(0)));
    auto frame = LZ4Codec::Wrap(input);
    for (auto _ : state) {
        auto raw = LZ4Codec::Unwrap(frame);
        benchmark::DoNotOptimize(raw.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// Into one array reused across calls, as a receive loop would keep it.
void BM_Frame_UnwrapInto(benchmark::State& state) {
    auto input = Payload(static_cast<size_t>(state.range(0)));
    auto frame = LZ4Codec::Wrap(input);
    std::vector<uint8_t> raw;
    for (auto _ : state) {
        LZ4Codec::Unwrap(frame, raw);
        benchmark::DoNotOptimize(raw.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// From a small message to the largest payload a 16-bit package carries.
#define VELMO_SIZES Arg(256)->Arg(4096)->Arg(65533)
BENCHMARK(BM_Raw_Compress)->VELMO_SIZES;
BENCHMARK(BM_RawOwned_Compress)->VELMO_SIZES;
BENCHMARK(BM_Frame_Wrap)->VELMO_SIZES;
BENCHMARK(BM_Raw_Decompress)->VELMO_SIZES;
BENCHMARK(BM_RawOwned_Decompress)->VELMO_SIZES;
BENCHMARK(BM_Frame_Unwrap)->VELMO_SIZES;
BENCHMARK(BM_Frame_UnwrapInto)->VELMO_SIZES;

}  // namespace

BENCHMARK_MAIN();
