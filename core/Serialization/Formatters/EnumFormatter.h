// An enumeration, through the formatter of its underlying integer type: no presence byte, no
// second tag; a number that names no member reads back unchanged.
#pragma once

#include "core/Serialization/ITypeResolver.h"

namespace Velmo::Serialization::Formatters {

class EnumFormatter final : public IFormatter {
public:
    // Throws ArgumentException for an array type and NotSupportedSerializeTypeException when the
    // underlying type has no formatter.
    EnumFormatter(ITypeResolver& resolver, const TypeInfo& type);

    const TypeInfo& Type() const override { return m_Type; }
    uint32_t TypeCode() const override { return m_TypeCode; }
    std::optional<int> DataSize() const override { return m_Underlying->DataSize(); }
    // An enumeration's storage is its underlying integer's.
    void Serialize(BinaryWriter& writer, const void* value) const override { m_Underlying->Serialize(writer, value); }
    void Deserialize(BinaryReader& reader, void* value) const override { m_Underlying->Deserialize(reader, value); }
    std::string ToString() const override { return "Velmo.Serialization.Formatters.EnumFormatter"; }
    const IFormatter& UnderlyingTypeFormatter() const { return *m_Underlying; }

private:
    const TypeInfo& m_Type;
    uint32_t m_TypeCode;
    const IFormatter* m_Underlying = nullptr;
};

}  // namespace Velmo::Serialization::Formatters
