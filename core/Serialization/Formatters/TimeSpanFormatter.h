// The signed tick count.
#pragma once

#include "core/Serialization/Formatters/TypedFormatterBase.h"

namespace Velmo::Serialization::Formatters {

// Plugs the time span type into the shared formatter base, which computes its type code; the hint
// of 8 matches the one 64-bit integer read back.
class TimeSpanFormatter final : public TypedFormatterBase<Velmo::TimeSpan> {
public:
    TimeSpanFormatter() : TypedFormatterBase("TimeSpanFormatter", 8) {}
    void Serialize(BinaryWriter& writer, const void* value) const override;
    void Deserialize(BinaryReader& reader, void* value) const override;
};

}  // namespace Velmo::Serialization::Formatters
