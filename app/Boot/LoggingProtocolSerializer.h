// Wraps the network component's serializer so that every message sent and received is logged by
// its type name ("Send C2M_ClientLogin", "Receive M2C_LoadCoin"); everything else passes through.
#pragma once

#include <memory>

#include "core/Network/Protocols/IProtocolSerializer.h"

class LoggingProtocolSerializer final : public Velmo::Network::Protocols::IProtocolSerializer {
public:
    explicit LoggingProtocolSerializer(std::shared_ptr<const IProtocolSerializer> inner) : m_Inner(std::move(inner)) {}

    // Wraps the live network component's serializer once.
    static void InstallOnNetwork();

    std::shared_ptr<Velmo::Network::Protocols::ProtocolBase> Deserialize(std::span<const uint8_t> data,
                                                                         size_t offset) const override;
    std::vector<const Velmo::Serialization::TypeInfo*> GetSerializableTypes() const override {
        return m_Inner->GetSerializableTypes();
    }
    std::vector<uint8_t> Serialize(const Velmo::Network::Protocols::ProtocolBase& protocol) const override {
        return m_Inner->Serialize(protocol);
    }
    std::vector<uint8_t> ToSendData(const Velmo::Network::Protocols::ProtocolBase& protocol) const override;
    uint32_t ProtocolHash() const override { return m_Inner->ProtocolHash(); }

private:
    std::shared_ptr<const IProtocolSerializer> m_Inner;
};
