/*
 * Writes a time span as its tick count and rebuilds it from the signed 64-bit integer read back.
 */
#include "core/Serialization/Formatters/TimeSpanFormatter.h"

namespace Velmo::Serialization::Formatters {

void TimeSpanFormatter::Serialize(BinaryWriter& writer, const void* value) const { writer.Write(Value(value).Ticks()); }

void TimeSpanFormatter::Deserialize(BinaryReader& reader, void* value) const {
    Value(value) = Velmo::TimeSpan(reader.ReadInt64());
}

}  // namespace Velmo::Serialization::Formatters
