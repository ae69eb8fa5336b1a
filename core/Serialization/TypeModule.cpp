/*
 * Builds the core module inside a function-local static on the first call; concurrent first
 * callers wait, and later calls return the same instance.
 */
#include "core/Serialization/TypeModule.h"

namespace Velmo::Serialization {

const TypeModule& CoreModule() {
    static const TypeModule module = [] {
        TypeModule m;
        m.FullName = "Velmo.Core";
        m.Add<bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, char16_t, float, double,
              Velmo::Decimal, Velmo::String, Velmo::Guid, Velmo::TimeSpan, Velmo::DateTime>();
        return m;
    }();
    return module;
}

}  // namespace Velmo::Serialization
