// Finds the formatter of a type (when encoding) and of a received type code (when decoding).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/Serialization/IFormatter.h"
#include "core/Serialization/ObjectSerializerOptions.h"

namespace Velmo::Serialization {

class ITypeResolver {
public:
    virtual ~ITypeResolver() = default;
    // The known types: those a received code can name.
    virtual std::span<const TypeInfo* const> Types() const = 0;
    // None when values of the type cannot be encoded.
    virtual const IFormatter* ResolveFormatter(const TypeInfo& type) = 0;
    // None when no known type has the code.
    virtual const IFormatter* ResolveFormatter(uint32_t code) = 0;
    // One line per cached formatter: "0x{code:X8}: {full name}".
    virtual std::string DumpCachedFormatter() const = 0;
    virtual const ObjectSerializerOptions& Options() const = 0;
};

}  // namespace Velmo::Serialization
