// Arrays of the thirteen primitive types: a count, then the bare elements without tags, which keeps
// numeric arrays compact.
#pragma once

#include <bit>
#include <cstring>

#include "core/Serialization/Formatters/PrimitiveFormatter.h"
#include "core/Serialization/StreamExtensions.h"
#include "core/System/Errors.h"

namespace Velmo::Serialization::Formatters {

template <class T>
class PrimitiveArrayFormatterBase : public TypedFormatterBase<Velmo::Array<T>> {
    using Traits = PrimitiveTraits<T>;
    using Base = TypedFormatterBase<Velmo::Array<T>>;

public:
    void Serialize(BinaryWriter& writer, const void* value) const override {
        const auto& array = Base::Value(value);
        if (array.IsNull()) {
            writer.Write(AbsentCode);
            return;
        }
        size_t count = array.size();
        if (count >= AbsentCode) throw ArgumentException("Array has more than 0xFFFFFFFE elements.", "value");
        StreamExtensions::ExtendStreamCapacity(writer, static_cast<size_t>(Traits::InteropSize) * count);
        writer.Write(static_cast<uint32_t>(count));
        if constexpr (Traits::IsPlain && std::endian::native == std::endian::little) {
            writer.WriteBytes(array.Items().data(), count * sizeof(T));
        } else {
            for (const T& v : array) writer.Write(v);
        }
    }

    void Deserialize(BinaryReader& reader, void* value) const override {
        auto& array = Base::Value(value);
        uint32_t count = reader.ReadUInt32();
        if (count == AbsentCode) {
            array.SetNull();
            return;
        }
        reader.RequireElements(count, Traits::MinEncodedSize);
        array.Assign(count);
        if constexpr (Traits::IsPlain && std::endian::native == std::endian::little) {
            reader.ReadBytes(array.Items().data(), count * sizeof(T));
        } else {
            for (size_t i = 0; i < count; ++i) array[i] = Traits::Read(reader);
        }
    }

protected:
    explicit PrimitiveArrayFormatterBase(std::string name) : Base(std::move(name), std::nullopt) {}
};

#define VELMO_PRIMITIVE_ARRAY_FORMATTER(Name, T)                                                                       \
    class Name final : public PrimitiveArrayFormatterBase<T> {                                                         \
    public:                                                                                                            \
        Name() : PrimitiveArrayFormatterBase<T>(#Name) {}                                                              \
    };

VELMO_PRIMITIVE_ARRAY_FORMATTER(BooleanArrayFormatter, bool)
VELMO_PRIMITIVE_ARRAY_FORMATTER(SByteArrayFormatter, int8_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(ByteArrayFormatter, uint8_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(Int16ArrayFormatter, int16_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(UInt16ArrayFormatter, uint16_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(Int32ArrayFormatter, int32_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(UInt32ArrayFormatter, uint32_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(Int64ArrayFormatter, int64_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(UInt64ArrayFormatter, uint64_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(SingleArrayFormatter, float)
VELMO_PRIMITIVE_ARRAY_FORMATTER(DoubleArrayFormatter, double)
VELMO_PRIMITIVE_ARRAY_FORMATTER(CharArrayFormatter, char16_t)
VELMO_PRIMITIVE_ARRAY_FORMATTER(DecimalArrayFormatter, Velmo::Decimal)

#undef VELMO_PRIMITIVE_ARRAY_FORMATTER

}  // namespace Velmo::Serialization::Formatters
