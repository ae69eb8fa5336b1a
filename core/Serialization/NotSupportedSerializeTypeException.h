// Raised when a value of a type that has no formatter is to be encoded.
#pragma once

#include "core/Serialization/TypeInfo.h"
#include "core/System/Errors.h"

namespace Velmo::Serialization {

class NotSupportedSerializeTypeException : public NotSupportedException {
public:
    explicit NotSupportedSerializeTypeException(const TypeInfo& type)
        : NotSupportedException("Not supported serialize type: '" + type.FullName + "'."), m_Type(&type) {}
    const TypeInfo& Type() const { return *m_Type; }

private:
    const TypeInfo* m_Type;
};

}  // namespace Velmo::Serialization
