/*
 * Drives the network component with scripted clients on a clock of 0.1 second frames, so neither
 * sockets nor real time play a part. The fixture starts the component, and tests push events into
 * a client, step frames and look at what was sent, logged or shown. Most of them follow one path:
 * a send without a usable client is queued and starts a reconnect, whose outcome decides whether
 * the queue is flushed, emptied or kept. Time-outs belong to a reply type and begin when the
 * message really goes out.
 */
#include "app/Network/Network.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "app/Stores/IGuildManager.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Pointer.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/support/LogCapture.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/UIHost.h"

// Found by the test printer beside the result's type: case names show the code, not its bytes.
// Inline, so that another test printing the type links beside this one.
namespace GameCore::CharacterSystem::Protocols {
inline void PrintTo(ClientReconnectResult result, std::ostream* os) { *os << static_cast<int>(result); }
}  // namespace GameCore::CharacterSystem::Protocols

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;
using Engine::Scene;
using Engine::SceneObject;
using Engine::ScriptedClock;

// The row with Id 0 is a decoy: a reconnect must pick Id 1, and of its two ports the 7001 in Port,
// not the 7002 in PortWs.
constexpr const char* ConnectionXml =
    R"(<root><connection Id="0" Host="wrong" Port="1"/><connection Id="1" Name="dev" Host="10.0.0.5" Port="7001" PortWs="7002"/></root>)";

// The name serves as a label, by which tests recognise a message and check the order of sending.
std::shared_ptr<C2M_ReName> Rename(std::string name) {
    auto m = std::make_shared<C2M_ReName>();
    m->UpdateName = std::move(name);
    return m;
}

std::shared_ptr<M2C_ClientReconnect> ReconnectReply(ClientReconnectResult result) {
    auto m = std::make_shared<M2C_ClientReconnect>();
    m->Result = result;
    return m;
}

// A guild store that registers its load through the component, as the real one does.
class FakeGuildManager final : public IGuildManager {
public:
    bool IsLoad() const override { return m_IsLoad; }
    void SetIsLoad(bool value) override { m_IsLoad = value; }
    void Setup(::Network& network) override {
        // Takes one place in the router of every component that starts while this store is
        // installed, which the handler counts below include.
        network.Register<GameCore::Guilds::Protocols::M2C_LoadGuild>(
            [this](const GameCore::Guilds::Protocols::M2C_LoadGuild&) { m_IsLoad = true; });
    }

private:
    bool m_IsLoad = false;
};

class NetworkTest : public testing::Test {
protected:
    NetworkTest() {
        GData::UninstallAll();
        // Installed before the component starts, because the start is when the stores register
        // their handlers.
        GData::Install<FakeGuildManager>();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        Platform::HeadlessDeviceSettings device;
        device.DeviceId = "device-1";
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(device),
                                   std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // Ownership moves to PlatformNative in the next line, so this pointer is good only until
        // the destructor takes the instance away.
        m_Platform = platform.get();
        PlatformNative::SetInstance(std::move(platform));
        // Has to be in place before a reconnect looks up its server; a test may call it again to
        // swap the rows.
        UseLocalConnectionFile(ConnectionXml);

        SceneObject& root = m_Scene.createObject("GameMain");
        root.addComponent<ServerOption>();
        m_Escape = &root.addComponent<EscapeManager>();
        // The alert windows react to the back key through this manager, which the back key case
        // relies on.
        root.addComponent<GameMainObject>().Escape = m_Escape;
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        // Counts each reply that reaches a handler, whether or not a time-out was still armed for
        // it.
        m_Network->Register<M2C_ReName>([this](const M2C_ReName&) { ++m_RenameReplies; });
        // The first frame starts the component: serializer, router and the stores' handlers exist
        // only after it.
        m_Clock.frames(1);
    }
    ~NetworkTest() override {
        // Destroys the object behind m_Platform, which must not be used from here on.
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        Engine::AssetCatalogue::instance().remove(ServerOption::LocalConnectionPath);
        PlatformServices::Install({});
        GData::UninstallAll();
    }

    double Now() const { return m_Scene.time().unscaledTime; }

