// A member of an object or an element of a non-primitive array: the type code of the value's
// run-time type, then its encoding; an absent value is the code 0xFFFFFFFF alone.
#pragma once

#include "core/Serialization/ITypeResolver.h"

namespace Velmo::Serialization::Formatters {

class TaggedValue {
public:
    // Where a read value goes: a member (a mismatch is an argument error) or an array element (an
    // invalid-cast error).
    enum class Target { Member, ArrayElement };

    // `value` is storage of `declared`. Returns the formatter used, none for an absent value.
    static const IFormatter* Write(BinaryWriter& writer, ITypeResolver& resolver, const TypeInfo& declared,
                                   const void* value);
    // Reads into storage of `declared`; a received type that does not fit is rejected.
    static const IFormatter* Read(BinaryReader& reader, ITypeResolver& resolver, const TypeInfo& declared, void* value,
                                  Target target);
};

}  // namespace Velmo::Serialization::Formatters
