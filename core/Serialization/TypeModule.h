// A module: a named, explicitly listed set of serializable types that a library contributes to
// the known types of a type resolver. Listing is explicit (no static-initialisation tricks), in
// declaration order, so the known-type order is stable.
#pragma once

#include <string>
#include <vector>

#include "core/Serialization/TypeInfo.h"

namespace Velmo::Serialization {

struct TypeModule {
    std::string FullName;
    std::vector<TypeGetter> Types;

    // Storage forms: enumerations (with their array), std::shared_ptr<Record>, base types.
    template <class... S>
    void Add() {
        (Types.push_back(&Detail::ListedType<S>), ...);
    }
    template <class... Record>
    void AddRecords() {
        (Types.push_back(&Record::StaticType), ...);
    }
};

// The core library's module: the seventeen base types, in their fixed order.
const TypeModule& CoreModule();

}  // namespace Velmo::Serialization

// An entry written "enum Name" is an enumeration: it has nothing to define.
#define VELMO_CAT(a, b) VELMO_CAT_I(a, b)
#define VELMO_CAT_I(a, b) a##b
#define VELMO_SECOND(a, b, ...) b
#define VELMO_ENUM_PROBE_enum ~, 1,
#define VELMO_IS_ENUM_ENTRY(T) VELMO_IS_ENUM_ENTRY_I(VELMO_ENUM_PROBE_##T)
#define VELMO_IS_ENUM_ENTRY_I(...) VELMO_SECOND(__VA_ARGS__, 0, ~)
#define VELMO_DEFINE_TYPE_ENTRY(ctx, T) VELMO_CAT(VELMO_DEFINE_TYPE_ENTRY_, VELMO_IS_ENUM_ENTRY(T))(T)
#define VELMO_DEFINE_TYPE_ENTRY_0(T) VELMO_DEFINE_RECORD_ENTRY(~, T)
#define VELMO_DEFINE_TYPE_ENTRY_1(T)
#define VELMO_LIST_TYPE_ENTRY(ctx, T) &::Velmo::Serialization::Detail::ListedType<T>,

// The one list of a module's types, in exactly one .cpp, at namespace scope enclosing them:
//   VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::HeroData, enum Structure::DrawCardType, ...)
// defines each listed record's description and `void AddSerializableTypes(TypeModule&)`, which
// appends the listed types in this order (the known-type order). Entries are records and
// enumerations written "enum Name", named from the enclosing namespace without a leading "::".
#define VELMO_DEFINE_TYPES(Function, ...)                                                                              \
    VELMO_FOR_EACH(VELMO_DEFINE_TYPE_ENTRY, ~, __VA_ARGS__)                                                            \
    void Function(::Velmo::Serialization::TypeModule& module) {                                                        \
        module.Types.insert(module.Types.end(), {VELMO_FOR_EACH(VELMO_LIST_TYPE_ENTRY, ~, __VA_ARGS__)});              \
    }