    // The queued renames logged as dropped.
    int Dropped() const {
        const auto lines = m_Log.Lines();
        // rfind from position 0 matches only at the start of a line, so a line that merely
        // mentions the protocol further on is not counted.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("Queued protocol dropped: \"GameCore.CharacterSystem.Protocols.C2M_ReName\"", 0) == 0;
        }));
    }

    // A connected scripted client made current through the connect routine.
    std::shared_ptr<ScriptedProtocolClient> Connect() {
        // The client is set up first, because the platform hands it out when the connect routine
        // asks for one.
        auto client = m_Platform->NextClient();
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        m_Clock.frames(2);
        EXPECT_EQ(m_Network->CurrentClient(), client);
        return client;
    }

    // Runs the reconnect that a send without a client started, up to the reconnect request.
    std::shared_ptr<ScriptedProtocolClient> RunReconnect() {
        // Stops before any reply, so that the test itself decides how the server answers. The
        // reconnect must already be under way, started by an earlier send.
        auto client = m_Platform->NextClient();
        m_Clock.frames(3);
        EXPECT_EQ(m_Network->CurrentClient(), client);
        return client;
    }

    AlertYesNoWnd* OpenYesNo() const {
        for (size_t i = 0; i < GData::AlertCanvas->childCount(); ++i) {
            SceneObject& child = GData::AlertCanvas->child(i);
            // A closed box can still hang on the canvas while inactive, so only an active one
            // counts as open.
            if (auto* box = child.getComponent<AlertYesNoWnd>(); box && child.activeSelf()) return box;
        }
        return nullptr;
    }

    std::function<void()> Count(int& counter) {
        // The action holds a reference to the counter, so the counter must live for as long as the
        // action may still run.
        return [&counter] { ++counter; };
    }

    LogCapture m_Log;
    Scene m_Scene;
    // 0.1 seconds per frame, which is also how late a time-out may be seen to run.
    ScriptedClock m_Clock{m_Scene, 0.1f};
    ScriptedPlatformNative* m_Platform = nullptr;
    EscapeManager* m_Escape = nullptr;
    ::Network* m_Network = nullptr;
    int m_RenameReplies = 0;
};

TEST_F(NetworkTest, StartBuildsTheSerializerLogsItsHashAndRoutesTheReconnectReply) {
    ASSERT_EQ(::Network::Instance(), m_Network);
    ASSERT_NE(m_Network->ProtocolSerializer(), nullptr);
    EXPECT_EQ(::Network::ProtocolHash(), m_Network->ProtocolSerializer()->ProtocolHash());
    EXPECT_NE(::Network::ProtocolHash(), 0u);
    EXPECT_EQ(m_Log.Count(Text::Format("Protocol: 0x{0:X8}", ::Network::ProtocolHash())), 1u);
    // The reconnect handler, the guild store's own and the test's.
    EXPECT_EQ(m_Network->ProtocolRouter().Count(), 3u);
    // A message type has a single handler; a second registration throws instead of replacing the
    // first.
    EXPECT_THROW(m_Network->Register<M2C_ClientReconnect>([](const M2C_ClientReconnect&) {}), ArgumentException);

    // The guild store registered its load through the component.
    auto client = Connect();
    client->PushReceive(std::make_shared<GameCore::Guilds::Protocols::M2C_LoadGuild>());
    m_Clock.frames(1);
    EXPECT_TRUE(GData::Get<IGuildManager>().IsLoad());
}

// Handlers are added here in the order 20, 3, 3 and must be built as 3, 20: the place in the table
// counts, not the time of adding.
TEST_F(NetworkTest, FeatureHandlersAreBuiltInTableOrder) {
    std::vector<int> built;
    ::Network::AddProtocolHandle(RoutingOrder::IAPProtocolHandle, [&](::Network::Router&) {
        built.push_back(20);
        return std::make_shared<int>(20);
    });
    // Adding at an order again replaces what stood there.
    ::Network::AddProtocolHandle(RoutingOrder::HeroProtocolHandle, [&](::Network::Router&) {
        // Must never appear in the list, because the next call takes over the same place before
        // anything is built.
        built.push_back(-3);
        return std::make_shared<int>(-3);
    });
    ::Network::AddProtocolHandle(RoutingOrder::HeroProtocolHandle, [&](::Network::Router& router) {
        built.push_back(3);
        router.Register<M2C_UpdateMessage>([](const M2C_UpdateMessage&) {});
        return std::make_shared<int>(3);
    });
    ::Network& second = m_Scene.createObject("NetworkControll2").addComponent<::Network>();
    m_Clock.frames(1);
    EXPECT_EQ(built, (std::vector<int>{3, 20}));
    // The reconnect handler, the guild store's and the one registered by builder 3. The test's
    // rename handler belongs to the first component's router and does not count here.
    EXPECT_EQ(second.ProtocolRouter().Count(), 3u);
    ::Network::ClearProtocolHandles();
}

