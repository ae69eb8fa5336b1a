// An array whose elements are not one of the thirteen primitive types: a count (0xFFFFFFFF
// absent), then each element as a tagged value.
#pragma once

#include "core/Serialization/Formatters/TaggedValue.h"

namespace Velmo::Serialization::Formatters {

class ArrayFormatter final : public IFormatter {
public:
    // Throws ArgumentException when `type` is not an array.
    ArrayFormatter(ITypeResolver& resolver, const TypeInfo& type);
    // The array type and the code it was received with.
    ArrayFormatter(ITypeResolver& resolver, const TypeInfo& type, uint32_t code, const ObjectSerializerOptions& options);
    // Finds the type among the resolver's known types; throws NotSupportedException when none has it.
    ArrayFormatter(ITypeResolver& resolver, uint32_t code);

    const TypeInfo& Type() const override { return *m_Type; }
    uint32_t TypeCode() const override { return m_TypeCode; }
    std::optional<int> DataSize() const override { return std::nullopt; }
    void Serialize(BinaryWriter& writer, const void* value) const override;
    void Deserialize(BinaryReader& reader, void* value) const override;
    std::string ToString() const override;

private:
    ITypeResolver& m_Resolver;
    const TypeInfo* m_Type;
    uint32_t m_TypeCode;
    TaggedSlot m_Element;
};

}  // namespace Velmo::Serialization::Formatters
