// Kind byte, then the ticks: unchanged for unspecified, the UTC ticks with bit 62 set otherwise.
#pragma once

#include "core/Serialization/Formatters/TypedFormatterBase.h"

namespace Velmo::Serialization::Formatters {

class DateTimeFormatter final : public TypedFormatterBase<Velmo::DateTime> {
public:
    DateTimeFormatter() : TypedFormatterBase("DateTimeFormatter", 9) {}
    void Serialize(BinaryWriter& writer, const void* value) const override;
    void Deserialize(BinaryReader& reader, void* value) const override;
};

}  // namespace Velmo::Serialization::Formatters
