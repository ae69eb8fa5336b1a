// Encode and decode of a message carrying 200 hero-like records (strings, arrays, nested records),
// with a warm resolver and for the first decode of codes the resolver has not seen yet.
#include <benchmark/benchmark.h>

#include "core/Serialization/ObjectSerializer.h"

namespace Bench {

using namespace Velmo::Serialization;

struct HeroSkill : Object {
    int32_t SkillId = 0;
    int32_t Level = 0;
    VELMO_RECORD(HeroSkill, "Bench.HeroSkill", Object, SkillId, Level)
};

struct EquipInfo : Object {
    Velmo::Guid ItemId;
    int32_t Position = 0;
    Velmo::Array<int32_t> Options;
    VELMO_RECORD(EquipInfo, "Bench.EquipInfo", Object, ItemId, Position, Options)
};

enum class Element : uint8_t { NONE, LAND, WATER, FIRE };
VELMO_ENUM(Element, "Bench.Element")

struct HeroData : Object {
    Velmo::Guid Id;
    int32_t HeroId = 0;
    int32_t Level = 0;
    int64_t Exp = 0;
    Velmo::String Name;
    Element Attribute = Element::NONE;
    bool Locked = false;
    Velmo::DateTime Obtained;
    Velmo::Array<int32_t> Badges;
    Velmo::Array<std::shared_ptr<HeroSkill>> Skills;
    Velmo::Array<std::shared_ptr<EquipInfo>> Equips;
    std::optional<int32_t> Favorability;
    VELMO_RECORD(HeroData, "Bench.HeroData", Object, Id, HeroId, Level, Exp, Name, Attribute, Locked, Obtained, Badges,
                 Skills, Equips, Favorability)
};

struct M2C_LoadHero : Object {
    uint8_t Result = 0;
    Velmo::Array<std::shared_ptr<HeroData>> Heroes;
    VELMO_RECORD(M2C_LoadHero, "Bench.M2C_LoadHero", Object, Result, Heroes)
};

VELMO_DEFINE_RECORDS(HeroSkill, EquipInfo, HeroData, M2C_LoadHero)

const TypeModule& Module() {
    static const TypeModule module = [] {
        TypeModule m;
        m.FullName = "Bench";
        m.AddRecords<HeroSkill, EquipInfo, HeroData, M2C_LoadHero>();
        m.Add<Element>();
        return m;
    }();
    return module;
}

ObjectSerializerOptions Options() {
    ObjectSerializerOptions o;
    o.Modules.push_back(&Module());
    return o;
}

M2C_LoadHero MakeMessage() {
    M2C_LoadHero m;
    for (int i = 0; i < 200; ++i) {
        auto h = std::make_shared<HeroData>();
        h->Id = Velmo::Guid::NewGuid();
        h->HeroId = 1000 + i;
        h->Level = i % 80;
        h->Exp = int64_t{i} * 12345;
        h->Name = "Hero number " + std::to_string(i);
        h->Attribute = static_cast<Element>(i % 4);
        h->Locked = i % 3 == 0;
        h->Obtained = Velmo::DateTime(2024, 1, 1 + i % 28, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
        h->Badges = {i, i + 1, i + 2, i + 3, i + 4, i + 5};
        for (int s = 0; s < 4; ++s) {
            auto skill = std::make_shared<HeroSkill>();
            skill->SkillId = i * 10 + s;
            skill->Level = s + 1;
            h->Skills.push_back(skill);
        }
        for (int e = 0; e < 2; ++e) {
            auto equip = std::make_shared<EquipInfo>();
            equip->ItemId = Velmo::Guid::NewGuid();
            equip->Position = e;
            equip->Options = {1, 2, 3};
            h->Equips.push_back(equip);
        }
        if (i % 2) h->Favorability = i;
        m.Heroes.push_back(h);
    }
    return m;
}

void BM_EncodeWarm(benchmark::State& state) {
    ObjectSerializer serializer(Options());
    M2C_LoadHero message = MakeMessage();
    size_t size = serializer.Serialize(message).size();
    for (auto _ : state) benchmark::DoNotOptimize(serializer.Serialize(message));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeWarm);

void BM_DecodeWarm(benchmark::State& state) {
    ObjectSerializer serializer(Options());
    std::vector<uint8_t> bytes = serializer.Serialize(MakeMessage());
    for (auto _ : state) benchmark::DoNotOptimize(serializer.Deserialize(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeWarm);

// A fresh serializer each time: the decode finds and creates the formatters of every code.
void BM_DecodeFirst(benchmark::State& state) {
    std::vector<uint8_t> bytes = ObjectSerializer(Options()).Serialize(MakeMessage());
    for (auto _ : state) {
        state.PauseTiming();
        auto serializer = std::make_unique<ObjectSerializer>(Options());
        state.ResumeTiming();
        benchmark::DoNotOptimize(serializer->Deserialize(bytes));
        state.PauseTiming();
        serializer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeFirst);

void BM_ConstructSerializer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<ObjectSerializer>(Options()));
}
BENCHMARK(BM_ConstructSerializer);

}  // namespace Bench

BENCHMARK_MAIN();
