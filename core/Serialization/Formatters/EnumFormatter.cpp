#include "core/Serialization/Formatters/EnumFormatter.h"

#include "core/Serialization/NotSupportedSerializeTypeException.h"
#include "core/Serialization/Reflections.h"

namespace Velmo::Serialization::Formatters {

EnumFormatter::EnumFormatter(ITypeResolver& resolver, const TypeInfo& type) : m_Type(type) {
    if (type.IsArray()) throw ArgumentException("Argument is array.", "type");
    if (!type.IsEnum()) throw ArgumentException("Argument not an enumeration.", "type");
    m_TypeCode = Reflections::HashTypeCode(type);
    m_Underlying = resolver.ResolveFormatter(type.ElementType());
    if (!m_Underlying) throw NotSupportedSerializeTypeException(type.ElementType());
}

}  // namespace Velmo::Serialization::Formatters
