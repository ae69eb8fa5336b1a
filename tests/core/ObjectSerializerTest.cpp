/*
 * Pins down the byte format, error texts and diagnostic output of the Velmo object serializer with
 * hand-written expectations. The records and enums declared first are gathered into one type
 * module, which reaches a serializer through its options; a received type code is then resolved to
 * a formatter that reads the payload. Encoding starts with a 4-byte little-endian type code,
 * followed by the value, and record members repeat that tagging. Most tests compare encoded bytes
 * with literals and then decode them, so a changed type name, member order or literal affects
 * expectations elsewhere. Formatters keep state between calls, such as learned sizes and types
 * already met, so the order of calls inside a test can matter.
 */
#include "core/Serialization/ObjectSerializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <thread>

#include "core/Serialization/Formatters/ArrayFormatter.h"
#include "core/Serialization/Formatters/EnumFormatter.h"
#include "core/Serialization/Formatters/ObjectFormatter.h"
#include "core/Serialization/Formatters/PrimitiveFormatter.h"
#include "core/Serialization/NotSupportedSerializeTypeCodeException.h"
#include "core/Serialization/NotSupportedSerializeTypeException.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization {
namespace {

using Bytes = std::vector<uint8_t>;

// ---- Test types ---------------------------------------------------------------------------------

struct Sample : Object {
    // The three members start in different states: A is a present zero, B is absent because an
    // untouched String holds no value, and C is present but empty. An untouched Sample therefore
    // writes a tagged 0, an absent marker and an array with count 0.
    uint32_t A = 0;
    Velmo::String B;
    Velmo::Array<int32_t> C;
    VELMO_RECORD(Sample, "Tests.Sample", Object, A, B, C)
};

// Wraps a single value so that its member encoding can be looked at alone. Holder<int32_t> and
// Holder<uint8_t> are both read by code from one serializer, so instantiations need distinct codes
// although they share one name literal. The inline macro is why no instantiation appears in the
// VELMO_DEFINE_RECORDS list.
template <class T>
struct Holder : Object {
    T Value{};
    VELMO_INLINE_RECORD(Holder, "Tests.Holder", Object, Value)
};

struct Animal : Object {
    int32_t Legs = 0;
    VELMO_RECORD(Animal, "Tests.Animal", Object, Legs)
};

// Own members come ahead of inherited ones: a dump of a Dog shows Name before Legs.
struct Dog : Animal {
    Velmo::String Name;
    VELMO_RECORD(Dog, "Tests.Dog", Animal, Name)
};

// The underlying type sets the width on the wire, here one byte after the tag. Values without an
// enumerator, such as 200 or 9 in the tests, must survive a round trip unchanged.
enum class Color : uint8_t { Red = 1, Green = 2 };
VELMO_ENUM(Color, "Tests.Color")

struct Zoo : Object {
    std::shared_ptr<Animal> Star;
    Velmo::Array<std::shared_ptr<Animal>> Animals;
    Velmo::Array<Velmo::String> Names;
    Velmo::Array<Velmo::Array<int32_t>> Grid;
    Velmo::Array<Color> Colors;
    std::optional<int32_t> Maybe;
    Color Paint = Color::Red;
    Velmo::Guid Id;
    Velmo::DateTime Opened;
    Velmo::TimeSpan Open;
    Velmo::Decimal Fee;
    char16_t Grade = u'A';
    double Ratio = 0;
    int32_t Count = 7;  // not default zero, to see an absent value clear it
    // The order of this list is the order on the wire, and tests depend on it. Star must stay
    // first because a test looks for its tag at offset 5, and Maybe must stay sixth because
    // another test sends five absent markers before it.
    VELMO_RECORD(Zoo, "Tests.Zoo", Object, Star, Animals, Names, Grid, Colors, Maybe, Paint, Id, Opened, Open, Fee,
                 Grade, Ratio, Count)
};

struct Node : Object {
    // The self-reference lets a message nest as deep as its sender likes, which the depth limit
    // test uses.
    std::shared_ptr<Node> Next;
    VELMO_RECORD(Node, "Tests.Node", Object, Next)
};

// A record that shares ownership of itself.
struct Shared : Object, std::enable_shared_from_this<Shared> {
    int32_t X = 0;
    VELMO_RECORD(Shared, "Tests.Shared", Object, X)
};

// Neither this record nor Shared is in the test module. The test that uses them encodes with the
// same serializer before it decodes.
struct Flock : Object {
    Velmo::Array<std::shared_ptr<Shared>> Items;
    VELMO_RECORD(Flock, "Tests.Flock", Object, Items)
};

// Abstract only in its metadata: C++ can still construct it. That lets a test hand an instance to
// Serialize and get the constructor error.
struct AbstractThing : Object {
    int32_t X = 0;
    VELMO_ABSTRACT_RECORD(AbstractThing, "Tests.AbstractThing", Object, X)
};

// This record and CollideB have different names but hash to the same code, 0xF8BD5D08. Changing
// either name would most likely end the collision that the error test needs.
struct CollideA : Object {
    VELMO_RECORD(CollideA, "Tests.Collide2532", Object)
};
struct CollideB : Object {
    VELMO_RECORD(CollideB, "Tests.Collide35517", Object)
};

// The System.Text prefix in the declared name is what makes the default ignore list drop this
// record from the known types. The C++ namespace plays no part.
struct Ignored : Object {
    int32_t X = 0;
    VELMO_RECORD(Ignored, "System.Text.Ignored", Object, X)
};

// Arrays of arrays exist only where a member declares them, as here.
struct Kennel : Object {
    // Covers arrays of arrays whose innermost elements are records, which may be null, or enums.
    Velmo::Array<Velmo::Array<std::shared_ptr<Dog>>> Packs;
    Velmo::Array<Velmo::Array<Color>> Palettes;
    VELMO_RECORD(Kennel, "Tests.Kennel", Object, Packs, Palettes)
};

VELMO_DEFINE_RECORDS(Sample, Animal, Dog, Zoo, Node, Shared, Flock, AbstractThing, CollideA, CollideB, Ignored, Kennel)

}  // namespace
}  // namespace Velmo::Serialization

namespace GameCore::FriendSystem::Protocols {
class C2M_DeleteFriend : public Velmo::Serialization::Object {
public:
    // The top-level table expects the literal code 0x17B6B6C0 for this enum, whereas the code of
    // Color is computed with CodeOf. Keep the declared name, including the plus sign before the
    // nested part, in step with that literal.
    enum class DeleteType : uint8_t { Friend = 0 };
    VELMO_NESTED_ENUM(DeleteType, "GameCore.FriendSystem.Protocols.C2M_DeleteFriend+DeleteType")
    VELMO_RECORD(C2M_DeleteFriend, "GameCore.FriendSystem.Protocols.C2M_DeleteFriend", Velmo::Serialization::Object)
};

VELMO_DEFINE_RECORDS(C2M_DeleteFriend)
}  // namespace GameCore::FriendSystem::Protocols

