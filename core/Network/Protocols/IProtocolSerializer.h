// What the network component and the socket clients need of the protocol serializer: a message
// to its payload or its length-prefixed package and back, and the protocol hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Network/Protocols/ProtocolBase.h"

namespace Velmo::Network::Protocols {

class IProtocolSerializer {
public:
    virtual ~IProtocolSerializer() = default;

    // The message whose payload starts at `offset` (0 for a payload alone, 2 for a whole package);
    // none when the decoded value is not a message. Malformed input raises the decoder's error.
    virtual std::shared_ptr<ProtocolBase> Deserialize(std::span<const uint8_t> data, size_t offset) const = 0;
    // The known types of the serializer's resolver.
    virtual std::vector<const Serialization::TypeInfo*> GetSerializableTypes() const = 0;
    // The payload.
    virtual std::vector<uint8_t> Serialize(const ProtocolBase& protocol) const = 0;
    // The package: the payload's length as u16 little-endian, then the payload.
    virtual std::vector<uint8_t> ToSendData(const ProtocolBase& protocol) const = 0;
    virtual uint32_t ProtocolHash() const = 0;
};

}  // namespace Velmo::Network::Protocols
