/*
 * Default object-level operations for formatters that do not handle records: both throw, naming
 * the formatter's own type, before touching reader or writer.
 */
#include "core/Serialization/IFormatter.h"

#include "core/Serialization/NotSupportedSerializeTypeException.h"

namespace Velmo::Serialization {

void IFormatter::SerializeObject(BinaryWriter&, const Object*) const {
    throw NotSupportedSerializeTypeException(Type());
}

std::shared_ptr<Object> IFormatter::DeserializeObject(BinaryReader&) const {
    throw NotSupportedSerializeTypeException(Type());
}

}  // namespace Velmo::Serialization
