/*
 * Drives a TCP client against a real loopback socket whose other end is operated by the test's own
 * thread. A package is a two-byte length, low byte first, followed by that many payload bytes; the
 * client turns incoming ones into events that the tests take from its queue in order. The
 * fixture's Connect must come before any exchange, and it uses up the Connect event so that later
 * expectations start from an empty queue. Errors inside the read or write loop show up as a
 * Disconnect event and console text, while misuse by the caller throws.
 */
#include "platform/Network/TcpProtocolClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include <boost/asio.hpp>

#include "tests/platform/ClientEvents.h"
#include "tests/support/LoopbackProtocols.h"

namespace Velmo::Testing {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Net::Sockets::ProtocolClientReceiveEvent;
using Net::Sockets::TcpProtocolClient;
using Type = ProtocolClientEventType;

// A one-connection TCP peer on 127.0.0.1 that reads what the client sends and writes what the
// test gives it, on the test's thread. The client's connect completes in the listen backlog, so
// the peer accepts only once the client has connected.
class TcpPeer {
public:
    // Port 0 lets the system pick a free port, which Port() then reports, so tests running in
    // parallel do not compete for a fixed one.
    TcpPeer() : m_Acceptor(m_Io, {asio::ip::make_address("127.0.0.1"), 0}) {}
    uint16_t Port() const { return m_Acceptor.local_endpoint().port(); }
    void WaitAccepted() { m_Acceptor.accept(m_Socket); }
    void Write(const std::vector<uint8_t>& bytes) { asio::write(m_Socket, asio::buffer(bytes)); }
    // Blocks until exactly count bytes have arrived. If the stream ends first, asio::read throws
    // system_error, which the dispose test uses to see the connection close.
    std::vector<uint8_t> Read(size_t count) {
        std::vector<uint8_t> bytes(count);
        asio::read(m_Socket, asio::buffer(bytes));
        return bytes;
    }
    void Close() { m_Socket.close(); }

private:
    // Declared first because the acceptor and the socket are built on it and must be destroyed
    // before it.
    asio::io_context m_Io;
    tcp::acceptor m_Acceptor;
    tcp::socket m_Socket{m_Io};
};

// Builds just the length field, which need not match what follows. Header(65534) gives the bytes
// 0xFE, 0xFF.
std::vector<uint8_t> Header(size_t length) { return {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)}; }

class TcpProtocolClientTest : public testing::Test {
protected:
    std::shared_ptr<FakeProtocolSerializer> m_Serializer = std::make_shared<FakeProtocolSerializer>();
    TcpPeer m_Peer;
    TcpProtocolClient m_Client{m_Serializer};

    void Connect() {
        m_Client.Connect("127.0.0.1", m_Peer.Port());
        m_Peer.WaitAccepted();
        ASSERT_EQ(Types(TakeEvents(m_Client, 1)), std::vector<Type>{Type::Connect});
    }
};

TEST_F(TcpProtocolClientTest, PackagesTravelBothWays) {
    Connect();
    m_Client.SendProtocol(MakeEcho(7, "hi"));
    const std::vector<uint8_t> raw = m_Serializer->ToSendData(*MakeEcho(8));
    m_Client.Send(raw);
    // An echo takes 7 bytes besides its text, 2 for the length and 5 at the start of the payload,
    // so "hi" makes 9. Reading exact counts also shows that the two packages went out in the order
    // they were sent.
    EXPECT_EQ(m_Peer.Read(9), m_Serializer->ToSendData(*MakeEcho(7, "hi")));
    EXPECT_EQ(m_Peer.Read(raw.size()), raw);

    // Two packages in one write, then one split across writes.
    std::vector<uint8_t> both = m_Serializer->ToSendData(*MakeEcho(1));
    const std::vector<uint8_t> second = m_Serializer->ToSendData(*MakeEcho(2));
    both.insert(both.end(), second.begin(), second.end());
    m_Peer.Write(both);
    const std::vector<uint8_t> third = m_Serializer->ToSendData(*MakeEcho(3, "split"));
    // The cut after 4 bytes leaves the length and two payload bytes in the first write, so the
    // client has to wait for the rest of the payload.
    m_Peer.Write({third.begin(), third.begin() + 4});
    m_Peer.Write({third.begin() + 4, third.end()});
    auto events = TakeEvents(m_Client, 3);
    ASSERT_EQ(events.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& receive = dynamic_cast<const ProtocolClientReceiveEvent&>(*events[i]);
        EXPECT_EQ(dynamic_cast<const LoopbackEcho&>(*receive.Protocol()).Sequence, i + 1);
    }
}

TEST_F(TcpProtocolClientTest, ReadLoopReusesItsPayloadBuffer) {
    Connect();
    const std::vector<uint8_t> first = m_Serializer->ToSendData(*MakeEcho(1, std::string(95, 'a')));
    const std::vector<uint8_t> second = m_Serializer->ToSendData(*MakeEcho(2, std::string(45, 'b')));
    // 2 + 5 + 95 is 102 and 2 + 5 + 45 is 52, so the payloads are 100 and 50 bytes. The larger
    // comes first so that the second can fit into the buffer already there.
    ASSERT_EQ(first.size(), 102u);
    ASSERT_EQ(second.size(), 52u);
    m_Peer.Write(first);
    m_Peer.Write(second);
    auto events = TakeEvents(m_Client, 2);
    ASSERT_EQ(events.size(), 2u);
    const auto& last =
        dynamic_cast<const LoopbackEcho&>(*dynamic_cast<const ProtocolClientReceiveEvent&>(*events[1]).Protocol());
    EXPECT_EQ(last.Sequence, 2);
    EXPECT_EQ(StrOrEmpty(last.Text), std::string(45, 'b'));
    // The second message was decoded from its own 50 bytes of the 100-byte buffer.
    EXPECT_EQ(m_Serializer->PayloadSizes(), (std::vector<size_t>{100, 50}));
    EXPECT_EQ(m_Client.PayloadBufferSize(), 100u);
}

