// Raised when received bytes carry a type code that no known type has.
#pragma once

#include <cstdint>

#include "core/Serialization/HexText.h"
#include "core/System/Errors.h"

namespace Velmo::Serialization {

class NotSupportedSerializeTypeCodeException : public NotSupportedException {
public:
    explicit NotSupportedSerializeTypeCodeException(uint32_t typeCode)
        : NotSupportedException("Not supported serialize type code: 0x" + Hex8(typeCode) + "."), m_TypeCode(typeCode) {}
    uint32_t TypeCode() const { return m_TypeCode; }

private:
    uint32_t m_TypeCode;
};

}  // namespace Velmo::Serialization
