/*
 * Runs a WebSocket client against an in-process game server, over plain connections and over TLS
 * with certificates made for the test. A script or a pushed list of steps tells the server what to
 * answer, and the tests compare the client's event queue with what the server recorded. Since the
 * server works alongside the test, its counters are read after one of its WaitFor calls. A
 * connection that fails or breaks shows up as a single Disconnect event, with the cause in the
 * log, while misuse and oversize packages throw to the caller.
 */
#include "platform/Network/WebSocketProtocolClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/asio.hpp>

#include "core/LZ4/LZ4Codec.h"
#include "core/Loggers/Logger.h"
#include "tests/platform/ClientEvents.h"
#include "tests/platform/TestCertificates.h"
#include "server/LoopbackGameServer.h"
#include "tests/support/LoopbackProtocols.h"

namespace Velmo::Testing {
namespace {

using Net::Sockets::ProtocolClientReceiveEvent;
using Net::Sockets::WebSocketProtocolClient;
using Step = LoopbackGameServer::Step;
using Type = ProtocolClientEventType;

// Collects what the logger is given while it lives.
class LogCapture {
public:
    LogCapture() {
        m_Token = Loggers::Logger::Instance().AttachTarget([this](const Loggers::LogRecord& r) {
            // The logger may call this from a client's socket thread while the test reads Lines(),
            // so both take the lock.
            std::lock_guard lock(m_Mutex);
            m_Lines.push_back(r.Content);
        });
    }
    // The callback holds a pointer to this object, so it has to be detached before the members it
    // writes to are destroyed.
    ~LogCapture() { Loggers::Logger::Instance().DetachTarget(m_Token); }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
    Loggers::Logger::TargetToken m_Token = 0;
};

// Cuts the last three bytes, so the input must have at least three.
std::vector<uint8_t> Truncated(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end() - 3}; }

class WebSocketProtocolClientTest : public testing::Test {
protected:
    // Client and server share one serializer. The client is declared last and so is destroyed
    // first, while the server and serializer still exist. Its second argument chooses between ws
    // (false) and wss (true).
    std::shared_ptr<Network::Protocols::ProtocolSerializer> m_Serializer = MakeLoopbackSerializer();
    LoopbackGameServer m_Server{m_Serializer};
    WebSocketProtocolClient m_Client{m_Serializer, false};

    // Leaves the event queue empty, so that later counts cover just a test's own events. The final
    // wait makes sure that the server, too, has registered the connection before a test relies on
    // it. Its ASSERTs return from this helper alone.
    void ConnectAndTakeConnectEvent() {
        m_Client.Connect("127.0.0.1", m_Server.Port());
        ASSERT_TRUE(m_Client.Connected());
        auto events = TakeEvents(m_Client, 1);
        ASSERT_EQ(Types(events), std::vector<Type>{Type::Connect});
        ASSERT_TRUE(m_Server.WaitForConnections(1));
    }

