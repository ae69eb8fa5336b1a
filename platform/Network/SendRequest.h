// What the TCP client's write loop takes from its send queue: a message, framed on the write
// loop's thread, or a package that is already framed.
#pragma once

#include <memory>
#include <vector>

#include "core/Network/Protocols/IProtocolSerializer.h"

namespace Velmo::Net::Sockets {

class SendRequest {
public:
    virtual ~SendRequest() = default;
    virtual std::vector<uint8_t> GetSendData() const = 0;
    // The message this request carries, if it carries one.
    virtual const Network::Protocols::ProtocolBase* Protocol() const { return nullptr; }
};

class SendProtocolRequest final : public SendRequest {
public:
    SendProtocolRequest(std::shared_ptr<const Network::Protocols::IProtocolSerializer> serializer,
                        std::shared_ptr<const Network::Protocols::ProtocolBase> protocol)
        : m_Serializer(std::move(serializer)), m_Protocol(std::move(protocol)) {}
    std::vector<uint8_t> GetSendData() const override { return m_Serializer->ToSendData(*m_Protocol); }
    const Network::Protocols::ProtocolBase* Protocol() const override { return m_Protocol.get(); }

private:
    std::shared_ptr<const Network::Protocols::IProtocolSerializer> m_Serializer;
    std::shared_ptr<const Network::Protocols::ProtocolBase> m_Protocol;
};

class SendRawDataRequest final : public SendRequest {
public:
    explicit SendRawDataRequest(std::vector<uint8_t> data) : m_Data(std::move(data)) {}
    std::vector<uint8_t> GetSendData() const override { return m_Data; }

private:
    std::vector<uint8_t> m_Data;
};

}  // namespace Velmo::Net::Sockets
