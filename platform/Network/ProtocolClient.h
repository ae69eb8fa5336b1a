// The common base of the socket clients: the package size limits, the serializer shortcuts and
// the checks every client makes before it connects or sends.
#pragma once

#include <memory>
#include <vector>

#include "core/Network/Protocols/IProtocolSerializer.h"
#include "platform/Network/IProtocolClient.h"

namespace Velmo::Net::Sockets {

using Network::Protocols::IProtocolSerializer;

class ProtocolClient : public IProtocolClient {
public:
    static constexpr size_t PayloadSizeHeaderLength = 2;
    // A whole package, the length field included.
    static constexpr size_t MaxPackageSize = 65535;
    static constexpr size_t MaxPayloadSize = MaxPackageSize - PayloadSizeHeaderLength;

    explicit ProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer);

    const std::shared_ptr<const IProtocolSerializer>& Serializer() const { return m_Serializer; }

    void Dispose() final { Dispose(true); }

    // An IOException when `data` is longer than MaxPackageSize; the message names the protocol when
    // one is given.
    static void ThrowIfPackageDataOverflow(std::span<const uint8_t> data, const ProtocolBase* protocol);
    // True, with the decoded message, when the package is exactly its length field plus two bytes.
    static bool TryReadPackage(const IProtocolSerializer* serializer, std::span<const uint8_t> packageData,
                               std::shared_ptr<ProtocolBase>& protocol);

protected:
    virtual void Dispose(bool disposing) = 0;

    std::shared_ptr<ProtocolBase> DeserializeProtocol(std::span<const uint8_t> payload, size_t offset) const {
        return m_Serializer->Deserialize(payload, offset);
    }
    std::vector<uint8_t> SerializeProtocol(const ProtocolBase& protocol) const {
        return m_Serializer->Serialize(protocol);
    }
    std::vector<uint8_t> SerializeToSendData(const ProtocolBase& protocol) const {
        return m_Serializer->ToSendData(protocol);
    }
    void ThrowIfConnected() const;
    void ThrowIfNotConnected() const;

private:
    std::shared_ptr<const IProtocolSerializer> m_Serializer;
};

}  // namespace Velmo::Net::Sockets