    // The casts are to references, so an event or message of another type throws std::bad_cast and
    // fails the test instead of yielding a wrong number.
    static int32_t SequenceOf(const ProtocolClientEvent& e) {
        const auto& receive = dynamic_cast<const ProtocolClientReceiveEvent&>(e);
        return dynamic_cast<const LoopbackEcho&>(*receive.Protocol()).Sequence;
    }
};

TEST_F(WebSocketProtocolClientTest, ThousandMessagesEachWayArriveOnceInOrder) {
    m_Server.SetScript([](const LoopbackGameServer::ProtocolBase& received) {
        const auto& echo = dynamic_cast<const LoopbackEcho&>(received);
        // Adding a million keeps replies apart from requests: request 7 must come back as 1000007,
        // so a request merely echoed could not pass.
        return std::vector<Step>{Step::Reply(MakeEcho(echo.Sequence + 1'000'000, "reply"))};
    });
    ConnectAndTakeConnectEvent();

    constexpr int Count = 1000;
    for (int i = 0; i < Count; ++i) m_Client.SendProtocol(MakeEcho(i, "request"));
    // Draining runs while the socket thread is still queueing.
    auto events = TakeEvents(m_Client, Count);
    ASSERT_EQ(events.size(), static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(events[i]->EventType(), Type::Receive) << i;
        ASSERT_EQ(SequenceOf(*events[i]), i + 1'000'000) << i;
    }
    ASSERT_TRUE(m_Server.WaitForReceived(Count));
    auto received = m_Server.Received();
    ASSERT_EQ(received.size(), static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i) ASSERT_EQ(dynamic_cast<const LoopbackEcho&>(*received[i]).Sequence, i);
    // The queue must be empty now; a message delivered twice would still be in it.
    std::unique_ptr<ProtocolClientEvent> extra;
    EXPECT_FALSE(m_Client.TryGetEvent(extra));
}

TEST_F(WebSocketProtocolClientTest, ServerEndingMidStreamYieldsExactlyOneDisconnect) {
    struct Case {
        const char* name;
        Step end;
    };
    const Case cases[] = {{"closing handshake", Step::Close()}, {"dropped connection", Step::Drop()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto serializer = MakeLoopbackSerializer();
        LoopbackGameServer server(serializer);
        server.SetScript([&](const LoopbackGameServer::ProtocolBase& received) {
            const int32_t sequence = dynamic_cast<const LoopbackEcho&>(received).Sequence;
            // Messages 0 to 4 are just answered. Message 5 is answered and the connection then
            // ended, so its reply has to survive the ending that follows it.
            if (sequence < 5) return std::vector<Step>{Step::Reply(MakeEcho(sequence))};
            return std::vector<Step>{Step::Reply(MakeEcho(sequence)), c.end};
        });
        WebSocketProtocolClient client(serializer, false);
        client.Connect("127.0.0.1", server.Port());
        for (int i = 0; i <= 5; ++i) client.SendProtocol(MakeEcho(i));

        auto events = TakeEventsUntilDisconnect(client);
        // One Connect, six replies for 0 to 5 and one Disconnect make 8. Reply i therefore sits at
        // index i + 1.
        ASSERT_EQ(events.size(), 8u);
        EXPECT_EQ(events.front()->EventType(), Type::Connect);
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(SequenceOf(*events[1 + i]), i);
        EXPECT_EQ(events.back()->EventType(), Type::Disconnect);
        EXPECT_FALSE(client.Connected());

        // Our own dispose after the server's end adds nothing.
        client.Dispose();
        // The queue is checked after the connection is gone on the server's side as well, which
        // gives a second Disconnect time to appear.
        ASSERT_TRUE(server.WaitForNoConnection());
        std::unique_ptr<ProtocolClientEvent> extra;
        EXPECT_FALSE(client.TryGetEvent(extra));
    }
}

TEST_F(WebSocketProtocolClientTest, MalformedInputFromTheServerEndsTheConnection) {
    // Frames a payload with a correct length, so that a case using it gets past the header check
    // and fails on the payload itself.
    auto package = [](std::vector<uint8_t> payload) { return FakeProtocolSerializer::Frame(payload); };
    auto objectBytes = [](const auto& value) { return MakeLoopbackSerializer()->Serializer().Serialize(value); };
    // Builds a message whose length field can disagree with its content. The field counts the
    // payload alone, so withHeader(9, 10) gives 12 bytes that announce 9 where 10 would be right.
    auto withHeader = [](uint16_t header, size_t payloadSize) {
        std::vector<uint8_t> bytes(2 + payloadSize, 'E');
        bytes[0] = static_cast<uint8_t>(header);
        bytes[1] = static_cast<uint8_t>(header >> 8);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* logged;  // a log line the client must write, if any
    };
    // The cases move from the outside inwards: the length field, the LZ4 wrapping, the serialized
    // object, and then the WebSocket framing itself. A message of fewer than two bytes has no
    // complete length field, and the log reports its length as 0. The unknown type code is read
    // low byte first, so EC BE AD DE becomes 0xDEADBEEC. Rows with nullptr are checked by their
    // events alone.
    const Case cases[] = {
        {"length field one short",
         {Step::Raw(withHeader(9, 10))},
         "Protocol header mismatch: { length = 9, dataLength = 12 }"},
        {"length field one long",
         {Step::Raw(withHeader(11, 10))},
         "Protocol header mismatch: { length = 11, dataLength = 12 }"},
        {"one byte", {Step::Raw({0x01})}, "Protocol header mismatch: { length = 0, dataLength = 1 }"},
        {"empty message", {Step::Raw({})}, "Protocol header mismatch: { length = 0, dataLength = 0 }"},
        {"garbage payload", {Step::Raw(package({'X', 1, 2, 3, 4, 5}))}, "inputBuffer size is invalid"},
        {"corrupt LZ4 block",
         {Step::Raw(package({0x40, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}))},
         "LZ4 block is corrupted"},
        {"unknown type code",
         {Step::Raw(package(LZ4::LZ4Codec::Wrap(std::vector<uint8_t>{0xEC, 0xBE, 0xAD, 0xDE, 0})))},
         "Not supported serialize type code: 0xDEADBEEC."},
        {"truncated message",
         {Step::Raw(package(LZ4::LZ4Codec::Wrap(Truncated(objectBytes(*MakeEcho(1, "abcdef"))))))},
         nullptr},
        {"payload that is not a message", {Step::Raw(package(LZ4::LZ4Codec::Wrap(objectBytes(int32_t{5}))))}, "protocol"},
        {"message over the size a package can have", {Step::Raw(std::vector<uint8_t>(70'000, 0xFF))}, nullptr},
        // A frame announcing 100 bytes of which 10 arrive before the connection ends.
        {"truncated frame", {Step::RawTcp({0x82, 100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Step::Drop()}, nullptr},
        // Reserved opcode 0x3, then nothing.
        {"invalid frame", {Step::RawTcp({0x83, 0x00})}, nullptr},
        {"garbage bytes instead of frames", {Step::RawTcp(std::vector<uint8_t>(64, 0x5A))}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto serializer = MakeLoopbackSerializer();
        LoopbackGameServer server(serializer);
        // Declared before the client so that it outlives it and also receives what the client logs
        // while being destroyed.
        LogCapture log;
        WebSocketProtocolClient client(serializer, false);
        client.Connect("127.0.0.1", server.Port());
        // The steps are pushed without a request from the client, so the connection has to exist
        // on the server first.
        ASSERT_TRUE(server.WaitForConnections(1));
        server.Push(c.steps);

        auto events = TakeEventsUntilDisconnect(client);
        // No Receive may appear between the two: bad input must never surface as a message.
        EXPECT_EQ(Types(events), (std::vector<Type>{Type::Connect, Type::Disconnect}));
        EXPECT_FALSE(client.Connected());
        if (c.logged) {
            EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr(c.logged)));
        }
    }
}

TEST_F(WebSocketProtocolClientTest, ConnectToAClosedPortFailsWithinTheWait) {
    // A port held bound but not listening refuses connections, and no other process (a parallel
    // test's server) can take it while the test runs, as it could a port probed and let go.
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket held(io);
    held.open(boost::asio::ip::tcp::v4());
    // Port 0 makes the system choose a free port. Nothing calls listen on this socket, and it
    // stays open until the test ends.
    held.bind({boost::asio::ip::make_address("127.0.0.1"), 0});
    const auto port = held.local_endpoint().port();

    WebSocketProtocolClient client(m_Serializer, false);
    // A refused connection does not throw. Connect returns with the client unconnected, and the
    // queue holds a Disconnect with no Connect before it.
    client.Connect("127.0.0.1", port);
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(Types(TakeEventsUntilDisconnect(client)), std::vector<Type>{Type::Disconnect});
    EXPECT_THROW(client.SendProtocol(MakeEcho(1)), InvalidOperationException);
}

TEST_F(WebSocketProtocolClientTest, DisposingTwiceQueuesOneDisconnect) {
    ConnectAndTakeConnectEvent();
    m_Client.Dispose();
    m_Client.Dispose();
    EXPECT_FALSE(m_Client.Connected());
    EXPECT_EQ(Types(TakeEventsUntilDisconnect(m_Client)), std::vector<Type>{Type::Disconnect});
    ASSERT_TRUE(m_Server.WaitForNoConnection());
    // A Disconnect from the second Dispose would still be waiting here.
    std::unique_ptr<ProtocolClientEvent> extra;
    EXPECT_FALSE(m_Client.TryGetEvent(extra));
    EXPECT_THROW(m_Client.ThrowIfDisposed(), ObjectDisposedException);
}

TEST_F(WebSocketProtocolClientTest, RefusesWhatItCannotDo) {
    auto expectInvalid = [](const std::function<void()>& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "accepted; expected " << message;
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    // A correctly framed package, so the missing connection is the one reason left to refuse it.
    const std::vector<uint8_t> package = FakeProtocolSerializer::Frame(std::vector<uint8_t>{'E', 0, 0, 0, 0});
    expectInvalid([&] { m_Client.SendProtocol(MakeEcho(1)); }, "Client not connected.");
    expectInvalid([&] { m_Client.Send(package); }, "Client not connected.");
    ConnectAndTakeConnectEvent();
    expectInvalid([&] { m_Client.Connect("127.0.0.1", m_Server.Port()); }, "Client connected.");

    // This client never connects; it is here to show how the flag changes the scheme of the
    // address.
    WebSocketProtocolClient secure(m_Serializer, true);
    EXPECT_EQ(secure.Address("example.test", 443), "wss://example.test:443");
    EXPECT_EQ(m_Client.Address("127.0.0.1", 80), "ws://127.0.0.1:80");
    WebSocketProtocolClient missingCa(m_Serializer, true, "/nonexistent/ca.pem");
    // A trust file that cannot be read is reported by an exception from Connect, unlike a refused
    // port or a failed certificate check, which end in a Disconnect event.
    EXPECT_THROW(missingCa.Connect("127.0.0.1", m_Server.Port()), IOException);
    EXPECT_FALSE(missingCa.Connected());
}

class SecureWebSocketTest : public testing::Test {
protected:
    std::shared_ptr<Network::Protocols::ProtocolSerializer> m_Serializer = MakeLoopbackSerializer();
    TestCertificateAuthority m_Ca{"Loopback Test CA"};
    // Declared after m_Ca because its content is taken from it.
    TemporaryPemFile m_CaFile{m_Ca.CertificatePem()};
};

TEST_F(SecureWebSocketTest, ClientTrustingTheCaExchangesTheLogin) {
    // The certificate names both the host and the address, since the loop below connects once by
    // each and the client checks the form it was given.
    LoopbackGameServer server(m_Serializer, m_Ca.Issue("localhost", "DNS:localhost,IP:127.0.0.1"));
    server.SetScript([](const LoopbackGameServer::ProtocolBase& received) {
        const auto& echo = dynamic_cast<const LoopbackEcho&>(received);
        return std::vector<Step>{Step::Reply(MakeEcho(echo.Sequence + 1, "welcome"))};
    });
    // By name (SNI and a DNS entry) and by address (an IP entry).
    for (const char* host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        WebSocketProtocolClient client(m_Serializer, true, m_CaFile.Path());
        client.Connect(host, server.Port());
        ASSERT_TRUE(client.Connected());
        client.SendProtocol(MakeEcho(41, "login"));
        auto events = TakeEvents(client, 2);
        ASSERT_EQ(Types(events), (std::vector<Type>{Type::Connect, Type::Receive}));
        const auto& reply =
            dynamic_cast<const LoopbackEcho&>(*dynamic_cast<const ProtocolClientReceiveEvent&>(*events[1]).Protocol());
        // The script answers with the sequence plus one, so 41 comes back as 42.
        EXPECT_EQ(reply.Sequence, 42);
        EXPECT_EQ(StrOrEmpty(reply.Text), "welcome");
    }
    // Each of the two clients sends one login to the same server, which makes two in total.
    ASSERT_TRUE(server.WaitForReceived(2));
    EXPECT_EQ(StrOrEmpty(dynamic_cast<const LoopbackEcho&>(*server.Received()[0]).Text), "login");
}

TEST_F(SecureWebSocketTest, CertificateThatDoesNotVerifyEndsTheConnectBeforeAnythingIsSent) {
    TestCertificateAuthority stranger("Unknown CA");
    struct Case {
        const char* name;
        LoopbackGameServer::TlsIdentity identity;
        bool trustTestCa;
        const char* host;
        const char* reason;
    };
    // The first two certificates come from the trusted authority and fail on the name alone; the
    // second has an IP entry, but not for the address dialled. The last two name the right host
    // and fail on trust. Their reasons are equal because a server sends its issuer's self-signed
    // certificate along in either case, and the client has no reason to accept that root.
    const Case cases[] = {
        {"another host name", m_Ca.Issue("elsewhere.test", "DNS:elsewhere.test"), true, "localhost", "hostname mismatch"},
        {"another address", m_Ca.Issue("elsewhere.test", "DNS:elsewhere.test,IP:10.0.0.1"), true, "127.0.0.1",
         "IP address mismatch"},
        {"CA not given", m_Ca.Issue("localhost", "DNS:localhost,IP:127.0.0.1"), false, "localhost",
         "self-signed certificate in certificate chain"},
        {"signed by an unknown CA", stranger.Issue("localhost", "DNS:localhost,IP:127.0.0.1"), true, "localhost",
         "self-signed certificate in certificate chain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackGameServer server(m_Serializer, c.identity);
        LogCapture log;
        WebSocketProtocolClient client(m_Serializer, true, c.trustTestCa ? m_CaFile.Path() : std::string());
        client.Connect(c.host, server.Port());
        EXPECT_FALSE(client.Connected());
        EXPECT_EQ(Types(TakeEventsUntilDisconnect(client)), std::vector<Type>{Type::Disconnect});
        // A single log line has to carry the address, the general failure and the specific reason;
        // three separate lines would not match.
        EXPECT_THAT(log.Lines(),
                    testing::Contains(testing::AllOf(testing::HasSubstr("wss://"),
                                                     testing::HasSubstr("TLS certificate verification failed"),
                                                     testing::HasSubstr(c.reason))));
        EXPECT_THROW(client.SendProtocol(MakeEcho(1, "login")), InvalidOperationException);
        // The server saw a TLS handshake end and never a WebSocket upgrade or a message.
        EXPECT_TRUE(server.WaitForFailedHandshakes(1));
        // Read after the wait for the failed handshake, because before it a count of zero could
        // simply mean that the server had not got that far.
        EXPECT_EQ(server.Connections(), 0u);
        EXPECT_TRUE(server.Received().empty());
    }
}

TEST(WebSocketPackageSizeTest, LimitIsCheckedBeforeAnythingIsWritten) {
    // Without LZ4 the package grows byte for byte with the text, so its size can be set exactly.
    Network::Protocols::ProtocolSerializerOptions options;
    options.LZ4Compression = false;
    // Registers the loopback message types, which this hand-built serializer needs in order to
    // handle LoopbackEcho.
    options.ObjectSerializerOptions.Modules.push_back(&LoopbackModule());
    auto serializer = std::make_shared<Network::Protocols::ProtocolSerializer>(std::move(options));
    LoopbackGameServer server(serializer);
    WebSocketProtocolClient client(serializer, false);
    client.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(client.Connected());
    const size_t probe = 30000;
    // Works out the longest text that fits. If a package needs h bytes besides its text, the probe
    // measures 30000 + h, and 30000 + 65535 - (30000 + h) leaves 65535 - h. The assertion below
    // confirms that h is the same at the longer length.
    const size_t fits = probe + WebSocketProtocolClient::MaxPackageSize -
                        serializer->ToSendData(*MakeEcho(0, std::string(probe, 'x'))).size();
    ASSERT_EQ(serializer->ToSendData(*MakeEcho(0, std::string(fits, 'x'))).size(), 65535u);

    try {
        // One character more gives 65536 bytes. The exception reaches the caller directly, in
        // contrast to the TCP client, where an oversize message ends the connection from the write
        // loop.
        client.SendProtocol(MakeEcho(1, std::string(fits + 1, 'x')));
        FAIL() << "a 65536-byte package was accepted";
    } catch (const IOException& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("Send package size over MaxPackageSize 65535 by protocol "
                                                  "\"Tests.Loopback.LoopbackEcho\":\"{\"$Type\""));
    }
    try {
        client.Send(std::vector<uint8_t>(65536, 0));
        FAIL() << "a 65536-byte package was accepted";
    } catch (const IOException& e) {
        // Raw bytes have no message to describe, so this text ends after the limit, while the one
        // above goes on with the type name and content.
        EXPECT_STREQ(e.what(), "Send package size over MaxPackageSize 65535.");
    }
    EXPECT_TRUE(client.Connected());

    // The largest package goes out, by either road; the refused ones never did.
    client.SendProtocol(MakeEcho(2, std::string(fits, 'x')));
    client.Send(serializer->ToSendData(*MakeEcho(3, std::string(fits, 'y'))));
    ASSERT_TRUE(server.WaitForReceived(2));
    auto received = server.Received();
    // Exactly two messages, numbered 2 and 3, show that no part of the refused message 1 or of the
    // refused raw bytes was sent.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(dynamic_cast<const LoopbackEcho&>(*received[0]).Sequence, 2);
    EXPECT_EQ(dynamic_cast<const LoopbackEcho&>(*received[1]).Sequence, 3);
    EXPECT_EQ(StrOrEmpty(dynamic_cast<const LoopbackEcho&>(*received[1]).Text), std::string(fits, 'y'));
    EXPECT_TRUE(server.Errors().empty());
}

}  // namespace
}  // namespace Velmo::Testing
