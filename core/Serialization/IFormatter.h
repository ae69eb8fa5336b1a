// A formatter writes and reads the values of one type. Values are passed by the address of their
// storage (the storage form of Type(), see TypeInfo.h), which keeps the formatters type-erased.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Serialization/BinaryReader.h"
#include "core/Serialization/BinaryWriter.h"
#include "core/Serialization/TypeInfo.h"

namespace Velmo::Serialization {

// The marker of an absent tagged value, an absent array and an absent array count.
inline constexpr uint32_t AbsentCode = 0xFFFFFFFFu;

class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual const TypeInfo& Type() const = 0;
    virtual uint32_t TypeCode() const = 0;
    // Expected encoded size of one value: a capacity hint only.
    virtual std::optional<int> DataSize() const = 0;
    // `value` is the address of storage of Type().
    virtual void Serialize(BinaryWriter& writer, const void* value) const = 0;
    virtual void Deserialize(BinaryReader& reader, void* value) const = 0;
    virtual std::string ToString() const = 0;

    // Records: a member declared as a base record may hold a derived one, whose formatter then
    // works on the object itself rather than on storage of its own type. Other formatters refuse.
    virtual void SerializeObject(BinaryWriter& writer, const Object* value) const;
    virtual std::shared_ptr<Object> DeserializeObject(BinaryReader& reader) const;
};

}  // namespace Velmo::Serialization
