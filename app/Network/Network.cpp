/*
 * Connects the client to the server, moves messages both ways and recovers a lost connection. Each
 * frame takes at most one event from the client; a received message first ends the time-out kept
 * for its type and then goes to the router. A send goes straight to a connected client; otherwise
 * it joins the queue and starts a reconnect. That routine connects, sends C2M_ClientReconnect, and
 * the Success reply replays the queue, while a refusal or giving up empties it through the
 * time-out actions. The queue, the time-out table and the current client are shared by these
 * steps, so the order in which they change matters.
 */
#include "app/Network/Network.h"

#include <algorithm>

#include "ui/Kit/Request.h"

#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Stores/IGuildManager.h"
#include "app/Platform/PlatformNative.h"
#include "core/Loggers/Logger.h"
#include "core/Network/Protocols/ProtocolSerializer.h"
#include "core/System/Errors.h"
#include "engine/Scene/Scene.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameCoreModule.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

using namespace GameCore::CharacterSystem::Protocols;
using Velmo::Engine::Ref;
using Velmo::Engine::Routine;
using Velmo::Loggers::Logger;
using Velmo::Net::Sockets::ProtocolClientEvent;
using Velmo::Net::Sockets::ProtocolClientEventType;
using Velmo::Net::Sockets::ProtocolClientReceiveEvent;

namespace {

Ref<Network> g_Instance;

// Built on first use, so a handler can be added during static initialisation whatever order the
// source files initialise in. The map is sorted by RoutingOrder, which gives BuildHandlers its
// order.
std::map<RoutingOrder, Network::HandleFactory>& HandleFactories() {
    static std::map<RoutingOrder, Network::HandleFactory> factories;
    return factories;
}

Network::TrafficObserver& Observer() {
    static Network::TrafficObserver observer;
    return observer;
}

void Observe(Network::Traffic traffic, const Network::ProtocolBase& protocol) {
    if (Observer()) Observer()(traffic, protocol);
}

// TrySendToClient compares this with the exception's text to tell a lost connection from other
// invalid operations. It must match the client's wording exactly, or the exception is rethrown
// instead of the send being queued.
constexpr const char* NotConnected = "Client not connected.";

// The client as the log lines name it.
std::string ClientText(const Network::Client& client) {
    switch (client.ClientType()) {
    case Velmo::Net::Sockets::ProtocolClientType::WebSocket: return "Velmo.Net.Sockets.WebSocketProtocolClient";
    case Velmo::Net::Sockets::ProtocolClientType::Tcp: return "Velmo.Net.Sockets.TcpProtocolClient";
    default: return "Velmo.Net.Sockets.IProtocolClient";
    }
}

std::string ResultName(ClientReconnectResult result) {
    switch (result) {
    case ClientReconnectResult::None: return "None";
    case ClientReconnectResult::Success: return "Success";
    case ClientReconnectResult::RejectProtocolMismatch: return "RejectProtocolMismatch";
    case ClientReconnectResult::RejectNotFindClient: return "RejectNotFindClient";
    case ClientReconnectResult::RejectSessionNull: return "RejectSessionNull";
    }
    // Reached when the received number matches no enumerator: a result of 99 is logged as "99".
    return std::to_string(static_cast<uint16_t>(result));
}

std::shared_ptr<const Velmo::Network::Protocols::IProtocolSerializer> BuildSerializer() {
    Velmo::Network::Protocols::ProtocolSerializerOptions options;
    options.ObjectSerializerOptions.Modules.push_back(&GameCore::GameCoreModule());
    return std::make_shared<Velmo::Network::Protocols::ProtocolSerializer>(std::move(options));
}

}  // namespace

Network* Network::Instance() { return g_Instance.get(); }

Network* Network::InstanceOrLog() {
    Network* network = g_Instance.get();
    if (!network) Logger::Instance().Debug("Network Instance is null.");
    return network;
}

