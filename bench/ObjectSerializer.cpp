// Encode and decode of a message carrying 200 hero-like records (strings, arrays, nested records),
// with a warm resolver and for the first decode of codes the resolver has not seen yet; beside
// them msgpack-c on the same values, in its map form (member names, as self-describing as ours)
// and its array form (positions only).
#include <benchmark/benchmark.h>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <algorithm>
#include <array>
#include <optional>

#include "core/Serialization/ObjectSerializer.h"

namespace Bench {

using namespace Velmo::Serialization;

// A field added to this or any record below must also go into its VELMO_RECORD list, the msgpack
// copy in VELMO_ANCHOR_RECORDS and the copying in AnchorMessage; otherwise the two libraries are
// timed on different data.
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

// MakeMessage casts i % 4 to this type, so the four values have to stay contiguous from 0 for
// every record to hold a named one.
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
    // Set on odd records only, so a message carries 100 present and 100 absent values and both
    // cases are measured.
    std::optional<int32_t> Favorability;
    VELMO_RECORD(HeroData, "Bench.HeroData", Object, Id, HeroId, Level, Exp, Name, Attribute, Locked, Obtained, Badges,
                 Skills, Equips, Favorability)
};

struct M2C_LoadHero : Object {
    // MakeMessage leaves this at 0; the weight of the message is all in Heroes.
    uint8_t Result = 0;
    Velmo::Array<std::shared_ptr<HeroData>> Heroes;
    VELMO_RECORD(M2C_LoadHero, "Bench.M2C_LoadHero", Object, Result, Heroes)
};

VELMO_DEFINE_RECORDS(HeroSkill, EquipInfo, HeroData, M2C_LoadHero)

const TypeModule& Module() {
    // Built once, on the first call, and alive until the program ends. Options hands out its
    // address, so it must not become a local or a returned copy.
    static const TypeModule module = [] {
        TypeModule m;
        m.FullName = "Bench";
        // The same four records as in VELMO_DEFINE_RECORDS; the enum is registered by its own call
        // below.
        m.AddRecords<HeroSkill, EquipInfo, HeroData, M2C_LoadHero>();
        m.Add<Element>();
        return m;
    }();
    return module;
}

ObjectSerializerOptions Options() {
    ObjectSerializerOptions o;
    // Stores a pointer, not a module of its own, so every serializer made from these options
    // refers to the one static module.
    o.Modules.push_back(&Module());
    return o;
}

