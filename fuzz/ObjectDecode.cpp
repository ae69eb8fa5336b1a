// Decoding arbitrary bytes with the object serializer: it must never crash, hang or over-allocate,
// and whatever it accepts must encode again stably (encode, decode, encode gives the same bytes).
// Set VELMO_FUZZ_WRITE_SEEDS to a directory to write a few valid encodings there as a seed corpus.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Serialization/ObjectSerializer.h"
#include "gamecore/GameCoreModule.h"

namespace FuzzTypes {

using namespace Velmo::Serialization;

// Base and Derived form a chain, so a shared_ptr<Base> slot can carry either type and the decoder
// has to build the one the bytes name.
struct Base : Object {
    int32_t Id = 0;
    Velmo::String Name;
    VELMO_RECORD(Base, "Fuzz.Base", Object, Id, Name)
};

struct Derived : Base {
    // A signed 16-bit enumeration with a negative member, in contrast to Flag's unsigned byte, so
    // both signs and two widths of underlying type are covered.
    enum class Kind : int16_t { A = 1, B = -2 };
    VELMO_NESTED_ENUM(Kind, "Fuzz.Derived+Kind")
    Kind Mode = Kind::A;
    std::shared_ptr<Base> Child;  // may hold a Derived: records nest without a fixed end
    VELMO_RECORD(Derived, "Fuzz.Derived", Base, Mode, Child)
};

enum class Flag : uint8_t { Off, On };
VELMO_ENUM(Flag, "Fuzz.Flag")

struct Everything : Object {
    bool B = false;
    int8_t I8 = 0;
    uint8_t U8 = 0;
    int16_t I16 = 0;
    uint16_t U16 = 0;
    int32_t I32 = 0;
    uint32_t U32 = 0;
    int64_t I64 = 0;
    uint64_t U64 = 0;
    char16_t C = 0;
    float F = 0;
    double D = 0;
    Velmo::Decimal M;
    Velmo::String S;
    Velmo::Guid G;
    Velmo::TimeSpan T;
    Velmo::DateTime Dt;
    Flag E = Flag::Off;
    std::optional<int32_t> N;
    std::optional<Velmo::DateTime> Nd;
    Velmo::Array<bool> Bools;
    Velmo::Array<char16_t> Chars;
    Velmo::Array<Velmo::Decimal> Decimals;
    Velmo::Array<int64_t> Longs;
    Velmo::Array<Velmo::String> Strings;
    // Arrays of arrays of arrays: each inner array has its own length, so the lengths may differ
    // at every level.
    Velmo::Array<Velmo::Array<Velmo::Array<int32_t>>> Cube;
    Velmo::Array<Flag> Flags;
    Velmo::Array<std::optional<int32_t>> Maybes;
    Velmo::Array<std::shared_ptr<Base>> Records;
    std::shared_ptr<Base> One;
    VELMO_RECORD(Everything, "Fuzz.Everything", Object, B, I8, U8, I16, U16, I32, U32, I64, U64, C, F, D, M, S, G, T,
                 Dt, E, N, Nd, Bools, Chars, Decimals, Longs, Strings, Cube, Flags, Maybes, Records, One)
};

VELMO_DEFINE_RECORDS(Base, Derived, Everything)

const TypeModule& Module() {
    // Built on the first call and kept for the life of the process. Serializer() stores this
    // object's address in its options, so it must not be a temporary.
    static const TypeModule module = [] {
        TypeModule m;
        m.FullName = "Fuzz";
        // Records and enumerations are registered by separate calls; a type added to this
        // namespace needs its entry here as well as its macro.
        m.AddRecords<Base, Derived, Everything>();
        m.Add<Derived::Kind, Flag>();
        return m;
    }();
    return module;
}

}  // namespace FuzzTypes

