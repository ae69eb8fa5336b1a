// The network component against the loopback game server over real WebSocket connections.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "core/Network/Protocols/ProtocolSerializer.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameCoreModule.h"
#include "platform/Device/HeadlessDevice.h"
#include "tests/support/LogCapture.h"
#include "server/LoopbackGameServer.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;
using Step = LoopbackGameServer::Step;

// Each call builds a new serializer from the same module. Server and component must agree on the
// set of protocols, and the test compares the hash of one built here with the component's.
std::shared_ptr<Network::Protocols::ProtocolSerializer> GameSerializer() {
    Network::Protocols::ProtocolSerializerOptions options;
    options.ObjectSerializerOptions.Modules.push_back(&GameCore::GameCoreModule());
    return std::make_shared<Network::Protocols::ProtocolSerializer>(std::move(options));
}

class NetworkLoopbackTest : public testing::Test {
protected:
    NetworkLoopbackTest() {
        GData::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(), nullptr, nullptr, nullptr});
        PlatformNative::SetInstance(nullptr);
        // The server's side of the talk: a rename is answered with the same name, a reconnect
        // request with success, and everything else with silence. The echoed name lets a test tell
        // which request a reply belongs to.
        m_Server.SetScript([](const LoopbackGameServer::ProtocolBase& received) -> std::vector<Step> {
            if (auto* rename = dynamic_cast<const C2M_ReName*>(&received)) {
                auto reply = std::make_shared<M2C_ReName>();
                reply->AccountData = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
                reply->AccountData->Name = rename->UpdateName;
                return {Step::Reply(reply)};
            }
            if (dynamic_cast<const C2M_ClientReconnect*>(&received)) {
                auto reply = std::make_shared<M2C_ClientReconnect>();
                reply->Result = ClientReconnectResult::Success;
                return {Step::Reply(reply)};
            }
            return {};
        });
        // The port is known only once the server is listening, so the connection file is written
        // at run time, under the row with Id 1.
        const std::string xml = Text::Format(R"(<root><connection Id="1" Host="127.0.0.1" Port="{0}"/></root>)",
                                             static_cast<int>(m_Server.Port()));
        // Has to be in the catalogue before the components that read the connection file are put
        // to work.
        Engine::AssetCatalogue::instance().registerAsset(
            ServerOption::LocalConnectionPath,
            std::make_shared<Engine::TextAsset>("connection", std::vector<uint8_t>(xml.begin(), xml.end())));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        root.addComponent<ServerOption>();
        root.addComponent<GameMainObject>();
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Network->Register<M2C_ReName>([this](const M2C_ReName& reply) {
            m_Names.push_back(StrOrEmpty(reply.AccountData->Name));
            // Kept to show on which thread the handler ran.
            m_HandlerThreads.push_back(std::this_thread::get_id());
        });
        // One frame without game time starts the components; the handler above is registered
        // before that.
        m_Scene.step(0.0f);
    }
    ~NetworkLoopbackTest() override {
        UIHost::Install(nullptr);
        Engine::AssetCatalogue::instance().remove(ServerOption::LocalConnectionPath);
        PlatformServices::Install({});
    }

    // Frames of no game time until the condition holds; real sockets need real time, and time-outs
    // must not run meanwhile.
    bool StepUntil(const std::function<bool()>& condition) {
        // Ten seconds of real time as an upper limit, so a connection that never comes fails the
        // test and does not hang it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_Scene.step(0.0f);
            // Lets the socket threads run between two frames, which otherwise follow each other
            // without a pause.
            std::this_thread::yield();
        }
        return true;
    }

    static std::shared_ptr<C2M_ReName> Rename(std::string name) {
        auto m = std::make_shared<C2M_ReName>();
        m->UpdateName = std::move(name);
        return m;
    }

    LogCapture m_Log;
    // Declared ahead of the scene and so destroyed after it: the component closes its client while
    // the server still exists.
    LoopbackGameServer m_Server{GameSerializer()};
    Engine::Scene m_Scene;
    ::Network* m_Network = nullptr;
    std::vector<std::string> m_Names;
    std::vector<std::thread::id> m_HandlerThreads;
};

TEST_F(NetworkLoopbackTest, RequestReplyThenLostConnectionReconnectsAndFlushes) {
    EXPECT_EQ(m_Log.Count(Text::Format("Protocol: 0x{0:X8}", ::Network::ProtocolHash())), 1u);
    EXPECT_EQ(::Network::ProtocolHash(), GameSerializer()->ProtocolHash());

    m_Network->startRoutine(m_Network->Connect());
    ASSERT_TRUE(StepUntil([&] { return m_Network->Connected(); }));
    EXPECT_EQ(m_Log.Count("Server connected"), 1u);

    int timeouts = 0;
    // Game time stands still in this test, so the 10 second time-out cannot run out however slow
    // the sockets are; what is checked is that the reply disarms it.
    m_Network->Send<M2C_ReName>(
        Rename("first"), [&] { ++timeouts; }, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return m_Names.size() == 1; }));
    EXPECT_EQ(m_Names[0], "first");
    // The socket receives on its own side, but the handler must run on the thread that steps the
    // scene, because handlers touch scene objects.
    EXPECT_EQ(m_HandlerThreads[0], std::this_thread::get_id());
    EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));

    m_Server.Push({Step::Drop()});
    // The loss is noticed while frames run: the client is dropped only when the component has
    // worked off the close event.
    ASSERT_TRUE(StepUntil([&] { return m_Network->CurrentClient() == nullptr; }));
    EXPECT_TRUE(m_Log.Contains("HandleEndPointClose Velmo.Net.Sockets.WebSocketProtocolClient"));

    // There is no client now, so this send is queued and starts the reconnect by itself. The queue
    // is checked before the next frame, while the message must still be waiting.
    m_Network->Send<M2C_ReName>(
        Rename("second"), [&] { ++timeouts; }, 10.0f);
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return m_Names.size() == 2; }));
    EXPECT_EQ(m_Names[1], "second");
    EXPECT_EQ(m_Log.Count("Network Reconnect Success."), 1u);
    // One connection from the first connect and one from the reconnect.
    EXPECT_EQ(m_Server.Connections(), 2u);

    const auto received = m_Server.Received();
    // The order proves the rule of the queue: first rename, then the reconnect request, and the
    // waiting rename only after the server has accepted the reconnect.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_NE(dynamic_cast<const C2M_ReName*>(received[0].get()), nullptr);
    const auto* reconnect = dynamic_cast<const C2M_ClientReconnect*>(received[1].get());
    ASSERT_NE(reconnect, nullptr);
    EXPECT_EQ(reconnect->ProtocolHash, ::Network::ProtocolHash());
    // The id that the headless device reports when its settings are left alone.
    EXPECT_EQ(reconnect->DeviceId, std::string("headless"));
    EXPECT_EQ(reconnect->Platform, 0);
    EXPECT_NE(dynamic_cast<const C2M_ReName*>(received[2].get()), nullptr);
    EXPECT_EQ(timeouts, 0);
}

}  // namespace
}  // namespace Velmo::Testing
