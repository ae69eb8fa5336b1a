// The client's one network component: the protocol serializer, the router from incoming message
// types to their handlers, the current socket client, one reply time-out per expected reply type,
// the sends made while there was no usable client, and the reconnect sequence. Main thread only:
// it takes at most one client event per frame and then runs the one-shot actions queued in that
// step; every wait is a routine on this component.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Network/IProtocolClient.h"
#include "app/Network/RoutingTable.h"
#include "core/Network/Protocols/IProtocolSerializer.h"
#include "core/Network/Protocols/ProtocolRouter.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace GameCore::CharacterSystem::Protocols {
class M2C_ClientReconnect;
}

class Network : public Velmo::Engine::Component {
public:
    using ProtocolBase = Velmo::Network::Protocols::ProtocolBase;
    using Router = Velmo::Network::Protocols::ProtocolRouter<>;
    using Serializer = Velmo::Network::Protocols::IProtocolSerializer;
    using Client = Velmo::Net::Sockets::IProtocolClient;
    using TypeInfo = Velmo::Serialization::TypeInfo;
    // Builds one handler object over the router; the object registers its messages itself.
    using HandleFactory = std::function<std::shared_ptr<void>(Router& router)>;

    static constexpr float ReconnectTimeoutSecs = 10.0f;
    static constexpr uint32_t ReconnectRefusedTextId = 1010;
    static constexpr uint32_t ReconnectTimeoutTextId = 1014;
    static constexpr uint32_t ReconnectFailTextId = 1016;

    Network() = default;
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // The live component (set when one starts); none once it is destroyed.
    static Network* Instance();
    // The serializer's protocol hash when there is a live component with a serializer, else 0.
    static uint32_t ProtocolHash();

    // The handler object at `order` of the routing table, built by every network component that
    // starts, after its own reconnect handler. Adding at an order again replaces that order's.
    static void AddProtocolHandle(RoutingOrder order, HandleFactory factory);
    // Builds H over the router at `order`.
    template <class H>
    static void AddProtocolHandle(RoutingOrder order) {
        AddProtocolHandle(order, [](Router& router) { return std::make_shared<H>(router); });
    }
    static void ClearProtocolHandles();

    // Sees every message the live component hands to its client and every one it takes from it,
    // before dispatch (tools and play scripts watch the traffic with it); empty: none.
    enum class Traffic { Sent, Received };
    using TrafficObserver = std::function<void(Traffic, const ProtocolBase&)>;
    static void SetTrafficObserver(TrafficObserver observer);

    const std::shared_ptr<const Serializer>& ProtocolSerializer() const { return m_ProtocolSerializer; }
    void SetProtocolSerializer(std::shared_ptr<const Serializer> serializer) {
        m_ProtocolSerializer = std::move(serializer);
    }
    Router& ProtocolRouter() { return m_ProtocolRouter; }
    const std::shared_ptr<Client>& CurrentClient() const { return m_Client; }
    // A client is present and reports itself connected.
    bool Connected() const;

    // Loads the connection row and connects to it ("Connection is null" when there is none).
    Velmo::Engine::Routine Connect();
    // Replaces the current client with a new one for host and port.
    Velmo::Engine::Routine ConnectServer(std::string host, int port);

    // Sends without a reply time-out. Without a usable client the send is queued and a reconnect
    // starts; a client that is present but no longer connected counts as none.
    void Send(std::shared_ptr<const ProtocolBase> protocol);
    // Sends a request whose reply is of type T and arms a time-out of timeoutSecs seconds of real
    // time for T, replacing one already armed for T. Queued like Send without a usable client;
    // the time-out is then armed when the queued send is really made.
    template <class T>
    void Send(std::shared_ptr<const ProtocolBase> protocol, std::function<void()> onTimeout, float timeoutSecs) {
        SendWithReply(&T::StaticType(), std::move(protocol), std::move(onTimeout), timeoutSecs);
    }
    // The window kit's send (UIHost::SendMessage): with a reply type, armed as Send<T> does;
    // without a live component the message is logged and dropped, and a request ends as its
    // time-out would, since no reply can come.
    static void SendRequest(std::shared_ptr<const ProtocolBase> protocol, const TypeInfo* replyType,
                            std::function<void()> onTimeout, float timeoutSecs);
    // Forward to the live component, or log "Network Instance is null." and drop the message.
    static void SendProtocol(std::shared_ptr<const ProtocolBase> protocol);
    template <class T>
    static void SendProtocol(std::shared_ptr<const ProtocolBase> protocol, std::function<void()> onTimeout,
                             float timeoutSecs) {
        if (Network* network = InstanceOrLog())
            network->Send<T>(std::move(protocol), std::move(onTimeout), timeoutSecs);
    }

    // A handler on this component's router; a second one for T fails.
    template <class T, class F>
    void Register(F handle) {
        m_ProtocolRouter.Register<T>(std::move(handle));
    }

    // Forgets and disposes the current client.
    void Close();

    void BeginReconnect();
    Velmo::Engine::Routine Reconnect();
    void SendClientReconnect();
    void SendClientReconnectTimeout();
    void Handle(const GameCore::CharacterSystem::Protocols::M2C_ClientReconnect& message);
    // Replays the queued sends once, in the order they were made, and empties the queue.
    Velmo::Engine::Routine WaitAllDataIsLoadThenSendProtocol();

    // What tests and tools look at.
    size_t WaitSendProtocolCount() const { return WaitSendProtocolActions.size(); }
    // Whether a send of this message type waits for the reconnect's replay (none without a live
    // component): a store that asks again after the reconnect's re-pushed load skips it then.
    static bool Queued(const TypeInfo& type);
    bool IsTimeoutArmed(const TypeInfo& replyType) const;
    bool IsReconnecting() const { return m_ReconnectRoutine.isRunning(); }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // One send that found no usable client, repeated later as it was made.
    struct WaitSend {
        std::shared_ptr<const ProtocolBase> Protocol;
        const TypeInfo* ReplyType = nullptr;  // none for a send without a reply time-out
        std::function<void()> OnTimeout;
        float TimeoutSecs = 0.0f;
    };

    static Network* InstanceOrLog();
    void SendWithReply(const TypeInfo* replyType, std::shared_ptr<const ProtocolBase> protocol,
                       std::function<void()> onTimeout, float timeoutSecs);
    // Hands the message to a usable client; false (and no client any more) when there is none.
    bool TrySendToClient(const std::shared_ptr<const ProtocolBase>& protocol);
    void QueueAndReconnect(WaitSend send);
    void Replay(WaitSend send);
    // Takes the queued sends out, each logged with its type; those with a reply type run their
    // time-out action. For a reconnect that is refused or given up, which nothing would retry.
    void AbandonWaitSendProtocols();
    void ProtocolHandle();
    void CancelTimeout(const TypeInfo& replyType);
    Velmo::Engine::Routine WaitResponseOrCallTimeout(const TypeInfo* replyType, std::function<void()> onTimeout,
                                                     float timeoutSecs);
    void BuildHandlers();

    std::shared_ptr<const Serializer> m_ProtocolSerializer;
    Router m_ProtocolRouter;
    std::unordered_map<const TypeInfo*, Velmo::Engine::RoutineHandle> TimeoutCounters;
    std::shared_ptr<Client> m_Client;
    std::vector<std::function<void()>> RunOnceWithUpdate;
    Velmo::Engine::RoutineHandle m_ReconnectRoutine;
    std::vector<WaitSend> WaitSendProtocolActions;
    std::vector<std::shared_ptr<void>> m_Handles;
};
