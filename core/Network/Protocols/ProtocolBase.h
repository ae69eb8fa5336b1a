// The base of every message and payload record that travels between client and servers.
#pragma once

#include <string>

#include "core/Serialization/TypeInfo.h"

namespace Velmo::Network::Protocols {

class ProtocolBase : public Serialization::Object {
public:
    VELMO_ABSTRACT_RECORD(ProtocolBase, "Velmo.Network.Protocols.ProtocolBase", Serialization::Object)

    // True when `type` is ProtocolBase or derives from it.
    static bool IsAssignableFromType(const Serialization::TypeInfo& type) {
        return StaticType().IsAssignableFrom(type);
    }

    // "\"<full name>\":\"<debugging dump>\"", the form messages take in logs and errors.
    std::string ToString() const;
};

}  // namespace Velmo::Network::Protocols