uint32_t Network::ProtocolHash() {
    Network* network = g_Instance.get();
    return network && network->m_ProtocolSerializer ? network->m_ProtocolSerializer->ProtocolHash() : 0;
}

// Only components that start later build from the table; one already running keeps the handlers it
// has.
void Network::AddProtocolHandle(RoutingOrder order, HandleFactory factory) {
    if (!factory) throw Velmo::ArgumentNullException("factory");
    HandleFactories()[order] = std::move(factory);
}

void Network::ClearProtocolHandles() { HandleFactories().clear(); }

void Network::SetTrafficObserver(TrafficObserver observer) { Observer() = std::move(observer); }

bool Network::Connected() const { return m_Client && m_Client->Connected(); }

bool Network::IsTimeoutArmed(const TypeInfo& replyType) const { return TimeoutCounters.contains(&replyType); }

// Types are compared by address, which relies on one TypeInfo object per message type, as the
// time-out table's keys do.
bool Network::Queued(const TypeInfo& type) {
    const Network* network = g_Instance.get();
    if (!network) return false;
    return std::any_of(network->WaitSendProtocolActions.begin(), network->WaitSendProtocolActions.end(),
                       [&type](const WaitSend& send) { return send.Protocol && &send.Protocol->GetType() == &type; });
}

// ---- start, frame step, destruction ---------------------------------------------------------

void Network::start() {
    Network* current = g_Instance.get();
    if (current == this) return;
    // The newer component wins: the older one's whole scene object is destroyed, not only its
    // component.
    if (current) {
        Logger::Instance().Warning("Repeated activation of network component.");
        Velmo::Engine::destroy(&current->sceneObject());
    }
    // Set before BuildHandlers, so a factory or the guild store that asks for Instance() already
    // finds this component.
    g_Instance = this;
    m_ProtocolSerializer = BuildSerializer();
    Logger::Instance().Debug("Protocol: 0x{0:X8}", m_ProtocolSerializer->ProtocolHash());
    BuildHandlers();
}

void Network::BuildHandlers() {
    m_ProtocolRouter.Register<M2C_ClientReconnect>(this, &Network::Handle);
    const auto table = HandleFactories();  // a factory may add to the table; build what stands now
    // m_Handles shares ownership of the built objects, which keeps them alive until onDestroy.
    for (const auto& [order, factory] : table) m_Handles.push_back(factory(m_ProtocolRouter));
    // The guild store registers its own messages, last.
    if (GData::IsInstalled(StoreSlot::GuildManager)) GData::Get<IGuildManager>().Setup(*this);
}

void Network::update() {
    // Runs first, so an action queued by a disconnect is carried out in this same frame.
    ProtocolHandle();
    if (RunOnceWithUpdate.empty()) return;
    // Taken out before the loop: an action that queues another would otherwise grow the vector
    // being walked. The new one runs in the next frame.
    auto actions = std::move(RunOnceWithUpdate);
    RunOnceWithUpdate.clear();
    for (auto& action : actions)
        if (action) action();
}

void Network::onDestroy() {
    // The routes go before the objects behind them, so the router is never left pointing at a
    // destroyed handler.
    m_ProtocolRouter.UnregisterAll();
    m_Handles.clear();
    Close();
}

