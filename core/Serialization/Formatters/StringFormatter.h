// A string: tag 0x00, the UTF-8 length as a seven-bit varint, the UTF-8 bytes; absent is 0xFF.
#pragma once

#include "core/Serialization/Formatters/TypedFormatterBase.h"

namespace Velmo::Serialization::Formatters {

class StringFormatter final : public TypedFormatterBase<Velmo::String> {
public:
    StringFormatter() : TypedFormatterBase("StringFormatter", std::nullopt) {}
    void Serialize(BinaryWriter& writer, const void* value) const override;
    void Deserialize(BinaryReader& reader, void* value) const override;
};

}  // namespace Velmo::Serialization::Formatters
