#include "core/Serialization/Formatters/GuidFormatter.h"

#include "core/System/Errors.h"

namespace Velmo::Serialization::Formatters {

void GuidFormatter::Serialize(BinaryWriter& writer, const void* value) const {
    writer.WriteBytes(Value(value).ToByteArray());
}

void GuidFormatter::Deserialize(BinaryReader& reader, void* value) const {
    if (reader.Remaining() < 16) throw ArgumentException("Byte array for GUID must be exactly 16 bytes long.", "b");
    std::array<uint8_t, 16> bytes;
    reader.ReadBytes(bytes.data(), bytes.size());
    Value(value) = Velmo::Guid(bytes);
}

}  // namespace Velmo::Serialization::Formatters
