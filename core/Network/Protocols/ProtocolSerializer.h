// Turns messages into the payloads that travel to the game server and back, frames them as
// packages (u16 little-endian payload length, then the payload), and computes the protocol hash:
// the wrapping 32-bit sum of the type codes of every known concrete message and record type.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Network/Protocols/IProtocolSerializer.h"
#include "core/Serialization/ObjectSerializer.h"
#include "core/Settings/SnapshotCipher.h"

namespace Velmo::Network::Protocols {

struct ProtocolSerializerOptions {
    // Wrap every payload in the LZ4 wrap frame.
    bool LZ4Compression = true;
    // When not empty, payloads are enciphered under a key and IV derived from it.
    // A secret is configuration: the client sets none.
    std::string SerializeSecret;
    // Makes the cipher used with the secret; none, or a result of none, means AES-256-CBC. The
    // cipher enciphers on the sending thread while it deciphers on the receiving one.
    std::function<std::unique_ptr<Settings::SnapshotCipher>()> CreateSecretAlgorithm;
    Serialization::ObjectSerializerOptions ObjectSerializerOptions;
};

class ProtocolSerializer : public IProtocolSerializer {
public:
    static constexpr const char* ProtocolHashFailure =
        "計算 ProtocolHash 失敗. 沒有定義 Protocol 或是需要先載入包含 Protocol 的 Assembly ?";

    explicit ProtocolSerializer(ProtocolSerializerOptions options = {});

    const ProtocolSerializerOptions& Options() const { return m_Options; }
    const Serialization::ObjectSerializer& Serializer() const { return m_Serializer; }

    // Missing data (an offset past the end) is an error; a decoded value that is not a message is none.
    std::shared_ptr<ProtocolBase> Deserialize(std::span<const uint8_t> data, size_t offset) const override;
    std::vector<const Serialization::TypeInfo*> GetSerializableTypes() const override;
    std::vector<uint8_t> Serialize(const ProtocolBase& protocol) const override;
    // Does not limit the length; the socket clients refuse packages over 65535 bytes.
    std::vector<uint8_t> ToSendData(const ProtocolBase& protocol) const override;
    uint32_t ProtocolHash() const override { return m_ProtocolHash; }

    // The sum over the resolver's known types that are messages or records derived from
    // ProtocolBase. A type that cannot be encoded fails with an InvalidOperationException
    // (ProtocolHashFailure) whose nested error is the first failure.
    static uint32_t CalcProtocolHash(Serialization::ITypeResolver& resolver);

    // Present only when a secret is set. Decrypt deciphers the bytes from the offset to the end.
    const std::function<std::vector<uint8_t>(std::span<const uint8_t>)>& Encrypt() const { return m_Encrypt; }
    const std::function<std::vector<uint8_t>(std::span<const uint8_t>, size_t)>& Decrypt() const { return m_Decrypt; }

private:
    ProtocolSerializerOptions m_Options;
    Serialization::ObjectSerializer m_Serializer;
    uint32_t m_ProtocolHash = 0;
    std::function<std::vector<uint8_t>(std::span<const uint8_t>)> m_Encrypt;
    std::function<std::vector<uint8_t>(std::span<const uint8_t>, size_t)> m_Decrypt;
};

}  // namespace Velmo::Network::Protocols
