// Test helpers that drain a socket client's event queue the way the main thread does.
#pragma once

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Network/IProtocolClient.h"

namespace Velmo::Testing {

using Net::Sockets::ProtocolClientEvent;
using Net::Sockets::ProtocolClientEventType;

// Takes events until `count` have come or `limit` has passed.
inline std::vector<std::unique_ptr<ProtocolClientEvent>>
TakeEvents(Net::Sockets::IProtocolClient& client, size_t count,
           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::vector<std::unique_ptr<ProtocolClientEvent>> events;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (events.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::unique_ptr<ProtocolClientEvent> e;
        if (client.TryGetEvent(e))
            events.push_back(std::move(e));
        else
            std::this_thread::yield();
    }
    return events;
}

// Takes events up to and including the first disconnect event, or until `limit` has passed.
inline std::vector<std::unique_ptr<ProtocolClientEvent>>
TakeEventsUntilDisconnect(Net::Sockets::IProtocolClient& client,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::vector<std::unique_ptr<ProtocolClientEvent>> events;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::unique_ptr<ProtocolClientEvent> e;
        if (!client.TryGetEvent(e)) {
            std::this_thread::yield();
            continue;
        }
        const bool last = e->EventType() == ProtocolClientEventType::Disconnect;
        events.push_back(std::move(e));
        if (last) break;
    }
    return events;
}

inline std::vector<ProtocolClientEventType> Types(const std::vector<std::unique_ptr<ProtocolClientEvent>>& events) {
    std::vector<ProtocolClientEventType> types;
    for (const auto& e : events) types.push_back(e->EventType());
    return types;
}

}  // namespace Velmo::Testing