namespace Velmo::Serialization {
namespace {

using GameCore::FriendSystem::Protocols::C2M_DeleteFriend;

// Lists the types that a serializer may meet by code before it has seen them by type.
// AbstractThing and Ignored are added on purpose, so that a test can show they are filtered out.
const TypeModule& TestModule() {
    // The options store a pointer to the module, so it needs static storage to outlive the
    // serializers built from them. Initialization of a local static is also thread-safe.
    static const TypeModule module = [] {
        TypeModule m;
        m.FullName = "Tests";
        m.AddRecords<Sample, Animal, Dog, Zoo, Node, AbstractThing, CollideA, CollideB, Ignored, Holder<int32_t>,
                     Holder<uint8_t>, Kennel>();
        m.Add<Color, C2M_DeleteFriend::DeleteType>();
        return m;
    }();
    return module;
}

// Appends to the default module list instead of replacing it, so the built-in types stay known.
// Each call returns a fresh object that a test can alter without touching the others.
ObjectSerializerOptions TestOptions() {
    ObjectSerializerOptions o;
    o.Modules.push_back(&TestModule());
    return o;
}

// Puts the low byte first: 0x4441CDFC, the code of System.Int32, becomes FC CD 41 44.
Bytes Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// Codes of types that are not arrays have their two low bits clear, and array depth goes there.
// System.Int32 is 0x4441CDFC, its array 0x4441CDFD and its array of arrays 0x4441CDFE.
uint32_t CodeOf(const TypeInfo& t) { return Reflections::HashTypeCode(t); }

// Requires both the exception type and its exact text. Only E and types derived from it are caught
// here; another exception leaves the helper and fails the test through the framework.
template <class E, class F>
void ExpectThrowWithMessage(F&& f, const std::string& message) {
    try {
        f();
        // Reached only if the call returned normally. It records a failure without throwing, so
        // the checks after this one still run.
        ADD_FAILURE() << "expected an error: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.what(), message);
    }
}

class ObjectSerializerTest : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so cached formatters and learned buffer
    // sizes start fresh. Tests that look at first-use behaviour depend on this.
    ObjectSerializer serializer{TestOptions()};
};

// ---- Base types at the top level ----------------------------------------------------------------

struct TopLevelCase {
    const char* name;
    std::function<Bytes(const ObjectSerializer&)> encode;
    Bytes expected;
    std::function<bool(const ObjectSerializer&, const Bytes&)> readsBack;
};

// Both lambdas capture their own copy of the value, since they run long after this call has
// returned. The type S is deduced from the argument, so the literals in the table spell out their
// width, as in int8_t{-2}.
template <class S>
TopLevelCase Top(const char* name, S value, Bytes expected) {
    return {name, [value](const ObjectSerializer& s) { return s.Serialize(value); }, std::move(expected),
            [value](const ObjectSerializer& s, const Bytes& b) { return s.Deserialize<S>(b) == value; }};
}

// Covers the 17 base types and several arrays. Arrays of int, bool, char and double pack their
// elements without tags after a 4-byte count, while guid and string arrays tag each element.
// String lengths count UTF-8 bytes in groups of seven bits, low group first: 200 is 72 + 128,
// written as C8 01.
TEST_F(ObjectSerializerTest, BaseTypesAtTopLevel) {
    // The digits are all different so that byte order shows. The first three groups are written
    // low byte first, giving 33 22 11 00, 55 44 and 77 66, and the last eight bytes keep their
    // printed order.
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    const std::string long200(200, 'x');
    const TopLevelCase cases[] = {
        Top("int 5", int32_t{5}, {0xFC, 0xCD, 0x41, 0x44, 0x05, 0x00, 0x00, 0x00}),
        Top("bool", true, Cat({Le32(0x96D03930), {0x01}})),
        Top("sbyte", int8_t{-2}, Cat({Le32(0x55128E20), {0xFE}})),
        Top("byte", uint8_t{0xAB}, Cat({Le32(0x016DCD50), {0xAB}})),
        Top("short", int16_t{-2}, Cat({Le32(0x0B670F24), {0xFE, 0xFF}})),
        Top("ushort", uint16_t{0x1234}, Cat({Le32(0x235B2340), {0x34, 0x12}})),
        Top("uint", uint32_t{0xDEADBEEF}, Cat({Le32(0x22F20A7C), {0xEF, 0xBE, 0xAD, 0xDE}})),
        Top("long", int64_t{-1}, Cat({Le32(0xF951D74C), Bytes(8, 0xFF)})),
        Top("ulong", uint64_t{0x0102030405060708}, Cat({Le32(0x6CCCC6A4), {8, 7, 6, 5, 4, 3, 2, 1}})),
        Top("float", 1.5f, Cat({Le32(0x8C0E9040), {0x00, 0x00, 0xC0, 0x3F}})),
        Top("double", -2.0, Cat({Le32(0x246EA580), {0, 0, 0, 0, 0, 0, 0x00, 0xC0}})),
        Top("char ascii", u'A', Cat({Le32(0xCBB28784), {0x41}})),
        Top("char two bytes", u'\u00E9', Cat({Le32(0xCBB28784), {0xC3, 0xA9}})),
        Top("char three bytes", u'\u4E2D', Cat({Le32(0xCBB28784), {0xE4, 0xB8, 0xAD}})),
        Top("decimal 1.5", Decimal::FromParts(15, 0, 0, false, 1),
            Cat({Le32(0xF9F41B2C), {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x01, 0x00}})),
        Top("decimal -1", Decimal::FromInt64(-1),
            Cat({Le32(0xF9F41B2C), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}})),
        Top("string empty", String(""), Cat({Le32(0x2DD45A30), {0x00, 0x00}})),
        Top("string e-acute", String("\xC3\xA9"), Cat({Le32(0x2DD45A30), {0x00, 0x02, 0xC3, 0xA9}})),
        Top("string 200", String(long200), Cat({Le32(0x2DD45A30), {0x00, 0xC8, 0x01}, Bytes(200, 'x')})),
        Top("guid", guid,
            Cat({Le32(0xDD637680),
                 {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}})),
        Top("timespan", TimeSpan(-1), Cat({Le32(0x857B0798), Bytes(8, 0xFF)})),
        Top("datetime unspecified", DateTime(0x0102030405060708, DateTimeKind::Unspecified),
            Cat({Le32(0x27400F40), {0x00, 8, 7, 6, 5, 4, 3, 2, 1}})),
        Top("datetime utc", DateTime(0x0102030405060708, DateTimeKind::Utc),
            Cat({Le32(0x27400F40), {0x01, 8, 7, 6, 5, 4, 3, 2, 0x41}})),
        Top("int array", Array<int32_t>{1, 2}, Cat({Le32(0x4441CDFD), {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}})),
        Top("bool array", Array<bool>{true, false}, Cat({Le32(0x96D03931), {2, 0, 0, 0, 1, 0}})),
        Top("char array", Array<char16_t>{u'a', u'\u00E9'}, Cat({Le32(0xCBB28785), {2, 0, 0, 0, 0x61, 0xC3, 0xA9}})),
        Top("empty double array", Array<double>{}, Cat({Le32(0x246EA581), {0, 0, 0, 0}})),
        Top("guid array of two", Array<Guid>{guid, guid},
            Cat({Le32(0xDD637681),
                 {2, 0, 0, 0},
                 Le32(0xDD637680),
                 Bytes(guid.ToByteArray().begin(), guid.ToByteArray().end()),
                 Le32(0xDD637680),
                 Bytes(guid.ToByteArray().begin(), guid.ToByteArray().end())})),
        Top("string array with absent", Array<String>{String("a"), String()},
            Cat({Le32(0x2DD45A31), {2, 0, 0, 0}, Le32(0x2DD45A30), {0x00, 0x01, 'a'}, Le32(AbsentCode)})),
        Top("nested enum", C2M_DeleteFriend::DeleteType::Friend, Cat({Le32(0x17B6B6C0), {0x00}})),
    };
    for (const TopLevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.encode(serializer);
        EXPECT_EQ(bytes, c.expected);
        // Decodes the literal bytes, not the ones just produced, so a mistake made alike in
        // writing and reading cannot hide.
        EXPECT_TRUE(c.readsBack(serializer, c.expected));
    }
    // Absent values exist on the wire at the top level too, though they cannot be encoded there.
    EXPECT_EQ(serializer.Deserialize<String>(Cat({Le32(0x2DD45A30), {0xFF}})), std::nullopt);
    EXPECT_TRUE(serializer.Deserialize<Array<uint8_t>>(Cat({Le32(0x016DCD51), Le32(AbsentCode)})).IsNull());
    EXPECT_TRUE(serializer.Deserialize<Array<Guid>>(Cat({Le32(0xDD637681), Le32(AbsentCode)})).IsNull());
}

