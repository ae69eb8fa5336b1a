#include "core/Serialization/TypeModule.h"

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
    EXPECT_EQ(&module.Types[1](), &Crate::StaticType());
    EXPECT_EQ(&module.Types[2](), &TypeOf<Crate::Lid>());
    // A member's array of a record is the record's one array description.
    EXPECT_EQ(&Pallet::StaticType().Fields()[0]->Type(), Crate::StaticType().ArrayOf());
    EXPECT_EQ(&Crate().GetType(), &Crate::StaticType());
}

}  // namespace
}  // namespace Velmo::Serialization
