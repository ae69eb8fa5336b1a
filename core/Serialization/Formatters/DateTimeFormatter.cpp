/*
 * Writes a date as a kind byte and a 64-bit tick count whose top two bits say how to read it.
 * Local times travel as UTC ticks and are turned back on reading.
 */
#include "core/Serialization/Formatters/DateTimeFormatter.h"

namespace Velmo::Serialization::Formatters {
namespace {

constexpr int64_t kUtcFlag = int64_t{1} << 62;
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;

}  // namespace

void DateTimeFormatter::Serialize(BinaryWriter& writer, const void* value) const {
    const Velmo::DateTime& d = Value(value);
    writer.Write(static_cast<uint8_t>(d.Kind()));
    switch (d.Kind()) {
    case DateTimeKind::Unspecified: writer.Write(d.Ticks()); break;
    case DateTimeKind::Utc: writer.Write(d.Ticks() | kUtcFlag); break;
    case DateTimeKind::Local: writer.Write(d.ToUniversalTime().Ticks() | kUtcFlag); break;
    }
}

void DateTimeFormatter::Deserialize(BinaryReader& reader, void* value) const {
    uint8_t kind = reader.ReadByte();
    int64_t raw = reader.ReadInt64();
    // Shifted as unsigned so that the sign is not copied down: 0 is unspecified, 1 is UTC, 2 and 3
    // are local.
    auto bits = static_cast<uint64_t>(raw) >> 62;
    Velmo::DateTime d;
    if (bits == 0)
        d = Velmo::DateTime(raw, DateTimeKind::Unspecified);
    else if (bits == 1)
        d = Velmo::DateTime(raw & kTicksMask, DateTimeKind::Utc);
    else
        d = Velmo::DateTime(raw & kTicksMask, DateTimeKind::Utc).ToLocalTime();
    // A local time is written with the UTC flag, so only the kind byte tells it from a UTC one.
    if (kind == static_cast<uint8_t>(DateTimeKind::Local)) d = d.ToLocalTime();
    Value(value) = d;
}

}  // namespace Velmo::Serialization::Formatters