// Broken UTF-8 must not fail the read; it turns into U+FFFD, which is EF BF BD in UTF-8. A cut
// sequence such as E4 B8 gives one replacement, while the encoded surrogate ED A0 80 gives one for
// each of its three bytes.
TEST_F(ObjectSerializerTest, MalformedTextReadsAsReplacementCharacter) {
    struct Case {
        const char* name;
        // Holds what follows the type code: the presence byte, the length and the text bytes.
        Bytes payload;
        std::string expected;
    };
    // Some expected literals are split before the letter b. A hex escape takes in all hex digits
    // that follow it, and b would count as one.
    const Case cases[] = {
        {"invalid lead",
         {0x00, 0x03, 'a', 0xFF, 'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {"truncated sequence",
         {0x00, 0x03, 0xE4, 0xB8, 'b'},
         "\xEF\xBF\xBD"
         "b"},
        {"sequence cut by the string's end", {0x00, 0x03, 'a', 0xE4, 0xB8}, "a\xEF\xBF\xBD"},
        {"encoded surrogate", {0x00, 0x03, 0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(serializer.Deserialize<String>(Cat({Le32(0x2DD45A30), c.payload})), c.expected);
    }
    // Text that is not UTF-8 is written as well-formed UTF-8, and a lone UTF-16 surrogate as U+FFFD.
    EXPECT_EQ(serializer.Serialize(String("a\xFF")), Cat({Le32(0x2DD45A30), {0x00, 0x04, 'a', 0xEF, 0xBF, 0xBD}}));
    EXPECT_EQ(serializer.Serialize(char16_t{0xD800}), Cat({Le32(0xCBB28784), {0xEF, 0xBF, 0xBD}}));
    // A char that needs two UTF-16 units cannot be one char.
    EXPECT_EQ(serializer.Deserialize<char16_t>(Cat({Le32(0xCBB28784), {0xF0, 0x9F, 0x98, 0x80}})), u'\uFFFD');
}

// ---- Members ------------------------------------------------------------------------------------

struct MemberCase {
    const char* name;
    std::function<Bytes(const ObjectSerializer&)> encode;
    Bytes member;
};

// The read-back check uses the equality of T. For a shared_ptr that compares addresses, so a
// record case works only with a null pointer, as in the table.
template <class T>
MemberCase Member(const char* name, T value, Bytes member) {
    return {name,
            [value](const ObjectSerializer& s) {
                Holder<T> h;
                h.Value = value;
                Bytes b = s.Serialize(h);
                // Reading back gives the same member value.
                EXPECT_EQ(s.Deserialize<Holder<T>>(b)->Value, value);
                // Drops the holder's 4-byte code and its presence byte; what remains is the tagged
                // member.
                return Bytes(b.begin() + 5, b.end());
            },
            std::move(member)};
}

// An absent value has no payload: the marker FF FF FF FF takes the place of the type code. An
// empty string or array keeps its tag, so empty and absent stay distinct. A nullable that holds a
// value is written like the plain type, with no trace of the optional.
TEST_F(ObjectSerializerTest, MembersAreTaggedValues) {
    const MemberCase cases[] = {
        Member("bool true", true, {0x30, 0x39, 0xD0, 0x96, 0x01}),
        Member("empty string", String(""), {0x30, 0x5A, 0xD4, 0x2D, 0x00, 0x00}),
        Member("e-acute", String("\xC3\xA9"), {0x30, 0x5A, 0xD4, 0x2D, 0x00, 0x02, 0xC3, 0xA9}),
        Member("int array", Array<int32_t>{1, 2},
               {0xFD, 0xCD, 0x41, 0x44, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}),
        Member("absent string", String(), {0xFF, 0xFF, 0xFF, 0xFF}),
        Member("absent array", Array<int32_t>::Null(), {0xFF, 0xFF, 0xFF, 0xFF}),
        Member("empty array", Array<int32_t>{}, {0xFD, 0xCD, 0x41, 0x44, 0x00, 0x00, 0x00, 0x00}),
        Member("absent nullable", std::optional<int32_t>(), {0xFF, 0xFF, 0xFF, 0xFF}),
        Member("present nullable", std::optional<int32_t>(3), {0xFC, 0xCD, 0x41, 0x44, 0x03, 0x00, 0x00, 0x00}),
        Member("byte enum", Color::Green, Cat({Le32(CodeOf(TypeOf<Color>())), {0x02}})),
        Member("unnamed enum value", static_cast<Color>(200), Cat({Le32(CodeOf(TypeOf<Color>())), {200}})),
        Member("absent record", std::shared_ptr<Animal>(), {0xFF, 0xFF, 0xFF, 0xFF}),
        Member("nested absent", Array<Array<int32_t>>{Array<int32_t>::Null()},
               Cat({Le32(0x4441CDFE), {1, 0, 0, 0}, Le32(AbsentCode)})),
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encode(serializer), c.member);
    }
}

// The payload reads as presence 0x00, the UInt32 code and 7, the String code with presence, length
// 2 and "ab", then the Int32 array code with count 0. B and C differ in how they say empty or
// absent, which is why C is checked with HasValue.
TEST_F(ObjectSerializerTest, RecordExample) {
    Sample s;
    s.A = 7;
    s.B = "ab";
    const Bytes payload = {0x00, 0x7C, 0x0A, 0xF2, 0x22, 0x07, 0x00, 0x00, 0x00, 0x30, 0x5A, 0xD4, 0x2D,
                           0x00, 0x02, 0x61, 0x62, 0xFD, 0xCD, 0x41, 0x44, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(serializer.Serialize(s), Cat({Le32(CodeOf(Sample::StaticType())), payload}));

    auto back = serializer.Deserialize<Sample>(Cat({Le32(CodeOf(Sample::StaticType())), payload}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->A, 7u);
    EXPECT_EQ(back->B, "ab");
    EXPECT_TRUE(back->C.HasValue());
    EXPECT_TRUE(back->C.empty());
}

TEST_F(ObjectSerializerTest, AbsentAndPresentRecords) {
    const Bytes code = Le32(CodeOf(Sample::StaticType()));
    EXPECT_EQ(serializer.Deserialize<Sample>(Cat({code, {0xFF}})), nullptr);
    // Only 0xFF means absent; members the bytes do not carry keep their constructor values.
    Bytes present = Cat({code, {0x01}, Le32(AbsentCode), Le32(AbsentCode), Le32(AbsentCode)});
    auto s = serializer.Deserialize<Sample>(present);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->A, 0u);
    EXPECT_FALSE(s->B);
    EXPECT_TRUE(s->C.IsNull());

    Zoo z;
    auto bytes = serializer.Serialize(z);
    auto back = serializer.Deserialize<Zoo>(bytes);
    EXPECT_EQ(back->Star, nullptr);
    EXPECT_FALSE(back->Maybe);
    EXPECT_EQ(back->Count, 7);
    // An absent marker for a value-type member makes it zero.
    auto holder = serializer.Deserialize<Holder<int32_t>>(
        Cat({Le32(CodeOf(Holder<int32_t>::StaticType())), {0x00}, Le32(AbsentCode)}));
    // The member type is plain int32_t, which has no absent state, so the marker must be accepted
    // and not refused as a type mismatch.
    EXPECT_EQ(holder->Value, 0);
}

TEST_F(ObjectSerializerTest, DerivedRecordInBaseMemberReadsBackDerived) {
    Zoo z;
    auto dog = std::make_shared<Dog>();
    dog->Legs = 4;
    dog->Name = "Rex";
    z.Star = dog;
    // Mixes a base record, a derived one and a null in one array, so the type has to be taken from
    // each element's tag and not from the declared element type. The dog is also the value of
    // Star.
    z.Animals = {std::make_shared<Animal>(), dog, nullptr};
    Bytes bytes = serializer.Serialize(z);
    // The member is tagged with the derived record's code.
    Bytes dogCode = Le32(CodeOf(Dog::StaticType()));
    // Offset 5 skips the code of Zoo and its presence byte, which is where the first member, Star,
    // begins.
    EXPECT_TRUE(std::equal(dogCode.begin(), dogCode.end(), bytes.begin() + 5));

    auto back = serializer.Deserialize<Zoo>(bytes);
    auto* star = dynamic_cast<Dog*>(back->Star.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Legs, 4);
    EXPECT_EQ(star->Name, "Rex");
    ASSERT_EQ(back->Animals.size(), 3u);
    // Compares addresses, because a type is identified by its single TypeInfo object.
    EXPECT_EQ(&back->Animals[0]->GetType(), &Animal::StaticType());
    EXPECT_EQ(&back->Animals[1]->GetType(), &Dog::StaticType());
    EXPECT_EQ(back->Animals[2], nullptr);
    // A derived record also reads as its base at the top level.
    EXPECT_EQ(serializer.Deserialize<Animal>(serializer.Serialize(*dog))->Legs, 4);
}

TEST_F(ObjectSerializerTest, RecordsReadFromOneArrayAreSeparateObjects) {
    Zoo z;
    for (int32_t legs : {1, 2, 3}) {
        auto a = std::make_shared<Animal>();
        a->Legs = legs;
        z.Animals.push_back(a);
    }
    z.Animals.push_back(nullptr);
    auto back = serializer.Deserialize<Zoo>(serializer.Serialize(z));
    ASSERT_EQ(back->Animals.size(), 4u);
    back->Animals[0]->Legs = 9;
    // Element 0 is first changed and then replaced, which releases the decoded object. Its
    // neighbours must come through both steps unharmed.
    back->Animals[0] = std::make_shared<Animal>();
    EXPECT_EQ(back->Animals[1]->Legs, 2);
    EXPECT_EQ(back->Animals[3], nullptr);
    // An element outlives the message it came in.
    std::shared_ptr<Animal> kept = back->Animals[2];
    back.reset();
    EXPECT_EQ(kept->Legs, 3);

    // A record that shares ownership of itself still can, after being read as an element.
    Flock f;
    f.Items = {std::make_shared<Shared>(), std::make_shared<Shared>()};
    f.Items[1]->X = 5;
    auto flock = serializer.Deserialize<Flock>(serializer.Serialize(f));
    ASSERT_EQ(flock->Items.size(), 2u);
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr has set up the object's
    // internal weak pointer. A reader that creates elements in another way than make_shared must
    // still set it.
    EXPECT_EQ(flock->Items[1]->shared_from_this(), flock->Items[1]);
    EXPECT_EQ(flock->Items[1]->X, 5);
}

TEST_F(ObjectSerializerTest, AnyNonZeroByteOfABooleanMemberReadsAsTrue) {
    Holder<bool> h;
    h.Value = true;
    Bytes bytes = serializer.Serialize(h);
    // A Holder<bool> ends with the value itself, so changing the last byte changes only the
    // boolean. The reader accepts 0x02 as true, and writing it again gives 0x01, so the odd byte
    // is not kept.
    bytes.back() = 0x02;
    auto read = serializer.Deserialize<Holder<bool>>(bytes);
    EXPECT_TRUE(read->Value);
    bytes.back() = 0x01;
    EXPECT_EQ(serializer.Serialize(*read), bytes);
}

TEST_F(ObjectSerializerTest, RichRecordRoundTripsByteForByte) {
    ScopedTimeOverride time;
    // Opened is a Local time, whose encoding goes through the local zone. A fixed offset of two
    // hours keeps the test from depending on the machine's settings.
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan(2, 0, 0)));
    Zoo z;
    z.Star = std::make_shared<Dog>();
    z.Animals = {std::make_shared<Animal>()};
    // Puts an absent string beside an empty one, as the next line does with arrays, since a round
    // trip could easily merge the two.
    z.Names = {String("a"), String(), String("")};
    z.Grid = {Array<int32_t>{1}, Array<int32_t>::Null(), Array<int32_t>{}};
    z.Colors = {Color::Red, static_cast<Color>(9)};
    z.Maybe = -1;
    z.Paint = Color::Green;
    z.Id = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    z.Opened = DateTime(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Local);
    z.Open = TimeSpan(1, 2, 3);
    z.Fee = Decimal::FromParts(12345, 0, 0, true, 2);
    z.Grade = u'\u00E9';
    z.Ratio = 0.25;
    z.Count = -3;
    Bytes bytes = serializer.Serialize(z);
    // No type is given here, so the code in the bytes alone decides what is built, and the box
    // reports that type.
    BoxedValue box = serializer.Deserialize(bytes);
    EXPECT_EQ(box.Type(), &Zoo::StaticType());
    EXPECT_EQ(serializer.Serialize(box), bytes);
    // Get is called on an rvalue and may empty the box, so serializing the box has to come first.
    auto back = std::move(box).Get<std::shared_ptr<Zoo>>();
    EXPECT_EQ(back->Names[1], std::nullopt);
    EXPECT_EQ(back->Names[2], "");
    EXPECT_TRUE(back->Grid[1].IsNull());
    EXPECT_TRUE(back->Grid[2].HasValue());
    EXPECT_EQ(back->Opened, z.Opened);
    EXPECT_EQ(back->Opened.Kind(), DateTimeKind::Local);
}

// Each member keeps what it learned about its type from the first value it met, whether that
// value was read or written; a serializer that has only read must still write the same bytes.
TEST_F(ObjectSerializerTest, MembersFirstMetWhileReadingWriteTheSameBytes) {
    Zoo z;
    auto dog = std::make_shared<Dog>();
    dog->Name = "Rex";
    z.Star = std::make_shared<Animal>();
    // The element type changes from Dog to Animal and back. A type remembered from the previous
    // element must not be applied to the next one.
    z.Animals = {dog, std::make_shared<Animal>(), dog};
    z.Names = {String("a"), String()};
    z.Colors = {Color::Green, static_cast<Color>(9)};
    z.Maybe = 5;
    z.Paint = Color::Green;
    z.Fee = Decimal::FromParts(7, 0, 0, false, 1);
    const Bytes bytes = serializer.Serialize(z);

    // A separate serializer is needed because the fixture's one has already written a Zoo and is
    // no longer in its first-use state.
    ObjectSerializer reader(TestOptions());
    auto back = reader.Deserialize<Zoo>(bytes);
    EXPECT_EQ(reader.Serialize(*back), bytes);
    // The member declared as the base met the base first; a derived value still gets its own code.
    back->Star = dog;
    Bytes withDog = reader.Serialize(*back);
    EXPECT_EQ(&reader.Deserialize<Zoo>(withDog)->Star->GetType(), &Dog::StaticType());
    z.Star = dog;
    EXPECT_EQ(withDog, serializer.Serialize(z));
}

// ---- DateTime kinds -----------------------------------------------------------------------------

TEST_F(ObjectSerializerTest, DateTimeKindsAcrossTwoZones) {
    ScopedTimeOverride time;
    const auto writerZone = TimeZoneInfo::Fixed(TimeSpan(9, 0, 0));
    const auto readerZone = TimeZoneInfo::Fixed(TimeSpan(-5, 0, 0));
    const int64_t noonTicks = DateTime(2024, 1, 1, 12, 0, 0).Ticks();
    // The wire sets this bit for UTC ticks. A Local time gets it too, since it is converted to UTC
    // first, so only the kind byte, 1 or 2, tells the two apart.
    const int64_t bit62 = int64_t{1} << 62;
    struct Case {
        const char* name;
        DateTime written;
        uint8_t kindByte;
        int64_t wireTicks;
        DateTime read;
        DateTimeKind readKind;
    };
    const Case cases[] = {
        {"unspecified", DateTime(noonTicks, DateTimeKind::Unspecified), 0, noonTicks, DateTime(noonTicks),
         DateTimeKind::Unspecified},
        {"utc", DateTime(noonTicks, DateTimeKind::Utc), 1, noonTicks | bit62, DateTime(noonTicks), DateTimeKind::Utc},
        // 12:00 at +9 is 03:00 UTC, which is 22:00 of the day before at -5.
        {"local", DateTime(noonTicks, DateTimeKind::Local), 2, DateTime(2024, 1, 1, 3, 0, 0).Ticks() | bit62,
         DateTime(2023, 12, 31, 22, 0, 0), DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set again for each case, because the previous pass left the reader's zone in
        // place.
        TimeZoneInfo::SetLocal(writerZone);
        Bytes bytes = serializer.Serialize(c.written);
        Bytes expected = Cat({Le32(0x27400F40), {c.kindByte}});
        // Builds the eight tick bytes low byte first. With bit 62 set, the last byte gains 0x40,
        // so a top byte of 0x08 would become 0x48.
        for (int i = 0; i < 8; ++i)
            expected.push_back(static_cast<uint8_t>(static_cast<uint64_t>(c.wireTicks) >> (8 * i)));
        EXPECT_EQ(bytes, expected);
        TimeZoneInfo::SetLocal(readerZone);
        DateTime read = serializer.Deserialize<DateTime>(bytes);
        EXPECT_EQ(read.Ticks(), c.read.Ticks());
        EXPECT_EQ(read.Kind(), c.readKind);
    }
}

// ---- Learned sizes ------------------------------------------------------------------------------

TEST_F(ObjectSerializerTest, LearnedBufferSizes) {
    auto encodeString = [&](size_t length) {
        Holder<String> h;
        h.Value = std::string(length, 'x');
        return serializer.Serialize(h).size();
    };
    // Asking for the formatter creates it without encoding anything, so it has no size hint yet.
    // The same pointer is used after the later calls and shows the values they teach it.
    const IFormatter* f = serializer.Resolver().ResolveFormatter(Holder<String>::StaticType());
    EXPECT_EQ(f->DataSize(), std::nullopt);
    struct Step {
        size_t length;
        size_t encoded;
        int learned;
    };
    // code 4 + presence 1 + tag 4 + string tag 1 + varint length 2 or 3 + text
    const Step steps[] = {{688, 700, 700}, {89, 100, 700}, {39987, 40000, 32768}, {89, 100, 32768}};
    for (const Step& s : steps) {
        EXPECT_EQ(encodeString(s.length), s.encoded);
        EXPECT_EQ(f->DataSize(), s.learned);
    }
    // After a large output, a small one of the same type does not hold on to a large buffer.
    Holder<String> big, small;
    big.Value = std::string(100000, 'x');
    small.Value = "x";
    serializer.Serialize(big);
    EXPECT_LE(serializer.Serialize(small).capacity(), size_t{32768});
    // Built-in formatters keep their fixed hints.
    serializer.Serialize(Array<int32_t>(std::vector<int32_t>(1000)));
    EXPECT_EQ(serializer.Resolver().ResolveFormatter(TypeOf<Array<int32_t>>())->DataSize(), std::nullopt);
}

// ---- Type mismatches and hostile input ----------------------------------------------------------

TEST_F(ObjectSerializerTest, ReceivedTypeMustFitMemberOrElement) {
    const Bytes holderInt = Le32(CodeOf(Holder<int32_t>::StaticType()));
    const Bytes zoo = Le32(CodeOf(Zoo::StaticType()));
    struct Case {
        const char* name;
        Bytes bytes;
        std::string message;
        // Chooses the expected exception: a bad member gives ArgumentException, a bad array
        // element gives InvalidCastException.
        bool member;
    };
    const Case cases[] = {
        {"byte for int member", Cat({holderInt, {0x00}, Le32(0x016DCD50), {0x05}}),
         "Object of type 'System.Byte' cannot be converted to type 'System.Int32'.", true},
        {"enum for its underlying type",
         Cat({Le32(CodeOf(Holder<uint8_t>::StaticType())), {0x00}, Le32(CodeOf(TypeOf<Color>())), {1}}),
         "Object of type 'Tests.Color' cannot be converted to type 'System.Byte'.", true},
        {"unrelated record", Cat({zoo, {0x00}, Le32(CodeOf(Sample::StaticType())), {0xFF}}),
         "Object of type 'Tests.Sample' cannot be converted to type 'Tests.Animal'.", true},
        {"record for byte member",
         Cat({Le32(CodeOf(Holder<uint8_t>::StaticType())), {0x00}, Le32(CodeOf(Animal::StaticType())), {0xFF}}),
         "Object of type 'Tests.Animal' cannot be converted to type 'System.Byte'.", true},
        {"string for nullable int",
         Cat({zoo,
              {0x00},
              Le32(AbsentCode),
              Le32(AbsentCode),
              Le32(AbsentCode),
              Le32(AbsentCode),
              Le32(AbsentCode),
              Le32(0x2DD45A30),
              {0xFF}}),
         "Object of type 'System.String' cannot be converted to type 'System.Int32?'.", true},
        {"int array for string array", Cat({Le32(0x2DD45A31), {1, 0, 0, 0}, Le32(0x4441CDFD), {0, 0, 0, 0}}),
         "Object of type 'System.Int32[]' cannot be stored in an array of type 'System.String[]'.", false},
    };
    // Members and elements that have already read their expected type must still refuse another.
    Zoo warm;
    warm.Star = std::make_shared<Animal>();
    warm.Maybe = 1;
    // Reading valid messages first gives the members and elements a remembered type, so the cases
    // below exercise that path rather than a first meeting.
    serializer.Deserialize(serializer.Serialize(warm));
    serializer.Deserialize(serializer.Serialize(Holder<int32_t>()));
    serializer.Deserialize(serializer.Serialize(Holder<uint8_t>()));
    serializer.Deserialize(serializer.Serialize(Array<String>{String("a")}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.member)
            ExpectThrowWithMessage<ArgumentException>([&] { serializer.Deserialize(c.bytes); }, c.message);
        else
            ExpectThrowWithMessage<InvalidCastException>([&] { serializer.Deserialize(c.bytes); }, c.message);
    }
    // Here the bytes are valid on their own and only the requested type is wrong, so the error is
    // about casting the result and names no member or array.
    ExpectThrowWithMessage<InvalidCastException>(
        [&] { serializer.Deserialize<String>(serializer.Serialize(int32_t{1})); },
        "Unable to cast object of type 'System.Int32' to type 'System.String'.");
    ExpectThrowWithMessage<InvalidCastException>([&] { serializer.Deserialize<Dog>(serializer.Serialize(Animal())); },
                                                 "Unable to cast object of type 'Tests.Animal' to type 'Tests.Dog'.");
    // An absent reference converts to any reference form.
    EXPECT_EQ(serializer.Deserialize<Sample>(Cat({Le32(0x2DD45A30), {0xFF}})), nullptr);
}

TEST_F(ObjectSerializerTest, HostileInputIsRejectedBeforeAllocating) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Counts and lengths have to be checked against the bytes that are left. Three ints need 12
    // bytes and 11 are given. A tagged element takes at least 4 bytes, so 64 bytes hold 16
    // elements and 17 must fail. For decimals the count 0x10000000 times 16 is 2^32, which wraps
    // to 0 in 32-bit arithmetic, so the check needs care with overflow.
    const Case endOfStream[] = {
        {"empty", {}},
        {"short code", {0xFC, 0xCD}},
        {"huge int array count", Cat({Le32(0x4441CDFD), {0xFE, 0xFF, 0xFF, 0xFF}, Bytes(64, 0)})},
        {"int array count past the end by one", Cat({Le32(0x4441CDFD), {3, 0, 0, 0}, Bytes(11, 0)})},
        {"huge decimal array count", Cat({Le32(0xF9F41B2D), {0x00, 0x00, 0x00, 0x10}, Bytes(64, 0)})},
        {"huge char array count", Cat({Le32(0xCBB28785), {0x00, 0x00, 0x00, 0x10}, Bytes(64, 'a')})},
        {"huge tagged array count", Cat({Le32(0x2DD45A31), {0xFE, 0xFF, 0xFF, 0x7F}, Bytes(64, 0xFF)})},
        {"tagged array count over a quarter of the rest", Cat({Le32(0x2DD45A31), {17, 0, 0, 0}, Bytes(64, 0xFF)})},
        {"huge string length", Cat({Le32(0x2DD45A30), {0x00, 0xFF, 0xFF, 0xFF, 0x7F}, Bytes(16, 'a')})},
        {"string past the end", Cat({Le32(0x2DD45A30), {0x00, 0x05, 'a', 'b'}})},
        {"char cut after its lead byte", Cat({Le32(0xCBB28784), {0xC3}})},
        {"char cut inside its sequence", Cat({Le32(0xCBB28784), {0xE4, 0xB8}})},
        {"char array element cut short", Cat({Le32(0xCBB28785), {2, 0, 0, 0, 'a', 0xE4}})},
        {"record cut after presence", Cat({Le32(CodeOf(Sample::StaticType())), {0x00}})},
    };
    for (const Case& c : endOfStream) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(serializer.Deserialize(c.bytes), EndOfStreamException);
    }
    ExpectThrowWithMessage<FormatException>(
        [&] {
            // Four groups of seven one-bits and a last group of 0x0F make 32 one-bits, which is -1
            // as a signed integer.
            serializer.Deserialize(Cat({Le32(0x2DD45A30), {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}));
        },
        "BinaryReader encountered an invalid string length of -1 characters.");
    ExpectThrowWithMessage<FormatException>(
        [&] {
            // The fifth byte still has its continuation bit set, and a 32-bit value never needs a
            // sixth.
            serializer.Deserialize(Cat({Le32(0x2DD45A30), {0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}}));
        },
        "Too many bytes in what should have been a 7 bit encoded Int32.");
    ExpectThrowWithMessage<ArgumentException>(
        [&] {
            // A short guid gives its own argument error rather than an end-of-stream error.
            serializer.Deserialize(Cat({Le32(0xDD637680), Bytes(15, 0)}));
        },
        "Byte array for GUID must be exactly 16 bytes long.");
    ExpectThrowWithMessage<ArgumentException>(
        [&] {
            // Byte 14 of a decimal is its scale, and 29 is one more than the largest allowed, 28.
            serializer.Deserialize(Cat({Le32(0xF9F41B2C), Bytes(12, 0), {0, 0, 29, 0}}));
        },
        "Decimal byte array constructor requires an array of length four containing valid decimal bytes.");
    // The ticks are 0x3FFFFFFFFFFFFFFF. The two top bits are clear, so this is purely a value
    // beyond the range of DateTime.
    EXPECT_THROW(serializer.Deserialize(Cat({Le32(0x27400F40), {0x00}, Bytes(7, 0xFF), {0x3F}})),
                 ArgumentOutOfRangeException);

    // A self-referencing record nested without end stops at the depth limit instead of the stack.
    const Bytes node = Le32(CodeOf(Node::StaticType()));
    Bytes deep = node;
    // Each step opens one more node with its presence byte and then tags that node's Next as
    // another Node. The message also ends too early, but the depth limit must be hit long before
    // that, which is why a FormatException is expected.
    for (int i = 0; i < 100000; ++i) deep.insert(deep.end(), {0x00, node[0], node[1], node[2], node[3]});
    EXPECT_THROW(serializer.Deserialize(deep), FormatException);
    // ... while a nesting within the limit still decodes.
    auto head = std::make_shared<Node>();
    // With the node made before the loop this gives a chain of 201 records.
    for (int i = 0; i < 200; ++i) {
        auto n = std::make_shared<Node>();
        n->Next = head;
        head = n;
    }
    EXPECT_NO_THROW(serializer.Deserialize(serializer.Serialize(head)));
}

// The last member of Zoo is a number, so even a message that is one byte short is incomplete. The
// kind of error depends on where the cut falls, hence the broad exception type.
TEST_F(ObjectSerializerTest, EveryTruncationOfAValidMessageFailsCleanly) {
    Zoo z;
    z.Star = std::make_shared<Dog>();
    z.Names = {String("abc"), String()};
    z.Grid = {Array<int32_t>{1, 2, 3}};
    z.Colors = {Color::Green};
    z.Maybe = 1;
    const Bytes bytes = serializer.Serialize(z);
    for (size_t n = 0; n < bytes.size(); ++n) {
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(serializer.Deserialize(cut), std::exception) << n;
    }
    // Bytes after the value are left alone; a reader stays right after the value.
    Bytes twice = Cat({bytes, bytes, {0xAA}});
    EXPECT_NO_THROW(serializer.Deserialize(twice));
    // Reading through a BinaryReader allows several values in one buffer. This works only if a
    // read takes exactly its own bytes: the first ends at bytes.size(), and after the second only
    // 0xAA is left.
    BinaryReader reader(twice);
    serializer.Deserialize(reader);
    EXPECT_EQ(reader.Position(), bytes.size());
    serializer.Deserialize(reader);
    EXPECT_EQ(reader.Remaining(), 1u);
}

// ---- Resolver -----------------------------------------------------------------------------------

class ExposedResolver : public DefaultTypeResolver {
public:
    using DefaultTypeResolver::CacheFormatter;
    using DefaultTypeResolver::DefaultTypeResolver;
};

TEST_F(ObjectSerializerTest, ErrorMessages) {
    // A separate resolver keeps the failed registrations below away from the fixture's serializer.
    // ExposedResolver makes CacheFormatter callable from here.
    ExposedResolver resolver(TestOptions());
    const ObjectSerializerOptions& options = resolver.Options();
    using namespace Formatters;
    // This code, like 0xABCDEF01 below, ends in binary 01 and so stands for an array of an unknown
    // type. The error must report the code as received, not that of the element.
    ExpectThrowWithMessage<NotSupportedSerializeTypeCodeException>([&] { serializer.Deserialize(Le32(0x0000ABCD)); },
                                                                   "Not supported serialize type code: 0x0000ABCD.");
    try {
        serializer.Deserialize(Le32(0xABCDEF01));
        ADD_FAILURE();
    } catch (const NotSupportedSerializeTypeCodeException& e) {
        EXPECT_EQ(e.TypeCode(), 0xABCDEF01u);
    }
    EXPECT_STREQ(NotSupportedSerializeTypeException(TypeOf<std::optional<int32_t>>()).what(),
                 "Not supported serialize type: 'System.Int32?'.");
    // The formatter for System.Int32 is there from the start, so adding another one is already a
    // duplicate.
    ExpectThrowWithMessage<ArgumentException>([&] { resolver.CacheFormatter(std::make_unique<Int32Formatter>()); },
                                              "Duplicate formatter of type: 'System.Int32'");
    // Order matters: the first type resolved keeps the code, and the second one is named in the
    // error.
    resolver.ResolveFormatter(CollideA::StaticType());
    ExpectThrowWithMessage<ArgumentException>([&] { resolver.ResolveFormatter(CollideB::StaticType()); },
                                              "Duplicate formatter of code: '0xF8BD5D08' (Tests.Collide35517)");
    // The earlier entry stays, and a later attempt fails again rather than succeeding half-way.
    EXPECT_EQ(&resolver.ResolveFormatter(0xF8BD5D08u)->Type(), &CollideA::StaticType());
    EXPECT_THROW(resolver.ResolveFormatter(CollideB::StaticType()), ArgumentException);
    ExpectThrowWithMessage<NotSupportedException>([&] { serializer.Serialize(AbstractThing()); },
                                                  "'Tests.AbstractThing' not parameter less ctor.");
    ExpectThrowWithMessage<ArgumentException>(
        [&] { ObjectFormatter(resolver, TypeOf<Array<std::shared_ptr<Sample>>>(), options); }, "Argument is array.");
    ExpectThrowWithMessage<ArgumentException>([&] { EnumFormatter(resolver, TypeOf<Array<Color>>()); },
                                              "Argument is array.");
    ExpectThrowWithMessage<ArgumentException>([&] { ArrayFormatter(resolver, TypeOf<int32_t>()); },
                                              "Argument not a array.");
    // The low bits say depth 1, but no type has the remaining code 0x12345678.
    ExpectThrowWithMessage<NotSupportedException>([&] { ArrayFormatter(resolver, 0x12345679u); },
                                                  "Type of TypeCode: 0x12345679 not found.");
    // Two bits of the code hold the depth, so 3 is the deepest array that can be written.
    ExpectThrowWithMessage<NotSupportedException>([&] { serializer.Serialize(Array<Array<Array<Array<int32_t>>>>{}); },
                                                  "Not support for D > 3 Jegged array.");
    ExpectThrowWithMessage<ArgumentNullException>([&] { serializer.Serialize(std::shared_ptr<Sample>()); }, "obj");
    ExpectThrowWithMessage<ArgumentNullException>([&] { serializer.Serialize(String()); }, "obj");
    ExpectThrowWithMessage<EndOfStreamException>(
        [&] {
            serializer.Deserialize(Bytes{1, 2});
        },
        "Unable to read beyond the end of the stream.");
}

TEST_F(ObjectSerializerTest, KnownTypesFollowModulesAndIgnoreLists) {
    const ObjectSerializerOptions defaults;
    EXPECT_EQ(defaults.InitBufferCapacity, 512);
    EXPECT_EQ(defaults.MaxBufferCapacity, 32768);
    EXPECT_EQ(defaults.IgnoreNamespace.size(), 37u);
    EXPECT_EQ(defaults.IgnoreAssembly.size(), 27u);
    ASSERT_EQ(defaults.Modules.size(), 1u);
    // The module lists 12 records and 2 enums; the abstract record and the ignored one drop out,
    // which leaves 12. CollideA and CollideB both count, because their clash appears only when
    // formatters are resolved.
    EXPECT_EQ(serializer.Resolver().Types().size(), 17u + 12u);  // the base types first, then the test module's
    EXPECT_EQ(serializer.Resolver().Types()[0], &TypeOf<bool>());
    const IFormatter* sample = serializer.Resolver().ResolveFormatter(CodeOf(Sample::StaticType()));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->ToString(), "ObjectFormatter{ Tests.Sample#0x" + Hex8(CodeOf(Sample::StaticType())) + " }");
    // Arrays resolve by code at every depth the code gives, whether or not a member declares it.
    EXPECT_EQ(&serializer.Resolver().ResolveFormatter(0x2DD45A31u)->Type(), &TypeOf<Array<String>>());
    EXPECT_EQ(serializer.Resolver().ResolveFormatter(0x2DD45A31u)->ToString(),
              "ArrayFormatter{ System.String[]#0x2DD45A31 }");
    // The low bits of 0x2DD45A33 are 3: strings nested in three levels of arrays.
    EXPECT_EQ(&serializer.Resolver().ResolveFormatter(0x2DD45A33u)->Type(), &TypeOf<Array<Array<Array<String>>>>());
    struct Level {
        uint32_t code;
        const TypeInfo* type;
    };
    // Each row sets the depth in the low bits of an element code. No member in the test types
    // declares a three-level array of Node, so that type has to come from the code alone.
    const Level levels[] = {
        {CodeOf(Node::StaticType()) | 1, &TypeOf<Array<std::shared_ptr<Node>>>()},
        {CodeOf(TypeOf<C2M_DeleteFriend::DeleteType>()) | 1, &TypeOf<Array<C2M_DeleteFriend::DeleteType>>()},
        {CodeOf(Dog::StaticType()) | 2, &TypeOf<Array<Array<std::shared_ptr<Dog>>>>()},
        {CodeOf(TypeOf<Color>()) | 2, &TypeOf<Array<Array<Color>>>()},
        {CodeOf(Node::StaticType()) | 3, &TypeOf<Array<Array<Array<std::shared_ptr<Node>>>>>()},
    };
    for (const Level& l : levels) {
        const IFormatter* f = serializer.Resolver().ResolveFormatter(l.code);
        // An unknown code resolves to null, so the pointer is tested first; a failure is then
        // reported instead of crashing the test.
        EXPECT_EQ(f ? &f->Type() : nullptr, l.type) << Hex8(l.code);
    }
    // A type in an ignored namespace, an abstract record and a module with an ignored name are unknown.
    EXPECT_EQ(serializer.Resolver().ResolveFormatter(CodeOf(Ignored::StaticType())), nullptr);
    EXPECT_EQ(serializer.Resolver().ResolveFormatter(CodeOf(AbstractThing::StaticType())), nullptr);
    ObjectSerializerOptions options = TestOptions();
    // The module is called Tests, so an ignore entry need not spell out the whole name to match
    // it.
    options.IgnoreAssembly.push_back("Tes");
    EXPECT_EQ(ObjectSerializerOptions().IgnoreAssembly.size(), 27u);  // the defaults stay as they were
    EXPECT_EQ(TestOptions().IgnoreAssembly, defaults.IgnoreAssembly);
    EXPECT_FALSE(options.IgnoreAssembly == defaults.IgnoreAssembly);
    ObjectSerializer withoutTests(options);
    // The bytes come from a serializer that knows Sample and go to one that does not, so only
    // decoding fails.
    EXPECT_THROW(withoutTests.Deserialize(serializer.Serialize(Sample())), NotSupportedSerializeTypeCodeException);
    // ... though any record with a constructor can still be encoded.
    EXPECT_NO_THROW(serializer.Serialize(Ignored()));
}

