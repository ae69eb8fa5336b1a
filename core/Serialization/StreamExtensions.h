// Reserving output capacity ahead of a value whose encoded size is known.
#pragma once

#include <optional>

#include "core/Serialization/BinaryWriter.h"

namespace Velmo::Serialization {

class StreamExtensions {
public:
    // Raises the capacity to exactly the current length plus `size` when it is smaller; never
    // changes the output bytes.
    static void ExtendStreamCapacity(BinaryWriter& writer, std::optional<int> size) {
        if (size && *size > 0) ExtendStreamCapacity(writer, static_cast<size_t>(*size));
    }
    static void ExtendStreamCapacity(BinaryWriter& writer, size_t size) {
        writer.EnsureCapacity(writer.Length() + size);
    }
};

}  // namespace Velmo::Serialization
