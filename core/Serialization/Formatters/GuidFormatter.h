// The sixteen bytes in the mixed-endian order (first three groups little-endian).
#pragma once

#include "core/Serialization/Formatters/TypedFormatterBase.h"

namespace Velmo::Serialization::Formatters {

class GuidFormatter final : public TypedFormatterBase<Velmo::Guid> {
public:
    GuidFormatter() : TypedFormatterBase("GuidFormatter", 16) {}
    void Serialize(BinaryWriter& writer, const void* value) const override;
    void Deserialize(BinaryReader& reader, void* value) const override;
};

}  // namespace Velmo::Serialization::Formatters
