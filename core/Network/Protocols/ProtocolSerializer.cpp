#include "core/Network/Protocols/ProtocolSerializer.h"

#include <exception>
#include <limits>

#include "core/LZ4/LZ4Codec.h"
#include "core/Serialization/NotSupportedSerializeTypeException.h"
#include "core/System/Errors.h"
#include "core/Utilities/Utility.h"

namespace Velmo::Network::Protocols {

ProtocolSerializer::ProtocolSerializer(ProtocolSerializerOptions options)
    : m_Options(std::move(options)), m_Serializer(m_Options.ObjectSerializerOptions) {
    if (!m_Options.SerializeSecret.empty()) {
        std::shared_ptr<const Settings::SnapshotCipher> cipher;
        if (m_Options.CreateSecretAlgorithm) cipher = m_Options.CreateSecretAlgorithm();
        // AES keeps its platform defaults: 256-bit key, 128-bit blocks, CBC, PKCS#7.
        if (!cipher) cipher = Settings::SnapshotCipher::Aes256();
        const Utilities::KeyAndIV kv = Utilities::Utility::Secret2KV(cipher->Sizes(), m_Options.SerializeSecret);
        m_Encrypt = [cipher, kv](std::span<const uint8_t> plain) { return cipher->Encrypt(kv.Key, kv.IV, plain); };
        m_Decrypt = [cipher, kv](std::span<const uint8_t> data, size_t offset) {
            return cipher->Decrypt(kv.Key, kv.IV, data.subspan(offset));
        };
    }
    m_ProtocolHash = CalcProtocolHash(m_Serializer.Resolver());
}

uint32_t ProtocolSerializer::CalcProtocolHash(Serialization::ITypeResolver& resolver) {
    uint32_t hash = 0;
    for (const Serialization::TypeInfo* type : resolver.Types()) {
        if (!ProtocolBase::IsAssignableFromType(*type)) continue;
        try {
            const Serialization::IFormatter* formatter = resolver.ResolveFormatter(*type);
            if (!formatter) throw Serialization::NotSupportedSerializeTypeException(*type);
            hash += formatter->TypeCode();
        } catch (const Serialization::NotSupportedSerializeTypeException&) {
            std::throw_with_nested(InvalidOperationException(ProtocolHashFailure));
        }
    }
    return hash;
}

std::vector<const Serialization::TypeInfo*> ProtocolSerializer::GetSerializableTypes() const {
    auto types = m_Serializer.Resolver().Types();
    return {types.begin(), types.end()};
}

std::vector<uint8_t> ProtocolSerializer::Serialize(const ProtocolBase& protocol) const {
    std::vector<uint8_t> bytes = m_Serializer.Serialize(protocol);
    if (m_Options.LZ4Compression) bytes = LZ4::LZ4Codec::Wrap(bytes);
    if (m_Encrypt) bytes = m_Encrypt(bytes);
    return bytes;
}

std::vector<uint8_t> ProtocolSerializer::ToSendData(const ProtocolBase& protocol) const {
    const std::vector<uint8_t> payload = Serialize(protocol);
    std::vector<uint8_t> package(2 + payload.size());
    // Lengths past 65535 wrap here; the socket clients refuse such packages before sending.
    package[0] = static_cast<uint8_t>(payload.size());
    package[1] = static_cast<uint8_t>(payload.size() >> 8);
    std::copy(payload.begin(), payload.end(), package.begin() + 2);
    return package;
}

std::shared_ptr<ProtocolBase> ProtocolSerializer::Deserialize(std::span<const uint8_t> data, size_t offset) const {
    if (offset > data.size()) throw ArgumentOutOfRangeException("Offset past the end of the data.", "offset");
    std::span<const uint8_t> rest = data.subspan(offset);
    std::vector<uint8_t> plain;
    if (m_Decrypt) {
        plain = m_Decrypt(data, offset);
        rest = plain;
    }
    Serialization::BoxedValue value;
    if (m_Options.LZ4Compression) {
        const std::vector<uint8_t> bytes = LZ4::LZ4Codec::Unwrap(rest);
        value = m_Serializer.Deserialize(bytes);
    } else {
        value = m_Serializer.Deserialize(rest);
    }
    if (!value.Type() || !value.Type()->IsRecord() || !value.Record()) return nullptr;
    if (!ProtocolBase::IsAssignableFromType(value.Record()->GetType())) return nullptr;
    return std::static_pointer_cast<ProtocolBase>(value.Record());
}

}  // namespace Velmo::Network::Protocols