// Takes one event per call, so five messages that arrive together are handled over five frames.
// The event stays in e until the function returns, so the message outlives a handler that calls
// Close().
void Network::ProtocolHandle() {
    if (!m_Client) return;
    std::unique_ptr<ProtocolClientEvent> e;
    if (!m_Client->TryGetEvent(e) || !e) return;
    switch (e->EventType()) {
    case ProtocolClientEventType::Receive: {
        const auto& protocol = static_cast<const ProtocolClientReceiveEvent&>(*e).Protocol();
        // Before the dispatch, so a handler that sends the same request again arms a time-out
        // which this reply doesn't cancel. The match is by type alone: a message of that type ends
        // the wait, whichever request it answers.
        CancelTimeout(protocol->GetType());
        Observe(Traffic::Received, *protocol);
        // The requests waiting for this reply end (their masks lift) before its handler runs.
        Kit::Request::Arrived(protocol->GetType());
        if (!m_ProtocolRouter.Dispatch(protocol))
            Logger::Instance().Warning("Dispatch Protocol '{0}' not handler", protocol->ToString());
        break;
    }
    case ProtocolClientEventType::Connect: Logger::Instance().Debug("Client Connected"); break;
    case ProtocolClientEventType::Disconnect:
        // Logged before Close(), which empties m_Client. No reconnect starts here; the next send
        // finds no client and begins one. Time-outs already armed keep running, so requests that
        // were under way still end.
        Logger::Instance().Error("HandleEndPointClose {0}", ClientText(*m_Client));
        Close();
        RunOnceWithUpdate.push_back([] { Logger::Instance().Debug("Server Disconnect"); });
        break;
    default: break;
    }
}

// ---- sending ----------------------------------------------------------------------------------

void Network::SendRequest(std::shared_ptr<const ProtocolBase> protocol, const TypeInfo* replyType,
                          std::function<void()> onTimeout, float timeoutSecs) {
    Network* network = Instance();
    if (!network) {
        SendProtocol(std::move(protocol));
        // Runs before SendRequest returns, so the caller must be ready for its time-out action
        // during the call itself.
        if (replyType && onTimeout) onTimeout();
        return;
    }
    if (replyType)
        network->SendWithReply(replyType, std::move(protocol), std::move(onTimeout), timeoutSecs);
    else
        network->Send(std::move(protocol));
}

// On false, m_Client is empty and the message is untouched. It is taken by reference so that the
// caller can still move it into the queue.
bool Network::TrySendToClient(const std::shared_ptr<const ProtocolBase>& protocol) {
    if (!m_Client) return false;
    // A client whose connection is gone refuses every send; it is dropped like a closed one.
    if (!m_Client->Connected()) {
        Close();
        return false;
    }
    try {
        m_Client->SendProtocol(protocol);
    } catch (const Velmo::InvalidOperationException& e) {
        // The connection ended between the check and the send.
        if (std::string_view(e.what()) != NotConnected) throw;
        Close();
        return false;
    }
    // Reported only after the client took it, so a send that is refused, queued and replayed is
    // seen once.
    Observe(Traffic::Sent, *protocol);
    return true;
}

void Network::Send(std::shared_ptr<const ProtocolBase> protocol) {
    // Checked before queueing, so each queued entry has a message; AbandonWaitSendProtocols relies
    // on that when it logs them.
    if (!protocol) throw Velmo::ArgumentNullException("protocol");
    if (TrySendToClient(protocol)) return;
    QueueAndReconnect({std::move(protocol), nullptr, nullptr, 0.0f});
}

void Network::SendWithReply(const TypeInfo* replyType, std::shared_ptr<const ProtocolBase> protocol,
                            std::function<void()> onTimeout, float timeoutSecs) {
    if (!protocol) throw Velmo::ArgumentNullException("protocol");
    if (!TrySendToClient(protocol)) {
        QueueAndReconnect({std::move(protocol), replyType, std::move(onTimeout), timeoutSecs});
        return;
    }
    // The older wait must be stopped, not just overwritten: it would still run its action and
    // erase the new entry. With 10 seconds each, a request at second 0 repeated at second 4 times
    // out once, at second 14, and the first action never runs.
    CancelTimeout(*replyType);
    TimeoutCounters[replyType] = startRoutine(WaitResponseOrCallTimeout(replyType, std::move(onTimeout), timeoutSecs));
}

void Network::SendProtocol(std::shared_ptr<const ProtocolBase> protocol) {
    if (Network* network = InstanceOrLog()) network->Send(std::move(protocol));
}