TEST_F(TcpProtocolClientTest, BrokenStreamsEndTheConnectionWithTheirError) {
    struct Case {
        const char* name;
        std::function<void(TcpPeer&)> peer;
        const char* console;
    };
    // The payload limit of 65533 is the package limit of 65535 less the length field, so 65534 is
    // the first size refused. The two cases cut short send one of two length bytes, and one of
    // five announced payload bytes. The garbage case is framed correctly, so it fails in the
    // serializer and not in the read loop.
    const Case cases[] = {
        {"payload over the limit", [](TcpPeer& p) { p.Write(Header(65534)); },
         "EndRead payload size over MaxPayloadSize 65533."},
        {"empty payload", [](TcpPeer& p) { p.Write(Header(0)); }, "EndRead payload size zero."},
        {"peer closes between packages", [](TcpPeer& p) { p.Close(); }, "EndRead header zero."},
        {"peer closes inside a header",
         [](TcpPeer& p) {
             p.Write({0x05});
             p.Close();
         },
         "EndRead header zero."},
        {"peer closes inside a payload",
         [](TcpPeer& p) {
             p.Write({0x05, 0x00, 'E'});
             p.Close();
         },
         "EndRead payload zero."},
        {"garbage payload",
         [](TcpPeer& p) {
             p.Write({0x03, 0x00, 'X', 'Y', 'Z'});
         },
         "not a test payload"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto serializer = std::make_shared<FakeProtocolSerializer>();
        TcpPeer peer;
        testing::internal::CaptureStdout();
        std::vector<Type> types;
        {
            TcpProtocolClient client(serializer);
            client.Connect("127.0.0.1", peer.Port());
            peer.WaitAccepted();
            c.peer(peer);
            types = Types(TakeEventsUntilDisconnect(client));
            EXPECT_FALSE(client.Connected());
        }
        // The capture is read once the client's scope has ended, so text written while it closes
        // is included.
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(types, (std::vector<Type>{Type::Connect, Type::Disconnect}));
        EXPECT_THAT(console, testing::HasSubstr("EndPoint disconnect by 'read' loop done."));
        EXPECT_THAT(console, testing::HasSubstr(c.console));
    }
}

TEST_F(TcpProtocolClientTest, DisposeStopsBothLoopsAndQueuesOneDisconnect) {
    Connect();
    m_Client.Dispose();
    m_Client.Dispose();
    EXPECT_FALSE(m_Client.Connected());
    EXPECT_EQ(Types(TakeEventsUntilDisconnect(m_Client)), std::vector<Type>{Type::Disconnect});
    // The peer sees the stream end.
    EXPECT_THROW(m_Peer.Read(1), boost::system::system_error);
    try {
        m_Client.Connect("127.0.0.1", m_Peer.Port());
        FAIL() << "a disposed client connected";
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.ObjectName(), "Velmo.Net.Sockets.TcpProtocolClient");
    }
}

TEST_F(TcpProtocolClientTest, RefusesWhatItCannotDo) {
    auto expectInvalid = [](const std::function<void()>& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "accepted; expected " << message;
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    expectInvalid([&] { m_Client.SendProtocol(MakeEcho(1)); }, "Client not connected.");
    expectInvalid([&] { m_Client.Send(std::vector<uint8_t>{1, 0, 0}); }, "Client not connected.");
    try {
        m_Client.Connect("", m_Peer.Port());
        ADD_FAILURE() << "no host accepted";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "host");
    }
    EXPECT_THROW(TcpProtocolClient(nullptr), ArgumentNullException);
    Connect();
    expectInvalid([&] { m_Client.Connect("127.0.0.1", m_Peer.Port()); }, "Client connected.");
    // One byte over the limit. Here the caller gets the exception and the connection stays usable,
    // as the small package sent below proves.
    EXPECT_THROW(m_Client.Send(std::vector<uint8_t>(65536)), IOException);
    EXPECT_THROW(m_Client.SendProtocol(nullptr), ArgumentNullException);
    // Nothing of the refused package went out: the next bytes are the next package.
    const std::vector<uint8_t> small = m_Serializer->ToSendData(*MakeEcho(5));
    m_Client.Send(small);
    EXPECT_EQ(m_Peer.Read(small.size()), small);
}

// SendProtocol returns normally although the package would need 65535 + 7 = 65542 bytes. The
// refusal reaches the caller later, as a Disconnect event, unlike the oversize Send of raw bytes,
// which throws.
TEST_F(TcpProtocolClientTest, OversizeMessageEndsTheWriteLoop) {
    Connect();
    testing::internal::CaptureStdout();
    // Built on the write loop's thread, so the refusal ends the connection there.
    m_Client.SendProtocol(MakeEcho(1, std::string(65535, 'x')));
    EXPECT_EQ(Types(TakeEventsUntilDisconnect(m_Client)), std::vector<Type>{Type::Disconnect});
    // Disposing before the capture is read gives the client the chance to finish its console
    // output.
    m_Client.Dispose();
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_THAT(console, testing::HasSubstr("EndPoint disconnect by 'write' loop done."));
    EXPECT_THAT(console, testing::HasSubstr("Send package size over MaxPackageSize 65535 by protocol"));
}

}  // namespace
}  // namespace Velmo::Testing