// Apart from the guids, which are new on each call, every value follows from the index, so two
// runs measure the same shape of data: 200 heroes with 800 skills, 400 equips and 1,200 badges.
M2C_LoadHero MakeMessage() {
    M2C_LoadHero m;
    for (int i = 0; i < 200; ++i) {
        auto h = std::make_shared<HeroData>();
        h->Id = Velmo::Guid::NewGuid();
        h->HeroId = 1000 + i;
        h->Level = i % 80;
        // The braces widen i before the multiplication, so the product is computed in 64 bits; the
        // last record gets 199 * 12345 = 2,456,655.
        h->Exp = int64_t{i} * 12345;
        h->Name = "Hero number " + std::to_string(i);
        h->Attribute = static_cast<Element>(i % 4);
        h->Locked = i % 3 == 0;
        // The day stays within 1 to 28: i = 27 gives 28 and i = 28 starts again at 1.
        h->Obtained = Velmo::DateTime(2024, 1, 1 + i % 28, 0, 0, 0, 0, Velmo::DateTimeKind::Utc);
        h->Badges = {i, i + 1, i + 2, i + 3, i + 4, i + 5};
        for (int s = 0; s < 4; ++s) {
            auto skill = std::make_shared<HeroSkill>();
            // Ids do not collide between heroes while s stays below 10: hero 3 gets 30 to 33, hero
            // 4 gets 40 to 43.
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
    // This untimed encode gives the size for the counters and also warms the serializer, so the
    // loop does not pay for first use.
    size_t size = serializer.Serialize(message).size();
    for (auto _ : state) benchmark::DoNotOptimize(serializer.Serialize(message));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeWarm);

void BM_DecodeWarm(benchmark::State& state) {
    ObjectSerializer serializer(Options());
    // The serializer that encodes here is the one that decodes in the loop, so whatever it keeps
    // from one call to the next is reused across iterations.
    std::vector<uint8_t> bytes = serializer.Serialize(MakeMessage());
    for (auto _ : state) benchmark::DoNotOptimize(serializer.Deserialize(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeWarm);

// A fresh serializer each time: the decode finds and creates the formatters of every code.
void BM_DecodeFirst(benchmark::State& state) {
    // Encoded by a temporary serializer of its own, so the ones timed below have seen nothing of
    // these types before their decode.
    std::vector<uint8_t> bytes = ObjectSerializer(Options()).Serialize(MakeMessage());
    for (auto _ : state) {
        // Construction is kept out of the time; BM_ConstructSerializer measures it instead.
        state.PauseTiming();
        auto serializer = std::make_unique<ObjectSerializer>(Options());
        state.ResumeTiming();
        benchmark::DoNotOptimize(serializer->Deserialize(bytes));
        state.PauseTiming();
        // Destroyed by hand while the timer is paused; left to the end of the scope, the
        // destructor would run on the clock. The timer has to be running again before the
        // iteration ends.
        serializer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeFirst);

// The time covers building the options and destroying the serializer as well, since both
// temporaries live and die within the timed statement. The static module is built at most once, so
// it does not weigh on each iteration.
void BM_ConstructSerializer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<ObjectSerializer>(Options()));
}
BENCHMARK(BM_ConstructSerializer);

// The same message for msgpack-c: a guid as its 16 bytes, a date as its ticks.
#define VELMO_ANCHOR_RECORDS(DEFINE)                                                                                   \
    struct HeroSkill {                                                                                                 \
        int32_t SkillId = 0;                                                                                           \
        int32_t Level = 0;                                                                                             \
        DEFINE(SkillId, Level)                                                                                         \
    };                                                                                                                 \
    struct EquipInfo {                                                                                                 \
        std::array<unsigned char, 16> ItemId{};                                                                        \
        int32_t Position = 0;                                                                                          \
        std::vector<int32_t> Options;                                                                                  \
        DEFINE(ItemId, Position, Options)                                                                              \
    };                                                                                                                 \
    struct HeroData {                                                                                                  \
        std::array<unsigned char, 16> Id{};                                                                            \
        int32_t HeroId = 0;                                                                                            \
        int32_t Level = 0;                                                                                             \
        int64_t Exp = 0;                                                                                               \
        std::string Name;                                                                                              \
        uint8_t Attribute = 0;                                                                                         \
        bool Locked = false;                                                                                           \
        int64_t Obtained = 0;                                                                                          \
        std::vector<int32_t> Badges;                                                                                   \
        std::vector<HeroSkill> Skills;                                                                                 \
        std::vector<EquipInfo> Equips;                                                                                 \
        std::optional<int32_t> Favorability;                                                                           \
        DEFINE(Id, HeroId, Level, Exp, Name, Attribute, Locked, Obtained, Badges, Skills, Equips, Favorability)        \
    };                                                                                                                 \
    struct M2C_LoadHero {                                                                                              \
        uint8_t Result = 0;                                                                                            \
        std::vector<HeroData> Heroes;                                                                                  \
        DEFINE(Result, Heroes)                                                                                         \
    };

namespace MapForm {
// Expanding one macro in two namespaces gives two separate sets of types with the same names and
// fields, differing only in how they pack, so the templates below work with either.
VELMO_ANCHOR_RECORDS(MSGPACK_DEFINE_MAP)
}
namespace ArrayForm {
// Here the order of the arguments is the format: reordering them changes which position each value
// is written to and read from.
VELMO_ANCHOR_RECORDS(MSGPACK_DEFINE)
}

// Copies the records into plain msgpack structs, turning the shared pointers into values held in
// the vectors. The pointers are dereferenced unchecked, so the source must hold no null entries;
// MakeMessage adds none.
template <class Message>
Message AnchorMessage(const M2C_LoadHero& source) {
    Message m;
    m.Result = source.Result;
    for (const auto& h : source.Heroes) {
        // The reference stays valid through the body, because Heroes does not grow again until the
        // next iteration.
        auto& out = m.Heroes.emplace_back();
        std::copy(h->Id.ToByteArray().begin(), h->Id.ToByteArray().end(), out.Id.begin());
        out.HeroId = h->HeroId;
        out.Level = h->Level;
        out.Exp = h->Exp;
        out.Name = Velmo::StrOrEmpty(h->Name);
        out.Attribute = static_cast<uint8_t>(h->Attribute);
        out.Locked = h->Locked;
        out.Obtained = h->Obtained.Ticks();
        out.Badges.assign(h->Badges.begin(), h->Badges.end());
        // The braces fill the struct by position, and both fields are int32_t, so swapping their
        // declarations would swap the values without a compile error.
        for (const auto& s : h->Skills) out.Skills.push_back({s->SkillId, s->Level});
        for (const auto& e : h->Equips) {
            auto& equip = out.Equips.emplace_back();
            std::copy(e->ItemId.ToByteArray().begin(), e->ItemId.ToByteArray().end(), equip.ItemId.begin());
            equip.Position = e->Position;
            equip.Options.assign(e->Options.begin(), e->Options.end());
        }
        // Copied as an optional, so an absent value stays absent instead of becoming 0.
        out.Favorability = h->Favorability;
    }
    return m;
}

template <class Message>
void BM_MsgpackEncode(benchmark::State& state) {
    // The conversion happens before the loop, so only packing is timed.
    const Message message = AnchorMessage<Message>(MakeMessage());
    size_t size = 0;
    for (auto _ : state) {
        // A new buffer for each iteration, since packing appends to what is there; its growth and
        // release are part of the measured time.
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, message);
        size = buffer.size();
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
// The explicit names tell the two instantiations apart in the results.
BENCHMARK(BM_MsgpackEncode<MapForm::M2C_LoadHero>)->Name("BM_MsgpackEncode/map");
BENCHMARK(BM_MsgpackEncode<ArrayForm::M2C_LoadHero>)->Name("BM_MsgpackEncode/array");

template <class Message>
void BM_MsgpackDecode(benchmark::State& state) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, AnchorMessage<Message>(MakeMessage()));
    for (auto _ : state) {
        // Decoding takes two steps, both timed: unpack builds a tree of generic objects owned by
        // the handle, then as() converts that tree into the message structs. The handle has to
        // outlive the conversion.
        msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
        Message decoded = handle.get().as<Message>();
        benchmark::DoNotOptimize(decoded.Heroes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_MsgpackDecode<MapForm::M2C_LoadHero>)->Name("BM_MsgpackDecode/map");
BENCHMARK(BM_MsgpackDecode<ArrayForm::M2C_LoadHero>)->Name("BM_MsgpackDecode/array");

}  // namespace Bench

// Defines main, so it must stand outside the namespace. The BENCHMARK lines above register their
// functions during static initialization, before main runs them.
BENCHMARK_MAIN();