TEST_F(NetworkTest, ASecondComponentTakesOverAndTheFirstObjectIsDestroyed) {
    // A Ref turns empty when its object is destroyed, whereas the plain m_Network pointer would
    // give no sign and must not be used after the frame.
    Engine::Ref<::Network> first(m_Network);
    ::Network& second = m_Scene.createObject("NetworkControll2").addComponent<::Network>();
    m_Clock.frames(1);
    EXPECT_EQ(::Network::Instance(), &second);
    EXPECT_FALSE(first);
    EXPECT_EQ(m_Log.Count("Repeated activation of network component."), 1u);
}

TEST_F(NetworkTest, StaticSendsWithoutAComponentLogAndDrop) {
    Engine::destroy(&m_Network->sceneObject());
    // The component is gone only after a frame, so the static sends wait for that.
    m_Clock.frames(1);
    ASSERT_EQ(::Network::Instance(), nullptr);
    ::Network::SendProtocol(Rename("a"));
    ::Network::SendProtocol<M2C_ReName>(
        Rename("b"), [] {}, 10.0f);
    // One line for each of the two sends. Without a component there is no queue either, so both
    // messages are lost and no connection is tried.
    EXPECT_EQ(m_Log.Count("Network Instance is null."), 2u);
    EXPECT_EQ(::Network::ProtocolHash(), 0u);
    EXPECT_TRUE(m_Platform->Connects.empty());
}

TEST_F(NetworkTest, OneEventPerFrameThenTheActionsQueuedInThatStep) {
    auto client = Connect();
    // Three events wait at once and each frame takes one: replies in frames one and two, and the
    // connect event with its log line in frame three.
    client->PushReceive(std::make_shared<M2C_ReName>());
    client->PushReceive(std::make_shared<M2C_ReName>());
    client->PushConnect();
    m_Clock.frames(1);
    EXPECT_EQ(m_RenameReplies, 1);
    m_Clock.frames(1);
    EXPECT_EQ(m_RenameReplies, 2);
    EXPECT_EQ(m_Log.Count("Client Connected"), 0u);
    m_Clock.frames(1);
    EXPECT_EQ(m_Log.Count("Client Connected"), 1u);

    // A message nobody handles is reported and dropped.
    client->PushReceive(std::make_shared<M2C_UpdateMessage>());
    m_Clock.frames(1);
    EXPECT_TRUE(m_Log.Contains("Dispatch Protocol '\"GameCore.CharacterSystem.Protocols.M2C_UpdateMessage\""));

    // A disconnect closes and drops the client in its frame; the one-shot line follows in the same
    // frame; no reconnect starts.
    client->PushDisconnect();
    // Queued behind the disconnect. Since the client is dropped when the disconnect is read, this
    // reply must never reach the handler.
    client->PushReceive(std::make_shared<M2C_ReName>());
    // Cleared so that the three lines compared below are exactly those of the next frame, in their
    // order.
    m_Log.Clear();
    m_Clock.frames(1);
    EXPECT_EQ(m_Network->CurrentClient(), nullptr);
    EXPECT_EQ(client->DisposeCount, 1);
    const auto lines = m_Log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "HandleEndPointClose Velmo.Net.Sockets.IProtocolClient");
    EXPECT_EQ(lines[1], "Close EndPoint: Velmo.Net.Sockets.IProtocolClient");
    EXPECT_EQ(lines[2], "Server Disconnect");
    m_Clock.frames(5);
    EXPECT_EQ(m_RenameReplies, 2);  // the dropped client's queue is not read any more
    // Still the one connect from the beginning: a lost connection alone starts nothing, only the
    // next send does.
    EXPECT_EQ(m_Platform->Connects.size(), 1u);
    EXPECT_FALSE(m_Network->IsReconnecting());
}

// Time-outs keyed by reply type, on a fake clock of 0.1 s frames.
struct TimeoutStep {
    // What a step does: send with a time-out of 10 seconds, let the client receive a message, or
    // let time pass.
    enum Kind { SendRename, SendMessage, ReceiveRename, ReceiveMessage, Wait } What;
    float Seconds = 0.0f;  // Wait
    int Id = 0;            // Send: the id its time-out action reports
};

struct TimeoutCase {
    const char* Name;
    std::vector<TimeoutStep> Steps;
    // Empty when each time-out is expected to be cancelled.
    std::vector<std::pair<int, double>> Fired;  // action id, real time it ran
};
void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.Name; }