void Network::QueueAndReconnect(WaitSend send) {
    Logger::Instance().Debug("ProtocolClient is null.");
    // Queued before the reconnect starts, so a reconnect that ends at once still finds it.
    WaitSendProtocolActions.push_back(std::move(send));
    BeginReconnect();
}

// Uses the ordinary send path, so an entry that finds the connection lost again returns to the
// queue and starts another reconnect.
void Network::Replay(WaitSend send) {
    if (send.ReplyType)
        SendWithReply(send.ReplyType, std::move(send.Protocol), std::move(send.OnTimeout), send.TimeoutSecs);
    else
        Send(std::move(send.Protocol));
}

void Network::AbandonWaitSendProtocols() {
    // Moved out first because a time-out action may send again. That send lands in the emptied
    // member queue and waits for the reconnect it starts, instead of changing the vector being
    // walked.
    auto stranded = std::move(WaitSendProtocolActions);
    WaitSendProtocolActions.clear();
    for (auto& send : stranded) {
        Logger::Instance().Warning("Queued protocol dropped: {0}", send.Protocol->ToString());
        if (send.ReplyType && send.OnTimeout) send.OnTimeout();
    }
}

// ---- time-outs --------------------------------------------------------------------------------

void Network::CancelTimeout(const TypeInfo& replyType) {
    auto it = TimeoutCounters.find(&replyType);
    // The usual case for messages the server pushes unasked: no time-out is armed for them.
    if (it == TimeoutCounters.end()) return;
    Velmo::Engine::RoutineHandle handle = it->second;
    TimeoutCounters.erase(it);
    stopRoutine(handle);
}

Routine Network::WaitResponseOrCallTimeout(const TypeInfo* replyType, std::function<void()> onTimeout, float timeoutSecs) {
    co_await Velmo::Engine::WaitForSecondsRealtime{timeoutSecs};
    // Out of the table before the action runs: an action that sends the request again arms a
    // time-out that must stay.
    TimeoutCounters.erase(replyType);
    if (onTimeout) onTimeout();
}

// ---- connecting -------------------------------------------------------------------------------

void Network::Close() {
    // Calling this without a client does nothing. The queue and the armed time-outs are left
    // alone.
    if (!m_Client) return;
    // The local keeps the client alive for the log line, while anything that runs during Dispose()
    // already finds no current client.
    std::shared_ptr<Client> client = std::move(m_Client);
    m_Client = nullptr;
    client->Dispose();
    Logger::Instance().Debug("Close EndPoint: {0}", ClientText(*client));
}

Routine Network::Connect() {
    std::shared_ptr<GameCore::ConnectionSetting> row;
    if (ServerOption* option = ServerOption::Instance()) {
        // The callback writes into row by reference. This is valid because row lives in the
        // suspended routine's frame while the load is awaited.
        Routine load =
            option->LoadConnection([&row](std::shared_ptr<GameCore::ConnectionSetting> r) { row = std::move(r); });
        co_await std::move(load);
    }
    // Covers both a missing ServerOption and a load that delivered no row.
    if (!row) {
        Logger::Instance().Warning("Connection is null");
        co_return;
    }
    Routine connect = ConnectServer(Velmo::StrOrEmpty(row->Host), row->Port);
    co_await std::move(connect);
}

// Takes host by value, since the routine runs on after the caller's string may be gone. The old
// client is closed before the attempt, so a failed connect leaves none.
Routine Network::ConnectServer(std::string host, int port) {
    Logger::Instance().Debug("ConnectServer {0}:{1}", host, port);
    Close();
    std::shared_ptr<Client> client;
    std::optional<std::string> error;
    Routine connect = PlatformNative::Instance().Connect(
        m_ProtocolSerializer, host, port, [&client](std::shared_ptr<Client> c) { client = std::move(c); },
        [&error](const std::string& text) { error = text; });
    co_await std::move(connect);
    if (error) {
        Logger::Instance().Error("Connect fail: {0}", *error);
        co_return;
    }
    if (!client) {
        Logger::Instance().Warning("IProtocolClient is null");
        co_return;
    }
    m_Client = std::move(client);
    Logger::Instance().Debug(m_Client->Connected() ? "Server connected" : "Server not connected");
}

