// The entry point of the object encoding: a value becomes its u32 type code followed by its
// payload, and such bytes become a value again. One serializer (and its resolver) may be shared by
// several threads.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "core/Serialization/BoxedValue.h"
#include "core/Serialization/DefaultTypeResolver.h"

namespace Velmo::Serialization {

class ObjectSerializer {
public:
    ObjectSerializer();
    explicit ObjectSerializer(ObjectSerializerOptions options);

    const ObjectSerializerOptions& Options() const { return m_Options; }
    ITypeResolver& Resolver() const { return *m_Resolver; }

    // A record, encoded as its run-time type.
    std::vector<uint8_t> Serialize(const Object& obj) const;
    // Any storage form. An absent value is an ArgumentNullException ("obj"); a present nullable
    // is encoded as its value.
    template <class S>
    std::vector<uint8_t> Serialize(const S& value) const {
        if constexpr (std::is_base_of_v<Object, S>)
            return Serialize(static_cast<const Object&>(value));
        else
            return Serialize(TypeOf<S>(), &value);
    }
    std::vector<uint8_t> Serialize(const BoxedValue& value) const;
    // `value` is storage of `type`.
    std::vector<uint8_t> Serialize(const TypeInfo& type, const void* value) const;

    // Reads one value; bytes after it are left unread.
    BoxedValue Deserialize(std::span<const uint8_t> data) const;
    // Reads one value and leaves the reader right after it.
    BoxedValue Deserialize(BinaryReader& reader) const;
    // As above, then an InvalidCastException when the value is not a T. T is a storage form, or
    // a record type R (giving std::shared_ptr<R>).
    template <class T>
    auto Deserialize(std::span<const uint8_t> data) const {
        BinaryReader reader(data);
        return Deserialize<T>(reader);
    }
    template <class T>
    auto Deserialize(BinaryReader& reader) const {
        if constexpr (std::is_base_of_v<Object, T>)
            return Deserialize(reader).template Get<std::shared_ptr<T>>();
        else
            return Deserialize(reader).template Get<T>();
    }

private:
    std::vector<uint8_t> Write(const IFormatter& formatter, const void* value, const Object* record) const;

    ObjectSerializerOptions m_Options;
    std::unique_ptr<DefaultTypeResolver> m_Resolver;
};

}  // namespace Velmo::Serialization
