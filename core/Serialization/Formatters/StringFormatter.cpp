#include "core/Serialization/Formatters/StringFormatter.h"

#include <limits>

#include "core/Serialization/Utf8.h"
#include "core/System/Errors.h"

namespace Velmo::Serialization::Formatters {
namespace {

constexpr uint8_t kAbsentTag = 0xFF;

void WriteUtf8(BinaryWriter& writer, std::string_view text) {
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw ArgumentOutOfRangeException("String is too long to encode.", "value");
    writer.Write7BitEncodedInt(static_cast<uint32_t>(text.size()));
    writer.WriteBytes(text.data(), text.size());
}

}  // namespace

void StringFormatter::Serialize(BinaryWriter& writer, const void* value) const {
    const Velmo::String& s = Value(value);
    if (!s) {
        writer.Write(kAbsentTag);
        return;
    }
    writer.Write(uint8_t{0});
    if (Utf8::IsValid(*s))
        WriteUtf8(writer, *s);
    else
        WriteUtf8(writer, Utf8::Sanitize(*s));
}

void StringFormatter::Deserialize(BinaryReader& reader, void* value) const {
    Velmo::String& s = Value(value);
    if (reader.ReadByte() == kAbsentTag) {
        s.reset();
        return;
    }
    int32_t length = reader.Read7BitEncodedInt();
    if (length < 0)
        throw FormatException("BinaryReader encountered an invalid string length of " + std::to_string(length) +
                              " characters.");
    auto bytes = reader.ReadBytes(static_cast<size_t>(length));
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (Utf8::IsValid(text))
        s.emplace(text);
    else
        s.emplace(Utf8::Sanitize(text));
}

}  // namespace Velmo::Serialization::Formatters