class NetworkTimeoutTest : public NetworkTest, public testing::WithParamInterface<TimeoutCase> {};

TEST_P(NetworkTimeoutTest, ArmsReplacesAndCancelsByReplyType) {
    auto client = Connect();
    // The clock has already moved during start and connect, so times are measured from here.
    const double origin = Now();
    std::vector<std::pair<int, double>> fired;
    int receives = 0;
    for (const TimeoutStep& step : GetParam().Steps) {
        // The id is copied because step changes with each round, while the list and the origin
        // live to the end of the test and are taken by reference.
        auto action = [&, id = step.Id] { fired.emplace_back(id, Now() - origin); };
        switch (step.What) {
        case TimeoutStep::SendRename: m_Network->Send<M2C_ReName>(Rename("x"), action, 10.0f); break;
        case TimeoutStep::SendMessage:
            m_Network->Send<M2C_UpdateMessage>(std::make_shared<C2M_UpdateMessage>(), action, 10.0f);
            break;
        case TimeoutStep::ReceiveRename:
            client->PushReceive(std::make_shared<M2C_ReName>());
            // Only renames are counted, as the fixture has a handler for them alone.
            ++receives;
            // Receiving costs a frame of 0.1 seconds, which the times in the cases include.
            m_Clock.frames(1);
            break;
        case TimeoutStep::ReceiveMessage:
            client->PushReceive(std::make_shared<M2C_UpdateMessage>());
            m_Clock.frames(1);
            break;
        case TimeoutStep::Wait: m_Clock.advance(step.Seconds); break;
        }
    }
    const auto& expected = GetParam().Fired;
    ASSERT_EQ(fired.size(), expected.size());
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_EQ(fired[i].first, expected[i].first) << i;
        // Within the frame in which the deadline passed.
        EXPECT_GE(fired[i].second, expected[i].second - 1e-4) << i;
        EXPECT_LT(fired[i].second, expected[i].second + 0.1 + 1e-4) << i;
    }
    EXPECT_EQ(m_RenameReplies, receives);  // late replies are still dispatched
}

using S = TimeoutStep;
// Traced times: a reply after a wait of 9.8 is read one frame later, at 9.9, just before the
// deadline of 10. A second send at 6 moves the deadline to 16, and the total of 17 seconds would
// also reveal a leftover from the first at 10. With two types, the rename's reply after 5 seconds
// cancels the rename only, so the message sent at 2 still runs out at 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkTimeoutTest,
    testing::Values(
        TimeoutCase{
            "ReplyAt9_9SecondsCancels", {{S::SendRename, 0, 1}, {S::Wait, 9.8f}, {S::ReceiveRename}, {S::Wait, 5}}, {}},
        TimeoutCase{"ReplyAfter10SecondsIsTooLate",
                    {{S::SendRename, 0, 1}, {S::Wait, 10.5f}, {S::ReceiveRename}, {S::Wait, 1}},
                    {{1, 10.0}}},
        TimeoutCase{"SecondSendOfTheSameTypeReplacesTheFirst",
                    {{S::SendRename, 0, 1}, {S::Wait, 6}, {S::SendRename, 0, 2}, {S::Wait, 11}},
                    {{2, 16.0}}},
        TimeoutCase{
            "APushOfTheTypeCancelsToo", {{S::SendRename, 0, 1}, {S::Wait, 3}, {S::ReceiveRename}, {S::Wait, 10}}, {}},
        TimeoutCase{"AMessageOfAnotherTypeDoesNot",
                    {{S::SendRename, 0, 1}, {S::Wait, 3}, {S::ReceiveMessage}, {S::Wait, 8}},
                    {{1, 10.0}}},
        TimeoutCase{
            "EachReplyTypeHasItsOwn",
            {{S::SendRename, 0, 1}, {S::Wait, 2}, {S::SendMessage, 0, 2}, {S::Wait, 3}, {S::ReceiveRename}, {S::Wait, 10}},
            {{2, 12.0}}}),
    [](const testing::TestParamInfo<TimeoutCase>& info) { return std::string(info.param.Name); });

TEST_F(NetworkTest, ATimeOutActionThatSendsAgainKeepsItsNewTimeOut) {
    auto client = Connect();
    int first = 0;
    int second = 0;
    // The action sends a request of the same reply type while its own time-out is being worked
    // off. Clearing away the expired entry must not take the new one with it.
    m_Network->Send<M2C_ReName>(
        Rename("a"),
        [&] {
            ++first;
            m_Network->Send<M2C_ReName>(Rename("b"), Count(second), 10.0f);
        },
        10.0f);
    m_Clock.advance(10.1f);
    ASSERT_EQ(first, 1);
    EXPECT_TRUE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));
    client->PushReceive(std::make_shared<M2C_ReName>());
    m_Clock.frames(1);
    EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));
    // Well past the new deadline, so a second action that had survived the reply would run here.
    m_Clock.advance(15.0f);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(client->SentOf<C2M_ReName>().size(), 2u);
}