TEST_F(ObjectSerializerTest, ArraysOfArraysRoundTrip) {
    auto rex = std::make_shared<Dog>();
    rex->Name = "Rex";
    Kennel k;
    // The three packs are a filled one with a null inside, an absent one and an empty one, which
    // must stay different after the round trip.
    k.Packs = {{rex, nullptr}, Array<std::shared_ptr<Dog>>::Null(), {}};
    k.Palettes = {{Color::Green, Color::Red}, Array<Color>::Null()};
    const Bytes bytes = serializer.Serialize(k);
    auto back = serializer.Deserialize<Kennel>(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Packs.size(), 3u);
    ASSERT_EQ(back->Packs[0].size(), 2u);
    EXPECT_EQ(back->Packs[0][0]->Name, "Rex");
    EXPECT_EQ(back->Packs[0][1], nullptr);
    EXPECT_TRUE(back->Packs[1].IsNull());
    EXPECT_TRUE(back->Packs[2].HasValue() && back->Packs[2].empty());
    EXPECT_EQ(back->Palettes, k.Palettes);
    EXPECT_EQ(serializer.Serialize(*back), bytes);
}

TEST_F(ObjectSerializerTest, DumpCachedFormatterAndDiagnostics) {
    std::vector<std::string> lines;
    ObjectSerializerOptions options = TestOptions();
    // The callback gets a view, so each line is copied into a string that lasts until the
    // comparison.
    options.DebugOutput = [&](std::string_view line) { lines.emplace_back(line); };
    ObjectSerializer s(options);
    Sample sample;
    sample.A = 7;
    s.Deserialize(s.Serialize(sample));
    const std::string code = Hex8(CodeOf(Sample::StaticType()));
    // The argument of Deserialize is evaluated first, so the SF lines of writing come before the
    // DF lines of reading. The CF line appears once, since reading uses the formatter that writing
    // created. An absent member shows empty parentheses and no formatter name, and the space at
    // the end of that line is part of the text.
    const std::vector<std::string> expected = {
        "CF Tests.Sample ObjectFormatter{ Tests.Sample#0x" + code + " }",
        "SF Tests.Sample.A=(7) Velmo.Serialization.Formatters.UInt32Formatter",
        "SF Tests.Sample.B=() ",
        "SF Tests.Sample.C=(System.Int32[]) Velmo.Serialization.Formatters.Int32ArrayFormatter",
        "DF Tests.Sample.A=(7) Velmo.Serialization.Formatters.UInt32Formatter",
        "DF Tests.Sample.B=() ",
        "DF Tests.Sample.C=(System.Int32[]) Velmo.Serialization.Formatters.Int32ArrayFormatter",
    };
    EXPECT_EQ(lines, expected);
    std::string dump = s.Resolver().DumpCachedFormatter();
    // rfind with position 0 can only match at the start, so this checks that the dump begins with
    // Boolean.
    EXPECT_EQ(dump.rfind("0x96D03930: System.Boolean\n", 0), 0u);
    EXPECT_NE(dump.find("0x" + code + ": Tests.Sample\n"), std::string::npos);
}

