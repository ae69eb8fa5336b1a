/*
 * Registers a small set of enums and records in a TypeModule and checks what can be reached from
 * that list. The first test walks the getters and compares descriptions by address. The second
 * looks up array types by numeric code, then sends a nested array through a serializer that is
 * given the same module.
 */
#include "core/Serialization/TypeModule.h"

#include "core/Serialization/ObjectSerializer.h"
#include "core/Serialization/Reflections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::Listed {

enum class Size : uint8_t { Small, Large };
VELMO_ENUM(Size, "Tests.Listed.Size")

struct Crate : Velmo::Serialization::Object {
    enum class Lid : uint8_t { Open, Shut };
    VELMO_NESTED_ENUM(Lid, "Tests.Listed.Crate+Lid")

    Size Kind = Size::Small;
    Velmo::Array<Lid> Lids;
    VELMO_RECORD(Crate, "Tests.Listed.Crate", Velmo::Serialization::Object, Kind, Lids)
};

struct Pallet : Velmo::Serialization::Object {
    Velmo::Array<std::shared_ptr<Crate>> Crates;
    VELMO_RECORD(Pallet, "Tests.Listed.Pallet", Velmo::Serialization::Object, Crates)
};

// The order matters: the first test expects these names in sequence and reads entries 1 and 2 by
// index.
VELMO_DEFINE_TYPES(AddListedTypes, enum Size, Crate, enum Crate::Lid, Pallet)

}  // namespace Tests::Listed

namespace Velmo::Serialization {
namespace {

using namespace Tests::Listed;

TEST(TypeModuleTest, TheListKeepsItsOrderAndEveryEntryHasItsArray) {
    TypeModule module;
    AddListedTypes(module);
    std::vector<std::string> names;
    for (TypeGetter get : module.Types) {
        const TypeInfo& t = get();
        names.push_back(t.FullName);
        // No member declares Size[]: listing the enumeration is what makes its array known.
        ASSERT_NE(t.ArrayOf(), nullptr) << t.FullName;
        EXPECT_EQ(t.ArrayOf()->FullName, t.FullName + "[]");
        EXPECT_EQ(&t.ArrayOf()->ElementType(), &t);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Tests.Listed.Size", "Tests.Listed.Crate", "Tests.Listed.Crate+Lid",
                                               "Tests.Listed.Pallet"}));
    // Addresses are compared, not names, because a type must have a single description however it
    // is reached.
    EXPECT_EQ(&module.Types[1](), &Crate::StaticType());
    EXPECT_EQ(&module.Types[2](), &TypeOf<Crate::Lid>());
    // A member's array of a record is the record's one array description.
    EXPECT_EQ(&Pallet::StaticType().Fields()[0]->Type(), Crate::StaticType().ArrayOf());
    EXPECT_EQ(&Crate().GetType(), &Crate::StaticType());
}

// Nothing in this program names Crate[][], Crate[][][] or Size[][]: a code asking for them must
// still find them, and a value of such a type must decode.
TEST(TypeModuleTest, ACodeFindsEveryArrayDepthOfAListedType) {
    TypeModule module;
    AddListedTypes(module);
    std::vector<const TypeInfo*> known(module.Types.size());
    for (size_t i = 0; i < known.size(); ++i) known[i] = &module.Types[i]();
    for (const TypeInfo* t : known) {
        uint32_t code = Reflections::HashTypeCode(*t);
        const TypeInfo* wrapped = t;
        for (uint32_t depth = 1; depth <= 3; ++depth) {
            // The array depth sits in the low bits of the code, so or-ing 1, 2 or 3 into a listed
            // type's code asks for T[], T[][] or T[][][].
            wrapped = Reflections::FindType(known, code | depth);
            ASSERT_NE(wrapped, nullptr) << t->FullName << " depth " << depth;
            EXPECT_EQ(wrapped->ArrayDepth, static_cast<int>(depth));
            EXPECT_EQ(Reflections::HashTypeCode(*wrapped), code | depth);
        }
        // After the loop wrapped is the depth 3 type, the deepest there is, so it has no further
        // array.
        EXPECT_EQ(wrapped->ArrayOf(), nullptr) << t->FullName;
    }

    ObjectSerializerOptions options;
    options.Modules = {&module};
    ObjectSerializer serializer(options);
    using Crates3 = Array<Array<Array<std::shared_ptr<Crate>>>>;
    // The outer array has two entries: one holding a one-crate array and an empty array, and one
    // that is null. Null has to come back as null, not as an empty array.
    Crates3 sent{{{std::make_shared<Crate>()}, {}}, Crates3::value_type::Null()};
    sent[0][0][0]->Kind = Size::Large;
    auto back = serializer.Deserialize(serializer.Serialize(sent)).Get<Crates3>();
    ASSERT_EQ(back.size(), 2u);
    ASSERT_EQ(back[0].size(), 2u);
    EXPECT_TRUE(back[1].IsNull());
    EXPECT_EQ(back[0][0][0]->Kind, Size::Large);
}

}  // namespace
}  // namespace Velmo::Serialization
