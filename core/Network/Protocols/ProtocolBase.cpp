#include "core/Network/Protocols/ProtocolBase.h"

#include "core/Serialization/Reflections.h"

namespace Velmo::Network::Protocols {

std::string ProtocolBase::ToString() const {
    return "\"" + GetType().FullName + "\":\"" +
           Serialization::Reflections::DumpObject(static_cast<const Serialization::Object*>(this)) + "\"";
}

}  // namespace Velmo::Network::Protocols
