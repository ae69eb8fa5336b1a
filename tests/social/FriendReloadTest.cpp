// The friend load pushed again by a reconnect while the ask for the friends' details made before
// the drop still waits in the send queue, or has just gone with the queue's replay: the details
// are asked once. An ask sent on a connection that ended is lost with it, and asked again.
#include <gtest/gtest.h>

#include <memory>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "social/FriendManager.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "ui/Escape/EscapeManager.h"

namespace Velmo::Testing {
namespace {

using GameCore::FriendSystem::Protocols::C2M_LoadFriendInfo;

class FriendReloadTest : public testing::Test {
protected:
    FriendReloadTest() {
        GData::UninstallAll();
        GData::Install<FriendManager>();
        GData::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices services;
        services.Device = std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{});
        services.Preferences = std::make_shared<Platform::MemoryPreferences>();
        PlatformServices::Install(services);
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Platform = platform.get();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        GData::gameMainObject = &root.addComponent<GameMainObject>();
        GData::gameMainObject->Escape = &escape;
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
    }
    ~FriendReloadTest() override {
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    ScriptedPlatformNative* m_Platform = nullptr;
    ::Network* m_Network = nullptr;
};

TEST_F(FriendReloadTest, AQueuedAskIsNotMadeAgainByTheRepushedLoad) {
    // No connection: the ask waits in the queue for the reconnect.
    GData::Get<FriendManager>().LoadFriend({});
    ASSERT_EQ(m_Network->WaitSendProtocolCount(), 1u);
    EXPECT_TRUE(::Network::Queued(C2M_LoadFriendInfo::StaticType()));

    GData::Get<FriendManager>().LoadFriend({});
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 1u);
    EXPECT_TRUE(GData::Get<FriendManager>().IsFriendDataLoad);
}

TEST_F(FriendReloadTest, TheDetailsAreAskedOnceWhileOutAndAgainOnceAnsweredOrLost) {
    auto& friends = GData::Get<FriendManager>();
    const auto first = m_Platform->NextClient();
    m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
    m_Clock.frames(2);
    ASSERT_TRUE(m_Network->Connected());
    const auto asks = [](const ScriptedProtocolClient& client) { return client.SentOf<C2M_LoadFriendInfo>().size(); };

    friends.LoadFriend({});
    friends.LoadFriend({});
    EXPECT_EQ(asks(*first), 1u) << "a load pushed again while the ask is out";
    friends.LoadFriendInfo({});
    friends.LoadFriend({});
    EXPECT_EQ(asks(*first), 2u) << "answered: a later load asks again";

    // The connection ends with the ask out: a login again resets the loads, and the ask is lost.
    GData::ResetIsLoad();
    EXPECT_FALSE(friends.FriendInfoAsked());
    friends.LoadFriend({});
    EXPECT_EQ(asks(*first), 3u);

    // Dropped before the ask could go: it waits in the queue through the reconnect's reset, goes
    // with the replay, and the load pushed after the replay does not ask a second time.
    friends.LoadFriendInfo({});
    first->IsConnected = false;
    friends.LoadFriend({});
    ASSERT_TRUE(::Network::Queued(C2M_LoadFriendInfo::StaticType()));
    GData::ResetIsLoad();
    EXPECT_TRUE(friends.FriendInfoAsked());
    const auto second = m_Platform->NextClient();
    m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
    m_Clock.frames(2);
    ASSERT_TRUE(m_Network->Connected());
    m_Network->startRoutine(m_Network->WaitAllDataIsLoadThenSendProtocol());
    m_Clock.frames(1);
    EXPECT_EQ(asks(*second), 1u) << "the replay";
    friends.LoadFriend({});
    EXPECT_EQ(asks(*second), 1u) << "the load pushed after the replay";
    friends.LoadFriendInfo({});
    EXPECT_TRUE(friends.IsLoad());
}

TEST(FriendReloadWithoutNetworkTest, NothingIsQueuedWithoutALiveComponent) {
    EXPECT_FALSE(::Network::Queued(C2M_LoadFriendInfo::StaticType()));
}

}  // namespace
}  // namespace Velmo::Testing
