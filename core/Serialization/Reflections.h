// Type codes: the 32-bit tag written before every encoded value, computed from a type's full name
// and its serializable members, so that client and server agree on every code without a registry.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Serialization/TypeInfo.h"

namespace Velmo::Serialization {

class Reflections {
public:
    // "Name{Member:Type,Member:Type,}" of the innermost element type.
    static std::string HashedText(const TypeInfo& type);
    // H: the first four bytes of the MD5 of the hashed text, little-endian.
    static uint32_t HashTypeCodeWithoutArrayOffset(const TypeInfo& type);
    // (H << 2) | array depth. Throws NotSupportedException past three array levels.
    static uint32_t HashTypeCode(const TypeInfo& type);
    // The seventeen base types, in their fixed order.
    static std::span<const TypeInfo* const> AllowBaseSystemTypes();
    // The first type whose H matches the code's upper thirty bits, wrapped in the code's array
    // depth; none when no type matches.
    static const TypeInfo* FindType(std::span<const TypeInfo* const> types, uint32_t code);
    // The known-type rule: base types, enumerations and concrete records.
    static bool IsSerializable(const TypeInfo& type);

    // Debugging text in a JSON-like form: {"$Type":"...", then "$Value" for primitives and strings,
    // or each serializable member}; "null" for a missing value. `value` is storage of `type`.
    static std::string DumpObject(const TypeInfo& type, const void* value);
    static std::string DumpObject(const Object* value);
    template <class S>
    static std::string DumpObject(const S& value) {
        if constexpr (std::is_base_of_v<Object, S>)
            return DumpObject(static_cast<const Object*>(&value));
        else
            return DumpObject(TypeOf<S>(), &value);
    }
    // The ordinary text form of a value (empty when absent; a record or an array shows its type).
    static std::string ValueText(const TypeInfo& type, const void* value);
};

}  // namespace Velmo::Serialization
