// The thirteen primitive formatters: a value in its fixed little-endian form right after its tag.
#pragma once

#include <cstring>

#include "core/Serialization/Formatters/TypedFormatterBase.h"

namespace Velmo::Serialization::Formatters {

// One element of a primitive type: its size hint, its smallest encoded size, and its read.
template <class T>
struct PrimitiveTraits {
    // The platform's marshalling size: a hint only, four bytes for bool and one for char.
    static constexpr int InteropSize = std::is_same_v<T, bool>       ? 4
                                       : std::is_same_v<T, char16_t> ? 1
                                                                     : static_cast<int>(sizeof(T));
    static constexpr size_t MinEncodedSize = std::is_same_v<T, char16_t> ? 1 : sizeof(T);
    // Encoded exactly as the little-endian bytes of T.
    static constexpr bool IsPlain =
        !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, Velmo::Decimal>;

    static T Read(BinaryReader& r) {
        if constexpr (std::is_same_v<T, bool>)
            return r.ReadBoolean();
        else if constexpr (std::is_same_v<T, int8_t>)
            return r.ReadSByte();
        else if constexpr (std::is_same_v<T, uint8_t>)
            return r.ReadByte();
        else if constexpr (std::is_same_v<T, char16_t>)
            return r.ReadChar();
        else if constexpr (std::is_same_v<T, float>)
            return r.ReadSingle();
        else if constexpr (std::is_same_v<T, double>)
            return r.ReadDouble();
        else if constexpr (std::is_same_v<T, Velmo::Decimal>)
            return r.ReadDecimal();
        else
            return r.ReadLittleEndian<T>();
    }
};

template <class T>
class PrimitiveFormatter : public TypedFormatterBase<T> {
public:
    void Serialize(BinaryWriter& writer, const void* value) const override {
        T v;
        std::memcpy(&v, value, sizeof v);  // also serves enumerations stored as T
        writer.Write(v);
    }
    void Deserialize(BinaryReader& reader, void* value) const override {
        T v = PrimitiveTraits<T>::Read(reader);
        std::memcpy(value, &v, sizeof v);
    }

protected:
    explicit PrimitiveFormatter(std::string name)
        : TypedFormatterBase<T>(std::move(name), PrimitiveTraits<T>::InteropSize) {}
};

#define VELMO_PRIMITIVE_FORMATTER(Name, T)                                                                             \
    class Name final : public PrimitiveFormatter<T> {                                                                  \
    public:                                                                                                            \
        Name() : PrimitiveFormatter<T>(#Name) {}                                                                       \
    };

VELMO_PRIMITIVE_FORMATTER(BooleanFormatter, bool)
VELMO_PRIMITIVE_FORMATTER(SByteFormatter, int8_t)
VELMO_PRIMITIVE_FORMATTER(ByteFormatter, uint8_t)
VELMO_PRIMITIVE_FORMATTER(Int16Formatter, int16_t)
VELMO_PRIMITIVE_FORMATTER(UInt16Formatter, uint16_t)
VELMO_PRIMITIVE_FORMATTER(Int32Formatter, int32_t)
VELMO_PRIMITIVE_FORMATTER(UInt32Formatter, uint32_t)
VELMO_PRIMITIVE_FORMATTER(Int64Formatter, int64_t)
VELMO_PRIMITIVE_FORMATTER(UInt64Formatter, uint64_t)
VELMO_PRIMITIVE_FORMATTER(SingleFormatter, float)
VELMO_PRIMITIVE_FORMATTER(DoubleFormatter, double)
VELMO_PRIMITIVE_FORMATTER(CharFormatter, char16_t)
VELMO_PRIMITIVE_FORMATTER(DecimalFormatter, Velmo::Decimal)

#undef VELMO_PRIMITIVE_FORMATTER

}  // namespace Velmo::Serialization::Formatters