TEST(ObjectSerializerThreadsTest, TwoThreadsResolvingOneNewTypeShareOneFormatter) {
    // A race shows up only now and then, so the test is repeated with a new serializer each time.
    // Reusing one would find the formatter already cached after the first round.
    for (int round = 0; round < 50; ++round) {
        ObjectSerializer s(TestOptions());
        std::latch start(2);
        const IFormatter* got[2] = {};
        auto work = [&](int i) {
            // Holds both threads until the two have arrived, so that their lookups overlap as much
            // as possible.
            start.arrive_and_wait();
            // Even rounds: both by type; odd rounds: one by type, one by received code.
            bool byCode = round % 2 == 1 && i == 1;
            got[i] = byCode ? s.Resolver().ResolveFormatter(CodeOf(Zoo::StaticType()))
                            : s.Resolver().ResolveFormatter(Zoo::StaticType());
        };
        std::thread a(work, 0), b(work, 1);
        a.join();
        b.join();
        ASSERT_NE(got[0], nullptr);
        EXPECT_EQ(got[0], got[1]);
        std::string dump = s.Resolver().DumpCachedFormatter();
        std::string line = "0x" + Hex8(CodeOf(Zoo::StaticType())) + ": Tests.Zoo\n";
        size_t first = dump.find(line);
        ASSERT_NE(first, std::string::npos);
        // A second search starting just past the first match finds nothing, which shows that the
        // formatter was registered once.
        EXPECT_EQ(dump.find(line, first + 1), std::string::npos);
    }
}

