// Stand-ins for the socket side of the network component: a client whose events a test queues
// and whose sends it reads, and a platform bridge that hands out scripted connect outcomes after a
// chosen number of frames.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Network/IProtocolClient.h"
#include "app/Config/ServerOption.h"
#include "app/Platform/PlatformNative.h"
#include "engine/Assets/AssetCatalogue.h"
#include "core/System/Errors.h"

namespace Velmo::Testing {

// The connection file the server options read from the built-in resource.
inline void UseLocalConnectionFile(const std::string& xml) {
    // The catalogue is a process-wide singleton, so the text stays registered after the test that
    // set it. ScriptedShellTest removes the same path in its destructor.
    Engine::AssetCatalogue::instance().registerAsset(
        ServerOption::LocalConnectionPath,
        std::make_shared<Engine::TextAsset>("connection", std::vector<uint8_t>(xml.begin(), xml.end())));
}

// Incoming events wait in a queue and accepted sends collect in Sent, while the connection state
// is a plain flag. PushConnect and PushDisconnect leave that flag alone, so a test that wants both
// sets IsConnected itself.
class ScriptedProtocolClient final : public Net::Sockets::IProtocolClient {
public:
    using ProtocolBase = Network::Protocols::ProtocolBase;

    explicit ScriptedProtocolClient(bool connected = true) : IsConnected(connected) {}

    bool IsConnected;
    // Refuses the next send as a client does whose connection ended after Connected() answered.
    bool RefuseNextSend = false;
    std::vector<std::shared_ptr<const ProtocolBase>> Sent;
    // Counts every Dispose call, including the repeats that do nothing else.
    int DisposeCount = 0;

    void PushReceive(std::shared_ptr<ProtocolBase> message) {
        m_Events.push_back(std::make_unique<Net::Sockets::ProtocolClientReceiveEvent>(std::move(message)));
    }
    void PushConnect() { m_Events.push_back(std::make_unique<Net::Sockets::ProtocolClientConnectEvent>()); }
    void PushDisconnect() { m_Events.push_back(std::make_unique<Net::Sockets::ProtocolClientDisconnectEvent>()); }
    size_t QueuedEvents() const { return m_Events.size(); }

    template <class T>
    std::vector<std::shared_ptr<const T>> SentOf() const {
        // Keeps send order and skips messages of other types. The results share ownership with
        // Sent.
        std::vector<std::shared_ptr<const T>> out;
        for (const auto& p : Sent)
            if (auto t = std::dynamic_pointer_cast<const T>(p)) out.push_back(t);
        return out;
    }

    Net::Sockets::ProtocolClientType ClientType() const override { return Net::Sockets::ProtocolClientType::None; }
    bool Connected() const override { return IsConnected; }
    // Hands over one event per call, oldest first, and leaves e untouched when the queue is empty.
    bool TryGetEvent(std::unique_ptr<Net::Sockets::ProtocolClientEvent>& e) override {
        if (m_Events.empty()) return false;
        e = std::move(m_Events.front());
        m_Events.pop_front();
        return true;
    }
    void SendProtocol(std::shared_ptr<const ProtocolBase> protocol) override {
        // The exchange clears the refusal as it reads it, so one send throws and the next goes
        // through. While IsConnected is false it isn't evaluated, and a pending refusal stays set.
        // A refused message never reaches Sent.
        if (!IsConnected || std::exchange(RefuseNextSend, false))
            throw InvalidOperationException("Client not connected.");
        Sent.push_back(std::move(protocol));
    }
    void Send(std::span<const uint8_t>) override {}
    void Connect(const std::string&, int) override {}
    void Dispose() override {
        // The first call sees 0 and goes on; later ones return here, so disposing twice queues a
        // single disconnect event, behind those already waiting.
        if (DisposeCount++ > 0) return;
        IsConnected = false;
        PushDisconnect();
    }

private:
    std::deque<std::unique_ptr<Net::Sockets::ProtocolClientEvent>> m_Events;
};

class ScriptedPlatformNative final : public PlatformNative {
public:
    // Error decides the result: when set, onError runs and Client is ignored.
    struct Outcome {
        std::shared_ptr<Net::Sockets::IProtocolClient> Client;
        std::optional<std::string> Error;
        int Frames = 1;
    };

    // Connects without a scripted outcome fail with "no server".
    std::deque<Outcome> Outcomes;
    std::vector<std::pair<std::string, int>> Connects;

    // The returned client is the one onConnect receives later, so a test can queue events on it
    // beforehand.
    std::shared_ptr<ScriptedProtocolClient> NextClient(bool connected = true, int frames = 1) {
        auto client = std::make_shared<ScriptedProtocolClient>(connected);
        Outcomes.push_back({client, std::nullopt, frames});
        return client;
    }
    void NextError(std::string error, int frames = 1) { Outcomes.push_back({nullptr, std::move(error), frames}); }

    Engine::Routine Connect(std::shared_ptr<const Network::Protocols::IProtocolSerializer>, std::string host, int port,
                            OnConnect onConnect, OnError onError) override {
        Connects.emplace_back(host, port);
        // The outcome is taken off the queue before the first wait, so overlapping connects each
        // get their own. With Frames at 0 the callback runs without waiting.
        Outcome outcome = Outcomes.empty() ? Outcome{nullptr, std::string("no server"), 1} : std::move(Outcomes.front());
        if (!Outcomes.empty()) Outcomes.pop_front();
        for (int i = 0; i < outcome.Frames; ++i) co_await Engine::NextFrame{};
        if (outcome.Error)
            onError(*outcome.Error);
        else
            onConnect(outcome.Client);
    }
};

}  // namespace Velmo::Testing
