#include "platform/Network/ProtocolClient.h"

#include <gtest/gtest.h>

#include "platform/Network/BrowserProtocolClient.h"
#include "tests/support/LoopbackProtocols.h"

namespace Velmo::Testing {
namespace {

using Net::Sockets::BrowserProtocolClient;
using Net::Sockets::ProtocolClient;

TEST(ProtocolClientTest, SizeLimits) {
    EXPECT_EQ(ProtocolClient::PayloadSizeHeaderLength, 2u);
    EXPECT_EQ(ProtocolClient::MaxPackageSize, 65535u);
    EXPECT_EQ(ProtocolClient::MaxPayloadSize, 65533u);
    EXPECT_NO_THROW(ProtocolClient::ThrowIfPackageDataOverflow(std::vector<uint8_t>(65535), nullptr));
    EXPECT_THROW(ProtocolClient::ThrowIfPackageDataOverflow(std::vector<uint8_t>(65536), nullptr), IOException);
}

TEST(ProtocolClientTest, TryReadPackageNeedsTheExactLength) {
    FakeProtocolSerializer serializer;
    const std::vector<uint8_t> payload = serializer.Serialize(*MakeEcho(42, "abc"));
    auto withHeader = [&](size_t header) {
        std::vector<uint8_t> package = FakeProtocolSerializer::Frame(payload);
        package[0] = static_cast<uint8_t>(header);
        package[1] = static_cast<uint8_t>(header >> 8);
        return package;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> package;
        bool read;
    };
    const Case cases[] = {
        {"exact", withHeader(payload.size()), true},
        {"field one short", withHeader(payload.size() - 1), false},
        {"field one long", withHeader(payload.size() + 1), false},
        {"shorter than the field", {0x05}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Network::Protocols::ProtocolBase> protocol = MakeEcho(-1);
        EXPECT_EQ(ProtocolClient::TryReadPackage(&serializer, c.package, protocol), c.read) << c.name;
        if (c.read) {
            ASSERT_NE(protocol, nullptr);
            EXPECT_EQ(dynamic_cast<const LoopbackEcho&>(*protocol).Sequence, 42);
        } else {
            EXPECT_EQ(protocol, nullptr) << c.name;
        }
    }
    std::shared_ptr<Network::Protocols::ProtocolBase> protocol;
    try {
        ProtocolClient::TryReadPackage(nullptr, withHeader(payload.size()), protocol);
        ADD_FAILURE() << "no serializer accepted";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "serializer");
    }
}

TEST(ProtocolClientTest, BrowserClientOutsideABrowser) {
    BrowserProtocolClient client(std::make_shared<FakeProtocolSerializer>(), false);
    EXPECT_EQ(client.ClientType(), Net::Sockets::ProtocolClientType::WebSocket);
    EXPECT_EQ(client.NativeIdentity(), -1);
    EXPECT_FALSE(client.Connected());
    std::unique_ptr<Net::Sockets::ProtocolClientEvent> e;
    EXPECT_FALSE(client.TryGetEvent(e));

    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    const std::vector<uint8_t> package{0x01, 0x00, 0x00};
    const Case cases[] = {
        {"connect", [&] { client.Connect("127.0.0.1", 1); },
         "Call the public IEnumerator ConnectRoutine(string host, int port)"},
        {"send message", [&] { client.SendProtocol(MakeEcho(1)); }, "Socket not connected."},
        {"send package", [&] { client.Send(package); }, "Socket not connected."},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << " accepted";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    EXPECT_THROW(client.Connect("127.0.0.1", 1), NotSupportedException);
    EXPECT_THROW(client.ConnectRoutine("127.0.0.1", 1), PlatformNotSupportedException);
    EXPECT_EQ(client.NativeIdentity(), -1);
    EXPECT_EQ(client.Address("host", 8080), "ws://host:8080");
    client.Dispose();
    EXPECT_FALSE(client.TryGetEvent(e));
}

}  // namespace
}  // namespace Velmo::Testing
