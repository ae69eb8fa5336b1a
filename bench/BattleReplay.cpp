// The server's check of a battle: VerifyBattle over every golden battle of tests/data/battles, on
// the battle fixture data. Reports battles checked per second, and per battle the generator's
// draws (32-bit words used) and the heap allocations and bytes the check makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "gamecore/battle/Model/BattleModel.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleCorpus.h"
#include "tests/support/GeneratorWords.h"

namespace {

std::atomic<int64_t> g_Allocations{0};
std::atomic<int64_t> g_Bytes{0};

// Out of line, so the compiler does not pair the replaced operators with malloc and free itself.
[[gnu::noinline]] void* Allocate(size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    g_Bytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

[[gnu::noinline]] void* AllocateAligned(size_t size, size_t alignment) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    g_Bytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded ? rounded : alignment);
}

[[gnu::noinline]] void Release(void* p) { std::free(p); }

}  // namespace

void* operator new(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
// The aligned forms too (memory resources allocate through them), so every allocation counts.
void* operator new(size_t size, std::align_val_t alignment) {
    if (void* p = AllocateAligned(size, static_cast<size_t>(alignment))) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }

namespace {

using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Testing::CorpusBattle;

struct Fixture {
    std::unique_ptr<GameCore::GameSettingContext> Context;
    std::vector<CorpusBattle> Battles;
};

const Fixture& Load() {
    static const Fixture fixture = [] {
        Fixture f;
        f.Context = std::make_unique<GameCore::GameSettingContext>(GameCore::GameSettingContext::ClientOptions());
        f.Context->Clear();
        GameCore::Testing::LoadBattleData(*f.Context);
        for (const auto& file : GameCore::BattleSystem::Testing::CorpusFiles())
            f.Battles.push_back(GameCore::BattleSystem::Testing::ReadCorpusFile(file));
        return f;
    }();
    return fixture;
}

void BM_VerifyBattle(benchmark::State& state) {
    const Fixture& f = Load();
    if (f.Battles.empty()) {
        state.SkipWithError("no corpus battles");
        return;
    }
    int64_t words = 0;
    for (const CorpusBattle& battle : f.Battles) {
        BattleModel model(*f.Context, battle.Data, GameCore::BattleSystem::Testing::MakeStages(battle.Cleared));
        model.ReplayUsedTrigger = battle.Rule;
        model.VerifyOrder(battle.Orders);
        model.GetBattleEndReslutData();
        words += Velmo::Testing::WordsDrawn(*model.BattleSeed(), battle.Data->Seed, 1000000);
    }
    const int64_t allocationsBefore = g_Allocations.load();
    const int64_t bytesBefore = g_Bytes.load();
    int64_t battles = 0;
    for (auto _ : state) {
        for (const CorpusBattle& battle : f.Battles) {
            auto result = BattleModel::VerifyBattle(*f.Context, battle.Data,
                                                    GameCore::BattleSystem::Testing::MakeStages(battle.Cleared),
                                                    battle.Orders, battle.Rule);
            benchmark::DoNotOptimize(result);
            ++battles;
        }
    }
    const double perBattle = 1.0 / static_cast<double>(f.Battles.size());
    state.counters["battles_per_s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["words_per_battle"] = static_cast<double>(words) * perBattle;
    const double checked = static_cast<double>(battles ? battles : 1);
    state.counters["allocs_per_battle"] = static_cast<double>(g_Allocations.load() - allocationsBefore) / checked;
    state.counters["bytes_per_battle"] = static_cast<double>(g_Bytes.load() - bytesBefore) / checked;
    state.SetItemsProcessed(battles);
}
BENCHMARK(BM_VerifyBattle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
