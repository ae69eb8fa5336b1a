/*
 * Holds the checks that socket clients share: package size, connection state and the framing of a
 * whole package. A package is a two-byte payload length followed by the payload. The connection
 * checks ask the derived class through Connected(), so they also take the locks that override
 * takes.
 */
#include "platform/Network/ProtocolClient.h"

#include "core/System/Errors.h"
#include "core/Text/Format.h"

namespace Velmo::Net::Sockets {

ProtocolClient::ProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer)
    : m_Serializer(std::move(serializer)) {
    // Tests the member because the parameter has been moved from.
    if (!m_Serializer) throw ArgumentNullException("serializer");
}

void ProtocolClient::ThrowIfPackageDataOverflow(std::span<const uint8_t> data, const ProtocolBase* protocol) {
    if (data.size() <= MaxPackageSize) return;
    if (protocol)
        throw IOException(Text::Format("Send package size over MaxPackageSize {0} by protocol {1}.",
                                       std::to_string(MaxPackageSize), *protocol));
    throw IOException(Text::Format("Send package size over MaxPackageSize {0}.", std::to_string(MaxPackageSize)));
}

bool ProtocolClient::TryReadPackage(const IProtocolSerializer* serializer, std::span<const uint8_t> packageData,
                                    std::shared_ptr<ProtocolBase>& protocol) {
    if (!serializer) throw ArgumentNullException("serializer");
    protocol.reset();
    if (packageData.size() < PayloadSizeHeaderLength) return false;
    // Low byte first: the bytes 05 01 give 5 + 256 = 261, so the package must be 263 bytes long.
    const size_t length = packageData[0] | (static_cast<size_t>(packageData[1]) << 8);
    if (packageData.size() != length + PayloadSizeHeaderLength) return false;
    protocol = serializer->Deserialize(packageData, PayloadSizeHeaderLength);
    return true;
}

void ProtocolClient::ThrowIfConnected() const {
    if (Connected()) throw InvalidOperationException("Client connected.");
}

void ProtocolClient::ThrowIfNotConnected() const {
    if (!Connected()) throw InvalidOperationException("Client not connected.");
}

}  // namespace Velmo::Net::Sockets
