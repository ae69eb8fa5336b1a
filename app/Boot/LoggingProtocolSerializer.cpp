/*
 * Puts a logging layer around the serializer the network component already uses. Messages travel
 * through the wrapped serializer unchanged, and only their short type names reach the debug log.
 */
#include "app/Boot/LoggingProtocolSerializer.h"

#include "app/Network/Network.h"
#include "core/Loggers/Logger.h"

namespace {

// Keeps what follows the last dot: "A.B.LoadCoin" becomes "LoadCoin", and a name without a dot
// stays whole.
std::string ShortName(const Velmo::Network::Protocols::ProtocolBase& protocol) {
    const std::string& full = protocol.GetType().FullName;
    const size_t dot = full.find_last_of('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace

void LoggingProtocolSerializer::InstallOnNetwork() {
    Network* network = Network::Instance();
    if (!network || !network->ProtocolSerializer()) return;
    // `HeadlessPlayer::update` calls this on each frame; without the test every frame would add
    // another layer and another log line per message.
    if (dynamic_cast<const LoggingProtocolSerializer*>(network->ProtocolSerializer().get())) return;
    network->SetProtocolSerializer(std::make_shared<LoggingProtocolSerializer>(network->ProtocolSerializer()));
}

std::shared_ptr<Velmo::Network::Protocols::ProtocolBase>
LoggingProtocolSerializer::Deserialize(std::span<const uint8_t> data, size_t offset) const {
    auto protocol = m_Inner->Deserialize(data, offset);
    // A null result is passed on unlogged, as there is no type to name.
    if (protocol) Velmo::Loggers::Logger::Instance().Debug("Receive {0}", ShortName(*protocol));
    return protocol;
}

std::vector<uint8_t> LoggingProtocolSerializer::ToSendData(const Velmo::Network::Protocols::ProtocolBase& protocol) const {
    Velmo::Loggers::Logger::Instance().Debug("Send {0}", ShortName(protocol));
    return m_Inner->ToSendData(protocol);
}