TEST(ObjectSerializerThreadsTest, ConcurrentEncodeAndDecodeAgree) {
    ObjectSerializer s(TestOptions());
    Zoo z;
    z.Star = std::make_shared<Dog>();
    z.Names = {String("n")};
    // Made with another serializer so that s is still unused when the threads start and they
    // compete to create its formatters.
    const Bytes expected = ObjectSerializer(TestOptions()).Serialize(z);
    std::latch start(4);
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < 200; ++i) {
                Bytes b = s.Serialize(z);
                // Checks the direct encoding and also a full decode and encode. Threads only count
                // differences here, and the check comes after they have joined.
                if (b != expected || s.Serialize(s.Deserialize(b)) != expected) ++mismatches;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(mismatches, 0);
}

// ---- DumpObject ---------------------------------------------------------------------------------

TEST(DumpObjectTest, TextForms) {
    Sample s;
    s.A = 7;
    s.C = Array<int32_t>::Null();
    EXPECT_EQ(Reflections::DumpObject(s),
              R"({"$Type":"Tests.Sample","A":{"$Type":"System.UInt32","$Value":7},"B":null,"C":null})");
    s.B = "a b";
    s.C = {1};
    EXPECT_EQ(
        Reflections::DumpObject(s),
        R"({"$Type":"Tests.Sample","A":{"$Type":"System.UInt32","$Value":7},"B":{"$Type":"System.String","$Value":"a b"},"C":{"$Type":"System.Int32[]"}})");
    EXPECT_EQ(Reflections::DumpObject(static_cast<const Object*>(nullptr)), "null");
    // The pointer is declared as Animal, yet the dump describes the Dog it refers to, with the
    // derived record's own member first.
    EXPECT_EQ(Reflections::DumpObject(std::shared_ptr<Animal>(std::make_shared<Dog>())),
              R"({"$Type":"Tests.Dog","Name":null,"Legs":{"$Type":"System.Int32","$Value":0}})");
    EXPECT_EQ(Reflections::DumpObject(Color::Green),
              R"({"$Type":"Tests.Color","value__":{"$Type":"System.Byte","$Value":2}})");
    struct Case {
        std::string dump;
        const char* expected;
    };
    // The number cases sit on both sides of the switch to exponent form: 0.0001 stays plain and
    // 0.00001 becomes 1E-05. Size alone does not decide it for floats, as 1e7f gives 1E+07 while
    // the larger 16777216 is printed in full. Guid, Decimal, DateTime and TimeSpan print no value.
    const Case cases[] = {
        {Reflections::DumpObject(true), R"({"$Type":"System.Boolean","$Value":True})"},
        {Reflections::DumpObject(u'\u00E9'), "{\"$Type\":\"System.Char\",\"$Value\":\xC3\xA9}"},
        {Reflections::DumpObject(1.5), R"({"$Type":"System.Double","$Value":1.5})"},
        {Reflections::DumpObject(1e15), R"({"$Type":"System.Double","$Value":1E+15})"},
        {Reflections::DumpObject(123456789012345.0), R"({"$Type":"System.Double","$Value":123456789012345})"},
        {Reflections::DumpObject(0.0001), R"({"$Type":"System.Double","$Value":0.0001})"},
        {Reflections::DumpObject(0.00001), R"({"$Type":"System.Double","$Value":1E-05})"},
        {Reflections::DumpObject(-0.1f), R"({"$Type":"System.Single","$Value":-0.1})"},
        {Reflections::DumpObject(1e7f), R"({"$Type":"System.Single","$Value":1E+07})"},
        {Reflections::DumpObject(16777216.0f), R"({"$Type":"System.Single","$Value":16777216})"},
        {Reflections::DumpObject(int64_t{-5}), R"({"$Type":"System.Int64","$Value":-5})"},
        {Reflections::DumpObject(std::optional<int32_t>(3)), R"({"$Type":"System.Int32","$Value":3})"},
        {Reflections::DumpObject(std::optional<int32_t>()), "null"},
        {Reflections::DumpObject(Guid()), R"({"$Type":"System.Guid"})"},
        {Reflections::DumpObject(Decimal::FromInt64(1)), R"({"$Type":"System.Decimal"})"},
        {Reflections::DumpObject(DateTime()), R"({"$Type":"System.DateTime"})"},
        {Reflections::DumpObject(TimeSpan()), R"({"$Type":"System.TimeSpan"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.dump, c.expected);
}

}  // namespace
}  // namespace Velmo::Serialization
