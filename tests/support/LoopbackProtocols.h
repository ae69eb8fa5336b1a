// Messages that network tests and benchmarks send through the loopback server, the protocol
// serializer that knows them, and a stand-in serializer that frames them like the protocol
// serializer does (u16 little-endian length, then the payload) without the object encoding, for
// client tests that look at what the client hands to its serializer.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "core/Network/Protocols/IProtocolSerializer.h"
#include "core/Network/Protocols/ProtocolSerializer.h"
#include "core/Serialization/TypeModule.h"
#include "core/System/Errors.h"

namespace Velmo::Testing {

struct LoopbackEcho : Network::Protocols::ProtocolBase {
    int32_t Sequence = 0;
    Velmo::String Text;
    VELMO_RECORD(LoopbackEcho, "Tests.Loopback.LoopbackEcho", Network::Protocols::ProtocolBase, Sequence, Text)
};

inline std::shared_ptr<LoopbackEcho> MakeEcho(int32_t sequence, std::string text = {}) {
    auto echo = std::make_shared<LoopbackEcho>();
    echo->Sequence = sequence;
    echo->Text = std::move(text);
    return echo;
}

inline const Serialization::TypeModule& LoopbackModule() {
    static const Serialization::TypeModule module = [] {
        Serialization::TypeModule m;
        m.FullName = "Tests.Loopback";
        m.AddRecords<LoopbackEcho>();
        return m;
    }();
    return module;
}

// The real protocol serializer (LZ4 on, no secret) over the base types and the loopback messages.
inline std::shared_ptr<Network::Protocols::ProtocolSerializer> MakeLoopbackSerializer() {
    Network::Protocols::ProtocolSerializerOptions options;
    options.ObjectSerializerOptions.Modules.push_back(&LoopbackModule());
    return std::make_shared<Network::Protocols::ProtocolSerializer>(std::move(options));
}

// Payload: 'E', the sequence as i32 little-endian, then the text's bytes. A payload of the single
// byte 'N' decodes to a value that is not a message; anything else is malformed.
class FakeProtocolSerializer : public Network::Protocols::IProtocolSerializer {
public:
    static constexpr uint8_t EchoTag = 'E';
    static constexpr uint8_t NotAMessageTag = 'N';

    std::shared_ptr<Network::Protocols::ProtocolBase> Deserialize(std::span<const uint8_t> data,
                                                                  size_t offset) const override {
        if (offset > data.size()) throw ArgumentOutOfRangeException("offset past the data", "offset");
        std::span<const uint8_t> payload = data.subspan(offset);
        {
            std::lock_guard lock(m_Mutex);
            m_PayloadSizes.push_back(payload.size());
        }
        if (payload.size() == 1 && payload[0] == NotAMessageTag) return nullptr;
        if (payload.size() < 5 || payload[0] != EchoTag) throw FormatException("not a test payload");
        auto echo = std::make_shared<LoopbackEcho>();
        std::memcpy(&echo->Sequence, payload.data() + 1, 4);
        echo->Text = std::string(payload.begin() + 5, payload.end());
        return echo;
    }
    std::vector<const Serialization::TypeInfo*> GetSerializableTypes() const override {
        return {&LoopbackEcho::StaticType()};
    }
    std::vector<uint8_t> Serialize(const Network::Protocols::ProtocolBase& protocol) const override {
        const auto* echo = dynamic_cast<const LoopbackEcho*>(&protocol);
        if (!echo) throw NotSupportedException("not a test message");
        std::vector<uint8_t> payload(5);
        payload[0] = EchoTag;
        std::memcpy(payload.data() + 1, &echo->Sequence, 4);
        const std::string& text = StrOrEmpty(echo->Text);
        payload.insert(payload.end(), text.begin(), text.end());
        return payload;
    }
    std::vector<uint8_t> ToSendData(const Network::Protocols::ProtocolBase& protocol) const override {
        return Frame(Serialize(protocol));
    }
    uint32_t ProtocolHash() const override { return 0; }

    // The u16 little-endian length of `payload` (wrapped past 65535, as the real framing does),
    // then the payload.
    static std::vector<uint8_t> Frame(std::span<const uint8_t> payload) {
        std::vector<uint8_t> package(2 + payload.size());
        package[0] = static_cast<uint8_t>(payload.size());
        package[1] = static_cast<uint8_t>(payload.size() >> 8);
        std::copy(payload.begin(), payload.end(), package.begin() + 2);
        return package;
    }
    // The sizes of the payloads Deserialize was given, in order.
    std::vector<size_t> PayloadSizes() const {
        std::lock_guard lock(m_Mutex);
        return m_PayloadSizes;
    }

private:
    mutable std::mutex m_Mutex;
    mutable std::vector<size_t> m_PayloadSizes;
};

}  // namespace Velmo::Testing