TEST_F(NetworkTest, SendsWithoutAClientQueueBehindOneReconnectAndFlushInOrder) {
    int timeouts = 0;
    // Five sends of which two, the first and the third, name a reply type; these two are the only
    // ones that can run out later.
    m_Network->Send<M2C_ReName>(Rename("1"), Count(timeouts), 10.0f);
    m_Network->Send(Rename("2"));
    m_Network->Send<M2C_UpdateMessage>(std::make_shared<C2M_UpdateMessage>(), Count(timeouts), 10.0f);
    m_Network->Send(Rename("4"));
    m_Network->Send(Rename("5"));
    // Five messages and five log lines, but a single reconnect: the sends after the first join the
    // one under way.
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 5u);
    EXPECT_EQ(m_Log.Count("ProtocolClient is null."), 5u);
    EXPECT_TRUE(m_Network->IsReconnecting());
    // A queued message has not been sent, so its time-out must not run yet; otherwise a slow
    // reconnect would use it up.
    EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));

    auto client = RunReconnect();
    EXPECT_EQ(m_Platform->Connects, (std::vector<std::pair<std::string, int>>{{"10.0.0.5", 7001}}));
    EXPECT_FALSE(m_Network->IsReconnecting());
    // Only the reconnect request goes out on the new client. The queue has to wait until the
    // server has accepted it.
    ASSERT_EQ(client->Sent.size(), 1u);
    auto request = client->SentOf<C2M_ClientReconnect>();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0]->ProtocolHash, ::Network::ProtocolHash());
    // No account has been loaded in this test, so an empty id is sent.
    EXPECT_EQ(request[0]->AccountId, Guid());
    EXPECT_EQ(request[0]->DeviceId, std::string("device-1"));
    EXPECT_EQ(request[0]->Platform, 0);
    EXPECT_TRUE(m_Network->IsTimeoutArmed(M2C_ClientReconnect::StaticType()));

    client->PushReceive(ReconnectReply(ClientReconnectResult::Success));
    m_Clock.frames(1);
    EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_ClientReconnect::StaticType()));
    // The reconnect request and the five queued messages, all sent in the frame that read the
    // reply.
    ASSERT_EQ(client->Sent.size(), 6u);
    std::vector<std::string> names;
    // Starts at 1 to skip the reconnect request. The one message that is no rename gets a label of
    // its own, so that its place in the order can be checked.
    for (size_t i = 1; i < client->Sent.size(); ++i) {
        auto rename = std::dynamic_pointer_cast<const C2M_ReName>(client->Sent[i]);
        names.push_back(rename ? StrOrEmpty(rename->UpdateName) : "message");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "message", "4", "5"}));
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 0u);
    EXPECT_TRUE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));
    EXPECT_TRUE(m_Network->IsTimeoutArmed(M2C_UpdateMessage::StaticType()));
    m_Clock.advance(10.1f);
    EXPECT_EQ(timeouts, 2);  // armed when really sent
    // The reconnect's own time-out was cancelled by its reply, so the same 10.1 seconds bring up
    // no alert.
    EXPECT_EQ(AlertWnd::Instance, nullptr);
}

TEST_F(NetworkTest, TheReconnectClearsTheLoadedFlagsAndSendsTheAccount) {
    auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    account->UniqueId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // Sets both the loaded flag and the account id. The reconnect must clear the flag, so that the
    // data is fetched anew, yet still send the id.
    GData::Character().LoadAccountData(account);
    ASSERT_TRUE(GData::Character().IsLoad);
    m_Network->Send(Rename("x"));
    auto client = RunReconnect();
    EXPECT_FALSE(GData::Character().IsLoad);
    ASSERT_EQ(client->SentOf<C2M_ClientReconnect>().size(), 1u);
    EXPECT_EQ(client->SentOf<C2M_ClientReconnect>()[0]->AccountId, account->UniqueId);
}

