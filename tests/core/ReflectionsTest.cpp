/*
 * Checks how types are described and turned into 32-bit codes: the text that is hashed for a type,
 * the code made from it, and the way back from a code to a type. The small record types below
 * supply the cases the built-in types lack: inheritance, a nested enum, an array, an optional and
 * a member that holds another record. In the codes tested here the low two bits carry the array
 * depth, so one code for an element type also yields the codes of its arrays. The last test writes
 * through a field's type-erased storage instead of hashing.
 */
#include "core/Serialization/Reflections.h"

#include <gtest/gtest.h>

#include "core/System/Errors.h"

namespace Velmo::Serialization {
namespace {

struct TestRecordBase : Object {
    int32_t BaseValue = 0;
    VELMO_RECORD(TestRecordBase, "Tests.TestRecordBase", Object, BaseValue)
};

struct TestRecord : TestRecordBase {
    enum class Mode : uint8_t { A, B };
    VELMO_NESTED_ENUM(Mode, "Tests.TestRecord+Mode")

    Velmo::String Name;
    Velmo::Array<Velmo::Guid> Ids;
    std::optional<int32_t> Maybe;
    Mode Kind = Mode::A;
    std::shared_ptr<TestRecordBase> Child;
    VELMO_RECORD(TestRecord, "Tests.TestRecord", TestRecordBase, Name, Ids, Maybe, Kind, Child)
};

struct Empty : Object {
    VELMO_RECORD(Empty, "Empty", Object)
};

VELMO_DEFINE_RECORDS(TestRecordBase, TestRecord, Empty)

TEST(ReflectionsTest, BaseTypeCodes) {
    struct Case {
        TypeKind kind;
        const char* name;
        uint32_t code;
    };
    const Case cases[] = {
        {TypeKind::Boolean, "System.Boolean", 0x96D03930},   {TypeKind::SByte, "System.SByte", 0x55128E20},
        {TypeKind::Byte, "System.Byte", 0x016DCD50},         {TypeKind::Int16, "System.Int16", 0x0B670F24},
        {TypeKind::UInt16, "System.UInt16", 0x235B2340},     {TypeKind::Int32, "System.Int32", 0x4441CDFC},
        {TypeKind::UInt32, "System.UInt32", 0x22F20A7C},     {TypeKind::Int64, "System.Int64", 0xF951D74C},
        {TypeKind::UInt64, "System.UInt64", 0x6CCCC6A4},     {TypeKind::Char, "System.Char", 0xCBB28784},
        {TypeKind::Single, "System.Single", 0x8C0E9040},     {TypeKind::Double, "System.Double", 0x246EA580},
        {TypeKind::Decimal, "System.Decimal", 0xF9F41B2C},   {TypeKind::String, "System.String", 0x2DD45A30},
        {TypeKind::Guid, "System.Guid", 0xDD637680},         {TypeKind::TimeSpan, "System.TimeSpan", 0x857B0798},
        {TypeKind::DateTime, "System.DateTime", 0x27400F40},
    };
    auto order = Reflections::AllowBaseSystemTypes();
    ASSERT_EQ(order.size(), 17u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TypeInfo& t = BaseTypeInfo(cases[i].kind);
        // Compares addresses, not names: both calls must give the same TypeInfo object for a kind,
        // and the table above must list the kinds in the order AllowBaseSystemTypes gives them.
        EXPECT_EQ(order[i], &t);
        EXPECT_EQ(t.FullName, cases[i].name);
        EXPECT_EQ(Reflections::HashedText(t), std::string(cases[i].name) + "{}");
        EXPECT_EQ(Reflections::HashTypeCode(t), cases[i].code) << cases[i].name;
        // The low two bits of the codes in the table are zero, so OR with 1 marks one array level
        // without touching the rest: Int32 0x4441CDFC becomes 0x4441CDFD.
        EXPECT_EQ(Reflections::HashTypeCode(*t.ArrayOf()), cases[i].code | 1) << cases[i].name;
    }
}

TEST(ReflectionsTest, HashedTextOrdersOwnMembersBeforeInherited) {
    // The text goes into the hash, so member names, their order, the comma after the last member
    // and the "[]" and "?" suffixes all affect the code. Renaming or reordering a member of
    // TestRecord changes it.
    EXPECT_EQ(Reflections::HashedText(TestRecord::StaticType()),
              "Tests.TestRecord{Name:System.String,Ids:System.Guid[],Maybe:System.Int32?,"
              "Kind:Tests.TestRecord+Mode,Child:Tests.TestRecordBase,BaseValue:System.Int32,}");
    // An enum is hashed as a single member value__ of its underlying type, here uint8_t and so
    // System.Byte; its constants A and B do not appear.
    EXPECT_EQ(Reflections::HashedText(TypeOf<TestRecord::Mode>()), "Tests.TestRecord+Mode{value__:System.Byte,}");
    EXPECT_EQ(Reflections::HashedText(Empty::StaticType()), "Empty{}");
    EXPECT_EQ(Empty::StaticType().Namespace(), "");
    EXPECT_EQ(TypeOf<TestRecord::Mode>().Namespace(), "Tests");
}

TEST(ReflectionsTest, ArrayDepthBitsAndFourLevelError) {
    const uint32_t intCode = 0x4441CDFC;
    EXPECT_EQ(Reflections::HashTypeCode(TypeOf<Array<int32_t>>()), intCode | 1);
    EXPECT_EQ(Reflections::HashTypeCode(TypeOf<Array<Array<int32_t>>>()), intCode | 2);
    EXPECT_EQ(Reflections::HashTypeCode(TypeOf<Array<Array<Array<int32_t>>>>()), intCode | 3);
    // The chain of ArrayOf() ends at three levels, the largest depth two bits can hold. TypeOf can
    // still name a fourth level, which HashTypeCode then refuses by throwing.
    EXPECT_EQ(TypeOf<Array<Array<Array<int32_t>>>>().ArrayOf(), nullptr);
    try {
        Reflections::HashTypeCode(TypeOf<Array<Array<Array<Array<int32_t>>>>>());
        FAIL() << "four levels must be refused";
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Not support for D > 3 Jegged array.");
    }
}

TEST(ReflectionsTest, FindTypeWrapsArrayLevels) {
    auto base = Reflections::AllowBaseSystemTypes();
    std::vector<const TypeInfo*> known(base.begin(), base.end());
    known.push_back(&TestRecord::StaticType());
    EXPECT_EQ(Reflections::FindType(known, 0x4441CDFC), &TypeOf<int32_t>());
    EXPECT_EQ(Reflections::FindType(known, 0x4441CDFD), &TypeOf<Array<int32_t>>());
    EXPECT_EQ(Reflections::FindType(known, 0x4441CDFE), &TypeOf<Array<Array<int32_t>>>());
    uint32_t recordCode = Reflections::HashTypeCode(TestRecord::StaticType());
    // Arrays of a record hold shared pointers, so the type found for one level is
    // Array<std::shared_ptr<TestRecord>>, not an array of TestRecord values.
    EXPECT_EQ(Reflections::FindType(known, recordCode | 1), &TypeOf<Array<std::shared_ptr<TestRecord>>>());
    EXPECT_EQ(Reflections::FindType(known, 0x12345678), nullptr);
}

TEST(ReflectionsTest, RecordStorageChecksAssignability) {
    TestRecord r;
    // Fields() lists the record's own members in declared order: Name 0, Ids 1, Maybe 2, Kind 3,
    // Child 4. The name check below stops the test if that order changes, before the slot is
    // written as the wrong type.
    const FieldInfo* child = TestRecord::StaticType().Fields()[4];
    ASSERT_EQ(child->Name, "Child");
    void* slot = child->Get(r);
    // The slot is declared as TestRecordBase. A derived TestRecord fits, an Empty shares only
    // Object with it and is refused with false, and null is accepted and clears the member.
    EXPECT_TRUE(child->Type().Ops.SetRecord(slot, std::make_shared<TestRecord>()));
    EXPECT_EQ(&r.Child->GetType(), &TestRecord::StaticType());
    EXPECT_FALSE(child->Type().Ops.SetRecord(slot, std::make_shared<Empty>()));
    EXPECT_TRUE(child->Type().Ops.SetRecord(slot, nullptr));
    EXPECT_EQ(r.Child, nullptr);
}

}  // namespace
}  // namespace Velmo::Serialization