namespace {

using namespace Velmo::Serialization;

// One serializer serves the seed writer and every fuzz input, so its setup is paid once. It knows
// the game's own module besides the fuzz types, which lets inputs reach those types too.
const ObjectSerializer& Serializer() {
    static const ObjectSerializer serializer = [] {
        // A fixed nine-hour offset keeps local times independent of the machine's zone, so an
        // input behaves the same wherever it is replayed. Setting it in here puts it in place
        // before this serializer handles any value.
        Velmo::TimeZoneInfo::SetLocal(Velmo::TimeZoneInfo::Fixed(Velmo::TimeSpan(9, 0, 0)));
        ObjectSerializerOptions options;
        options.Modules.push_back(&GameCore::GameCoreModule());
        options.Modules.push_back(&FuzzTypes::Module());
        return ObjectSerializer(options);
    }();
    return serializer;
}

// Writes five files, seed0 to seed4, into a directory that must already exist, because ofstream
// does not create one.
void WriteSeeds(const std::string& dir) {
    using namespace FuzzTypes;
    auto e = std::make_shared<Everything>();
    e->S = "text \xC3\xA9";
    e->Dt = Velmo::DateTime(2024, 1, 2, 3, 4, 5, 6, Velmo::DateTimeKind::Local);
    e->N = 5;
    e->Bools = {true};
    e->Chars = {u'a', u'\u4E2D'};
    // The value 15 with a scale of 1, that is 1.5, so the scale is not left at zero.
    e->Decimals = {Velmo::Decimal::FromParts(15, 0, 0, false, 1)};
    e->Strings = {Velmo::String("a"), Velmo::String()};
    e->Cube = {Velmo::Array<Velmo::Array<int32_t>>{Velmo::Array<int32_t>{1, 2}}};
    e->Flags = {Flag::On};
    e->Maybes = {std::nullopt, 3};
    auto d = std::make_shared<Derived>();
    // A Derived held through the Base pointer gives the seed a nested record whose type differs
    // from the declared one.
    d->Child = std::make_shared<Derived>();
    e->Records = {d, nullptr, std::make_shared<Base>()};
    // The same object is already in Records, so this graph reaches one instance by two routes.
    e->One = d;
    int n = 0;
    auto write = [&](const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(dir + "/seed" + std::to_string(n++), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    const ObjectSerializer& s = Serializer();
    write(s.Serialize(e));
    write(s.Serialize(d));
    // The last three seeds have no record at the top: two arrays and a plain integer.
    write(s.Serialize(Velmo::Array<Velmo::String>{Velmo::String("x")}));
    write(s.Serialize(Velmo::Array<Velmo::Guid>{Velmo::Guid()}));
    write(s.Serialize(int32_t{5}));
}

}  // namespace

// libFuzzer calls this once before it runs any input, so the seeds are written at startup.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("VELMO_FUZZ_WRITE_SEEDS")) WriteSeeds(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ObjectSerializer& s = Serializer();
    BoxedValue value;
    // Only this first decode may fail. The later calls stand outside the try, so an exception from
    // them escapes and is reported as a crash.
    try {
        value = s.Deserialize(std::span<const uint8_t>(data, size));
    } catch (const Velmo::ArgumentException&) {
        return 0;
    } catch (const Velmo::NotSupportedException&) {
        return 0;
    } catch (const Velmo::InvalidCastException&) {
        return 0;
    } catch (const Velmo::EndOfStreamException&) {
        return 0;
    } catch (const Velmo::FormatException&) {
        return 0;
    }
    if (value.IsNull()) return 0;  // an absent value cannot be encoded again
    // The input itself is not compared, since accepted bytes need not be in the form the
    // serializer writes. The first encoding is the reference, and decoding and encoding it again
    // must reproduce it.
    std::vector<uint8_t> first = s.Serialize(value);
    std::vector<uint8_t> second = s.Serialize(s.Deserialize(first));
    if (first != second) {
        std::fprintf(stderr, "re-encoding is not stable\n");
        std::abort();
    }
    return 0;
}