TEST_F(NetworkTest, AQueuedSendThatFindsNoClientAgainDuringTheFlushIsQueuedAgainInOrder) {
    m_Network->Send(Rename("1"));
    m_Network->Send(Rename("2"));
    auto client = RunReconnect();
    // The reply already waits in the client and is still read after the connection is lost, so the
    // flush starts on a client that can send nothing.
    client->PushReceive(ReconnectReply(ClientReconnectResult::Success));
    client->IsConnected = false;  // lost between the reply and the flush
    m_Clock.frames(1);
    EXPECT_EQ(client->SentOf<C2M_ReName>().size(), 0u);
    // Closed once, although two queued messages found it unusable.
    EXPECT_EQ(client->DisposeCount, 1);
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 2u);
    // No further send is needed: the failed flush has started this second reconnect itself.
    auto next = RunReconnect();
    next->PushReceive(ReconnectReply(ClientReconnectResult::Success));
    m_Clock.frames(1);
    auto renames = next->SentOf<C2M_ReName>();
    ASSERT_EQ(renames.size(), 2u);
    EXPECT_EQ(renames[0]->UpdateName, std::string("1"));
    EXPECT_EQ(renames[1]->UpdateName, std::string("2"));
    EXPECT_EQ(m_Platform->Connects.size(), 2u);
}

// A refused reconnect: alert 1010, and the stranded sends leave the queue (a send with a reply
// type runs its time-out action, one without is dropped with a log line), so a later reconnect's
// flush cannot send them a second time.
class NetworkRefusedReconnectTest : public NetworkTest, public testing::WithParamInterface<ClientReconnectResult> {};

TEST_P(NetworkRefusedReconnectTest, AlertsAndTakesTheStrandedSendsOut) {
    int timeouts = 0;
    // One send of each kind, because they leave the queue in different ways.
    m_Network->Send<M2C_ReName>(Rename("with reply"), Count(timeouts), 10.0f);
    m_Network->Send(Rename("without reply"));
    auto client = RunReconnect();
    client->PushReceive(ReconnectReply(GetParam()));
    m_Clock.frames(1);
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#1010");
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 0u);
    // The action runs at once on the refusal, without waiting out its 10 seconds.
    EXPECT_EQ(timeouts, 1);
    // Both are named, the one waiting for a reply too.
    EXPECT_EQ(Dropped(), 2);
    EXPECT_EQ(client->SentOf<C2M_ReName>().size(), 0u);
    AlertWnd::Instance->ClickOkBtn();

    // The client stays present: the next send goes straight to it.
    m_Network->Send(Rename("later"));
    ASSERT_EQ(client->SentOf<C2M_ReName>().size(), 1u);
    EXPECT_EQ(client->SentOf<C2M_ReName>()[0]->UpdateName, std::string("later"));
    // Longer than the original time-out: a leftover entry would run the action a second time.
    m_Clock.advance(11.0f);
    EXPECT_EQ(timeouts, 1);
}

// The last value is given as a number and not by name; it must be treated as a refusal like the
// others.
INSTANTIATE_TEST_SUITE_P(Results, NetworkRefusedReconnectTest,
                         testing::Values(ClientReconnectResult::RejectProtocolMismatch,
                                         ClientReconnectResult::RejectNotFindClient,
                                         ClientReconnectResult::RejectSessionNull,
                                         static_cast<ClientReconnectResult>(503)),
                         [](const testing::TestParamInfo<ClientReconnectResult>& info) {
                             // A test name may hold only letters, digits and underscores, so it is
                             // made from the number.
                             return "Result" + std::to_string(static_cast<int>(info.param));
                         });

TEST_F(NetworkTest, TheRefusedResultIsLoggedByName) {
    m_Network->Send(Rename("x"));
    auto client = RunReconnect();
    client->PushReceive(ReconnectReply(ClientReconnectResult::RejectNotFindClient));
    m_Clock.frames(1);
    EXPECT_EQ(m_Log.Count("M2C_ClientReconnect"), 1u);
    EXPECT_EQ(m_Log.Count("RejectNotFindClient"), 1u);
}

// The reconnect's connection attempt fails: the yes/no alert 1016.
enum class Answer { Yes, No, BackKey };
void PrintTo(Answer a, std::ostream* os) { *os << (a == Answer::Yes ? "Yes" : a == Answer::No ? "No" : "BackKey"); }

class NetworkReconnectFailTest : public NetworkTest, public testing::WithParamInterface<Answer> {};

