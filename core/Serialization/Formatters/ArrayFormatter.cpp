/*
 * Writes an array as a 32-bit count followed by its elements, and reads it back in the same order.
 * Storage is reached only through the type's StorageOps, while TaggedValue encodes each element
 * with the help of the resolver. The constructors differ in where the type and its code come from,
 * but all of them refuse a type that is not an array.
 */
#include "core/Serialization/Formatters/ArrayFormatter.h"

#include "core/Serialization/Formatters/TaggedValue.h"
#include "core/Serialization/HexText.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization::Formatters {
namespace {

// The smallest tagged element: the absent marker.
constexpr size_t kMinElementSize = 4;

// Returns its argument so that it can run inside the initializer lists, before ElementType is
// asked for the element.
const TypeInfo& CheckArray(const TypeInfo& type) {
    if (!type.IsArray()) throw ArgumentException("Argument not a array.", "type");
    return type;
}

const TypeInfo& FindArray(ITypeResolver& resolver, uint32_t code) {
    const TypeInfo* type = Reflections::FindType(resolver.Types(), code);
    if (!type) throw NotSupportedException("Type of TypeCode: 0x" + Hex8(code) + " not found.");
    return CheckArray(*type);
}

}  // namespace

ArrayFormatter::ArrayFormatter(ITypeResolver& resolver, const TypeInfo& type)
    : m_Resolver(resolver), m_Type(&CheckArray(type)), m_TypeCode(Reflections::HashTypeCode(type)),
      m_Element(type.ElementType()) {}

ArrayFormatter::ArrayFormatter(ITypeResolver& resolver, const TypeInfo& type, uint32_t code,
                               const ObjectSerializerOptions&)
    : m_Resolver(resolver), m_Type(&CheckArray(type)), m_TypeCode(code), m_Element(type.ElementType()) {}

// m_Element reads m_Type, so m_Type has to stay declared before it in the class.
ArrayFormatter::ArrayFormatter(ITypeResolver& resolver, uint32_t code)
    : m_Resolver(resolver), m_Type(&FindArray(resolver, code)), m_TypeCode(code), m_Element(m_Type->ElementType()) {}

// Flattened: the count's write inlines.
[[gnu::flatten]] void ArrayFormatter::Serialize(BinaryWriter& writer, const void* value) const {
    const StorageOps& ops = m_Type->Ops;
    if (ops.IsNull(value)) {
        writer.Write(AbsentCode);
        return;
    }
    size_t count = ops.Count(value);
    // A count of 0xFFFFFFFF would read back as an absent array.
    if (count >= AbsentCode) throw ArgumentException("Array has more than 0xFFFFFFFE elements.", "value");
    writer.Write(static_cast<uint32_t>(count));
    for (size_t i = 0; i < count; ++i) TaggedValue::Write(writer, m_Resolver, m_Element, ops.AtConst(value, i));
}

[[gnu::flatten]] void ArrayFormatter::Deserialize(BinaryReader& reader, void* value) const {
    const StorageOps& ops = m_Type->Ops;
    uint32_t count = reader.ReadUInt32();
    if (count == AbsentCode) {
        ops.SetNull(value);
        return;
    }
    // Comes before Assign, so the count is checked at four bytes or more per element before
    // storage is sized from it.
    reader.RequireElements(count, kMinElementSize);
    ops.Assign(value, count);
    RecordBlock block;
    for (size_t i = 0; i < count; ++i) {
        // Elements still to be read, this one included: 3, 2, 1 for a count of three.
        block.Left = count - i;
        TaggedValue::Read(reader, m_Resolver, m_Element, ops.At(value, i), TaggedValue::Target::ArrayElement, &block);
    }
}

std::string ArrayFormatter::ToString() const {
    return "ArrayFormatter{ " + m_Type->FullName + "#0x" + Hex8(m_TypeCode) + " }";
}

}  // namespace Velmo::Serialization::Formatters
