// Every message and record of the game core's module travels through the object encoding and
// comes back unchanged: once as built by its constructor (empty arrays stay empty arrays, absent
// values stay absent) and once with every member filled, nested records and arrays included.
#include <gtest/gtest.h>

#include <cstring>

#include "core/Serialization/ObjectSerializer.h"
#include "core/Serialization/Reflections.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore {
namespace {

using namespace Velmo::Serialization;

Velmo::Serialization::ObjectSerializerOptions Options() {
    ObjectSerializerOptions o;
    o.Modules.push_back(&GameCoreModule());
    return o;
}

template <class T>
void Put(void* p, T v) {
    // Copying the bytes writes through the untyped pointer without forming a typed reference to
    // it. T must match the member's real size, which is why the callers name it explicitly.
    std::memcpy(p, &v, sizeof v);
}

// Writes a non-default value of `type` into its storage `p`; `n` varies the values.
void Fill(const TypeInfo& type, void* p, int depth, int n) {
    // Signed kinds get negative values and the wide unsigned kinds get values with the top bit
    // set, so a lost sign or a narrowed integer changes the result.
    switch (type.Kind) {
    case TypeKind::Boolean: Put<bool>(p, true); break;
    case TypeKind::SByte: Put<int8_t>(p, static_cast<int8_t>(-1 - n)); break;
    case TypeKind::Byte: Put<uint8_t>(p, static_cast<uint8_t>(1 + n)); break;
    case TypeKind::Int16: Put<int16_t>(p, static_cast<int16_t>(-300 - n)); break;
    case TypeKind::UInt16: Put<uint16_t>(p, static_cast<uint16_t>(500 + n)); break;
    case TypeKind::Int32: Put<int32_t>(p, -70000 - n); break;
    case TypeKind::UInt32: Put<uint32_t>(p, 0x80000001u + n); break;
    case TypeKind::Int64: Put<int64_t>(p, -0x123456789LL - n); break;
    case TypeKind::UInt64: Put<uint64_t>(p, 0xF000000000000001ull + n); break;
    case TypeKind::Char: Put<char16_t>(p, static_cast<char16_t>(u'名' + n)); break;
    case TypeKind::Single: Put<float>(p, 1.25f + static_cast<float>(n)); break;
    case TypeKind::Double: Put<double>(p, -2.5 - n); break;
    case TypeKind::Decimal: break;
    case TypeKind::String: *static_cast<Velmo::String*>(p) = "名前 " + std::to_string(n); break;
    case TypeKind::Guid: *static_cast<Velmo::Guid*>(p) = Velmo::Guid::NewGuid(); break;
    case TypeKind::TimeSpan: *static_cast<Velmo::TimeSpan*>(p) = Velmo::TimeSpan(123456789 + n); break;
    // The remainder keeps the seconds between 5 and 54 however large n grows: n = 49 gives 54 and
    // n = 50 gives 5 again. Without it a late member would ask for an invalid time.
    case TypeKind::DateTime:
        *static_cast<Velmo::DateTime*>(p) = Velmo::DateTime(2018, 1, 2, 3, 4, 5 + n % 50, 6, Velmo::DateTimeKind::Utc);
        break;
    // An enumeration is filled through its underlying integer type, with n fixed at 1 so the value
    // does not grow with the member's position. A byte enumeration gets 2.
    case TypeKind::Enum: Fill(type.ElementType(), p, depth, 1); break;
    case TypeKind::Record: {
        // Records and arrays deeper than this stay as constructed, which ends the recursion for
        // types that contain themselves.
        if (depth > 2) break;
        auto obj = type.Create();
        // The members are taken from the created object's own type, so they fit the storage that
        // f->Get returns.
        for (const FieldInfo* f : obj->GetType().Fields()) Fill(f->Type(), f->Get(*obj), depth + 1, n + 1);
        ASSERT_TRUE(type.Ops.SetRecord(p, obj));
        break;
    }
    case TypeKind::Array:
        if (depth > 2) break;
        // The array is sized before its elements are addressed. They then get n and n + 1, so
        // swapped elements would show for the integer kinds.
        type.Ops.Assign(p, 2);
        for (size_t i = 0; i < 2; ++i) Fill(type.ElementType(), type.Ops.At(p, i), depth + 1, n + static_cast<int>(i));
        break;
    // Emplace makes the value present and returns its storage. The depth stays the same because a
    // nullable adds no nesting of its own.
    case TypeKind::Nullable: Fill(type.ElementType(), type.Ops.Emplace(p), depth, n); break;
    }
}

void ExpectRoundTrip(const ObjectSerializer& serializer, const Object& obj) {
    const std::string name = obj.GetType().FullName;
    std::vector<uint8_t> bytes = serializer.Serialize(obj);
    BoxedValue back = serializer.Deserialize(bytes);
    // A null result ends this check here, because the lines below dereference it.
    ASSERT_NE(back.Record(), nullptr) << name;
    // Type descriptions are compared by address: each type has a single one.
    EXPECT_EQ(&back.Record()->GetType(), &obj.GetType()) << name;
    // Encoding the decoded object again must give the same bytes; the dump comparison below then
    // checks the members as text, in case encoder and decoder lose the same thing.
    EXPECT_EQ(serializer.Serialize(*back.Record()), bytes) << name;
    EXPECT_EQ(Reflections::DumpObject(static_cast<const Object*>(back.Record().get())), Reflections::DumpObject(&obj))
        << name;
}

TEST(ProtocolRoundTripTest, EveryRecordAsConstructed) {
    ObjectSerializer serializer(Options());
    for (auto get : GameCoreModule().Types) {
        const TypeInfo& t = get();
        if (!t.IsRecord()) continue;
        auto obj = t.Create();
        ExpectRoundTrip(serializer, *obj);
    }
}

TEST(ProtocolRoundTripTest, EveryRecordFilled) {
    ObjectSerializer serializer(Options());
    int n = 0;
    for (auto get : GameCoreModule().Types) {
        const TypeInfo& t = get();
        if (!t.IsRecord()) continue;
        auto obj = t.Create();
        // n runs on across members and types instead of restarting, so neighbouring members of the
        // same kind usually hold different values and a mix-up between them shows.
        for (const FieldInfo* f : t.Fields()) Fill(f->Type(), f->Get(*obj), 0, n++);
        ExpectRoundTrip(serializer, *obj);
        // Guards the test itself: if Fill left a record at its defaults, the round trip would pass
        // without proving anything. Records without members cannot differ and are skipped.
        if (!t.Fields().empty()) {
            EXPECT_NE(serializer.Serialize(*obj), serializer.Serialize(*t.Create())) << t.FullName;
        }
    }
}

// A message with no members is its four code bytes and the presence byte.
TEST(ProtocolRoundTripTest, MessageWithoutMembers) {
    ObjectSerializer serializer(Options());
    for (auto get : GameCoreModule().Types) {
        const TypeInfo& t = get();
        if (t.FullName != "GameCore.CharacterSystem.Protocols.C2M_GetServerTime") continue;
        std::vector<uint8_t> bytes = serializer.Serialize(*t.Create());
        const uint32_t code = Reflections::HashTypeCode(t);
        // The code goes out lowest byte first: a code of 0x11223344 would give 44 33 22 11, then
        // 00.
        EXPECT_EQ(bytes, (std::vector<uint8_t>{static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8),
                                               static_cast<uint8_t>(code >> 16), static_cast<uint8_t>(code >> 24), 0}));
        return;
    }
    // Reached only when the loop ends without finding the name, so a renamed or unlisted type
    // fails instead of passing unchecked.
    FAIL() << "C2M_GetServerTime is not listed";
}

}  // namespace
}  // namespace GameCore