// Yes must try again and keep the queue; No and the back key must both give up and empty it.
TEST_P(NetworkReconnectFailTest, AsksWhetherToTryAgain) {
    int timeouts = 0;
    m_Network->Send<M2C_ReName>(Rename("1"), Count(timeouts), 10.0f);
    // The next connection attempt ends with this error, which the log line repeats.
    m_Platform->NextError("refused");
    m_Clock.frames(3);
    EXPECT_TRUE(m_Log.Contains("Connect fail: refused"));
    EXPECT_EQ(m_Log.Count("Network Reconnect Fail."), 1u);
    // Down again before the question is answered, or no later attempt could start.
    EXPECT_FALSE(m_Network->IsReconnecting());
    AlertYesNoWnd* box = OpenYesNo();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CommentText->text(), "string#1016");
    // The mask behind this box is fully transparent.
    EXPECT_EQ(box->Mask->color.a, 0.0f);

    switch (GetParam()) {
    case Answer::Yes: Engine::Pointer::tap(*box->sceneObject().find("Panel/YesBtn")); break;
    case Answer::No: Engine::Pointer::tap(*box->sceneObject().find("Panel/NoBtn")); break;
    case Answer::BackKey:
        // The key is only noted here; the frame after it lets the escape manager act on it.
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        break;
    }
    m_Clock.frames(1);
    EXPECT_EQ(OpenYesNo(), nullptr);
    if (GetParam() == Answer::Yes) {
        // The attempt that failed and the new one. The message is still waiting and its time-out
        // has not started.
        EXPECT_EQ(m_Platform->Connects.size(), 2u);
        EXPECT_EQ(m_Network->WaitSendProtocolCount(), 1u);
        EXPECT_EQ(timeouts, 0);
        return;
    }
    // Given up: the queued request ends with its time-out action instead of waiting forever.
    EXPECT_EQ(m_Platform->Connects.size(), 1u);
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 0u);
    EXPECT_EQ(timeouts, 1);
    // The box must take its entry off the back key stack when it closes, or a later key press
    // would reach a window that is gone.
    EXPECT_TRUE(m_Escape->ActionStack.empty());
    // The next send starts a new reconnect.
    m_Network->Send(Rename("2"));
    EXPECT_TRUE(m_Network->IsReconnecting());
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, NetworkReconnectFailTest, testing::Values(Answer::Yes, Answer::No, Answer::BackKey),
                         [](const testing::TestParamInfo<Answer>& info) -> std::string {
                             switch (info.param) {
                             case Answer::Yes: return "Yes";
                             case Answer::No: return "No";
                             case Answer::BackKey: return "BackKey";
                             }
                             // Reached only by a value outside the three names, since the cases
                             // above all return.
                             return "Answer" + std::to_string(static_cast<int>(info.param));
                         });

TEST_F(NetworkTest, AMissingConnectionRowFailsTheReconnect) {
    // The new file has no row with Id 1. It takes effect although the components have started, so
    // the rows are read when the reconnect runs.
    UseLocalConnectionFile(R"(<root><connection Id="0" Host="h" Port="1"/></root>)");
    m_Network->Send(Rename("x"));
    m_Clock.frames(3);
    EXPECT_EQ(m_Log.Count("Connection is null"), 1u);
    // No connection is tried without an address, but the player gets the same yes/no question as
    // after a failed attempt.
    EXPECT_TRUE(m_Platform->Connects.empty());
    EXPECT_NE(OpenYesNo(), nullptr);
}

// A missing reconnect reply: alert 1014, whose button and close both ask again, without limit.
// The queued sends stay queued (a queued request's time-out is armed only when it really goes)
// and go out exactly once after the reconnect that succeeds, a late second success included.
TEST_F(NetworkTest, AMissingReconnectReplyAsksAgainAndKeepsTheQueue) {
    int timeouts = 0;
    m_Network->Send<M2C_ReName>(Rename("with reply"), Count(timeouts), 10.0f);
    m_Network->Send(Rename("without reply"));
    auto client = RunReconnect();
    // Just past the 10 seconds that the reconnect request waits for its reply.
    m_Clock.advance(10.1f);
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#1014");
    EXPECT_EQ(AlertWnd::Instance->OkBtnText->text(), "string#1002");
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(Dropped(), 0);
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 2u);
    EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));
    AlertWnd::Instance->ClickOkBtn();
    // Asked again over the same client, without a new connection; closing the window below brings
    // the count to three in the same way.
    EXPECT_EQ(client->SentOf<C2M_ClientReconnect>().size(), 2u);
    m_Clock.advance(10.1f);
    ASSERT_NE(AlertWnd::Instance, nullptr);
    AlertWnd::Instance->CloseWnd();
    EXPECT_EQ(client->SentOf<C2M_ClientReconnect>().size(), 3u);
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 2u);
    EXPECT_TRUE(client->SentOf<C2M_ReName>().empty());

    client->PushReceive(ReconnectReply(ClientReconnectResult::Success));
    client->PushReceive(ReconnectReply(ClientReconnectResult::Success));  // an earlier request's, late
    // Two frames for two events. The first success empties the queue, so the second finds nothing
    // to send and each rename goes out once.
    m_Clock.frames(2);
    auto renames = client->SentOf<C2M_ReName>();
    ASSERT_EQ(renames.size(), 2u);
    EXPECT_EQ(renames[0]->UpdateName, std::string("with reply"));
    EXPECT_EQ(renames[1]->UpdateName, std::string("without reply"));
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 0u);
    // The replayed request now waits for its reply, with its own time-out.
    EXPECT_TRUE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));
    client->PushReceive(std::make_shared<M2C_ReName>());
    m_Clock.frames(1);
    EXPECT_EQ(m_RenameReplies, 1);
    // The reply has cancelled the time-out, so neither its action nor another send may follow.
    m_Clock.advance(10.1f);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(client->SentOf<C2M_ReName>().size(), 2u);
}