// ---- reconnecting -----------------------------------------------------------------------------

void Network::BeginReconnect() {
    // One routine serves all waiting sends: three sends in a frame without a client make three
    // queue entries and one reconnect. It covers the connecting only, not the wait for the
    // server's reply.
    if (m_ReconnectRoutine.isRunning()) return;
    m_ReconnectRoutine = startRoutine(Reconnect());
}

Routine Network::Reconnect() {
    Routine connect = Connect();
    co_await std::move(connect);
    // Cleared before the next steps, because this routine is still running: a BeginReconnect
    // called from the send below would otherwise return at once and leave its message queued.
    m_ReconnectRoutine = {};
    if (Connected()) {
        Logger::Instance().Debug("Network Reconnect Success.");
        SendClientReconnect();
        co_return;
    }
    Logger::Instance().Warning("Network Reconnect Fail.");
    // The dialog can outlast this component, so its actions hold a Ref and test it instead of
    // capturing this.
    const Ref<Network> self(this);
    AlertYesNoWnd::Create(
        ReconnectFailTextId,
        [self] {
            if (self) self->BeginReconnect();
        },
        // Given up: nothing would ever send what is queued.
        [self] {
            if (self) self->AbandonWaitSendProtocols();
        },
        0.0f);
}

void Network::SendClientReconnect() {
    if (!m_ProtocolSerializer) {
        Logger::Instance().Warning("ProtocolSerializer is null.");
        return;
    }
    // Done before the request goes out, so it can't undo anything that arrives in answer to it.
    GData::ResetIsLoad();
    auto request = std::make_shared<C2M_ClientReconnect>();
    request->ProtocolHash = m_ProtocolSerializer->ProtocolHash();
    request->AccountId = GData::Character().AccountId();
    request->Platform = PlatformNative::LoginPlatform();
    request->DeviceId = PlatformNative::DeviceUniqueIdentifier();
    const Ref<Network> self(this);
    Send<M2C_ClientReconnect>(
        std::move(request),
        [self] {
            if (self) self->SendClientReconnectTimeout();
        },
        ReconnectTimeoutSecs);
}

void Network::SendClientReconnectTimeout() {
    // The queued sends stay: a queued request's time-out is armed only when it really goes, so
    // its window still waits for it under its mask, and the reconnect asked again replays it.
    const Ref<Network> self(this);
    // Given to the dialog for both of its actions, so either one asks the server again.
    const auto again = [self] {
        if (self) self->SendClientReconnect();
    };
    AlertWnd::Create(ReconnectTimeoutTextId, 0, again, again);
}

void Network::Handle(const M2C_ClientReconnect& message) {
    Logger::Instance().Debug("M2C_ClientReconnect");
    // ProtocolHandle has already cancelled the request's time-out, so the time-out dialog can't
    // follow this reply.
    if (message.Result == ClientReconnectResult::Success) {
        startRoutine(WaitAllDataIsLoadThenSendProtocol());
        return;
    }
    Logger::Instance().Debug(ResultName(message.Result));
    AlertWnd::Create(ReconnectRefusedTextId, 0);
    // Refused: nothing would ever send what is queued.
    AbandonWaitSendProtocols();
}

Routine Network::WaitAllDataIsLoadThenSendProtocol() {
    // Replayed at once: whether the server pushes the account's load messages again is not known,
    // so waiting for them could wait forever; replies to the replayed requests arrive after
    // whatever the server sent with the reconnect reply, as the connection keeps order.
    auto queued = std::move(WaitSendProtocolActions);
    WaitSendProtocolActions.clear();
    // Walks a local list because Replay may queue again. If the connection drops at B of A, B, C,
    // then A is sent and B and C return to the member queue in that order for the next reconnect.
    for (auto& send : queued) Replay(std::move(send));
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}
