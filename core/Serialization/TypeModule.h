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

    // Storage forms: enumerations, std::shared_ptr<Record>, base types.
    template <class... S>
    void Add() {
        (Types.push_back(&TypeOf<S>), ...);
    }
    template <class... Record>
    void AddRecords() {
        (Types.push_back(&Record::StaticType), ...);
    }
};

// The core library's module: the seventeen base types, in their fixed order.
const TypeModule& CoreModule();

}  // namespace Velmo::Serialization