// A client that is present but no longer connected refuses sends with "Client not connected.";
// the send is handled as if there were no client.
class NetworkStaleClientTest : public NetworkTest, public testing::WithParamInterface<bool> {};

TEST_P(NetworkStaleClientTest, ClosesQueuesAndReconnects) {
    auto client = Connect();
    // True: the client already reports that it is not connected. False: it still reports a
    // connection but refuses the send itself. Both must end in the same state.
    if (GetParam())
        client->IsConnected = false;
    else
        client->RefuseNextSend = true;  // the connection ended after Connected() answered
    int timeouts = 0;
    m_Network->Send<M2C_ReName>(Rename("x"), Count(timeouts), 10.0f);
    EXPECT_TRUE(client->Sent.empty());
    // The unusable client is closed at once, inside the send, and not left for the next frame.
    EXPECT_EQ(client->DisposeCount, 1);
    EXPECT_EQ(m_Network->CurrentClient(), nullptr);
    EXPECT_EQ(m_Network->WaitSendProtocolCount(), 1u);
    EXPECT_TRUE(m_Network->IsReconnecting());
    EXPECT_FALSE(m_Network->IsTimeoutArmed(M2C_ReName::StaticType()));

    auto next = RunReconnect();
    next->PushReceive(ReconnectReply(ClientReconnectResult::Success));
    m_Clock.frames(1);
    // Sent exactly once, on the new client.
    EXPECT_EQ(next->SentOf<C2M_ReName>().size(), 1u);
    EXPECT_EQ(timeouts, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NetworkStaleClientTest, testing::Bool());

TEST_F(NetworkTest, ConnectServerKeepsAClientThatIsNotConnectedAndLogsTheOutcome) {
    // The connect succeeds, but the client it yields is not connected.
    auto client = m_Platform->NextClient(false);
    m_Network->startRoutine(m_Network->ConnectServer("h", 1));
    m_Clock.frames(2);
    // Kept as the current client all the same, so a test for null is no test for a connection;
    // Connected() has to be asked.
    EXPECT_EQ(m_Network->CurrentClient(), client);
    EXPECT_FALSE(m_Network->Connected());
    EXPECT_EQ(m_Log.Count("ConnectServer h:1"), 1u);
    EXPECT_EQ(m_Log.Count("Server not connected"), 1u);

    // A new connect closes the old client first.
    m_Platform->NextError("down");
    m_Network->startRoutine(m_Network->ConnectServer("h", 2));
    // Checked before a frame has run: the routine closes the old client in its very first stretch,
    // ahead of the new attempt and whether or not that one succeeds.
    EXPECT_EQ(client->DisposeCount, 1);
    m_Clock.frames(2);
    EXPECT_EQ(m_Network->CurrentClient(), nullptr);
    EXPECT_EQ(m_Log.Count("Connect fail: down"), 1u);
}

TEST_F(NetworkTest, DestroyingTheComponentUnregistersAndCloses) {
    auto client = Connect();
    Engine::destroy(&m_Network->sceneObject());
    m_Clock.frames(1);
    // Closed exactly once, and the static access finds no component afterwards, so static sends
    // fall back to logging and dropping.
    EXPECT_EQ(client->DisposeCount, 1);
    EXPECT_EQ(::Network::Instance(), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing
