// Events that platform services raise (deep links, push tokens and messages): handlers subscribe
// and unsubscribe by id. Services may raise from their own threads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Velmo::Platform {

using SubscriptionId = std::uint64_t;

// What consumers see: they can listen, not raise.
template <typename... Args>
class IEvent {
public:
    using Handler = std::function<void(Args...)>;
    virtual ~IEvent() = default;
    virtual SubscriptionId Subscribe(Handler handler) = 0;
    // True when the id was subscribed.
    virtual bool Unsubscribe(SubscriptionId id) = 0;
    // Expires when the event is destroyed, so that a subscriber that outlives it (an event of a
    // store removed first) can tell; an empty handle for events that do not track it.
    virtual std::weak_ptr<const void> Life() const { return {}; }
};

template <typename... Args>
class EventSource final : public IEvent<Args...> {
public:
    using typename IEvent<Args...>::Handler;

    SubscriptionId Subscribe(Handler handler) override {
        std::lock_guard lock(m_Mutex);
        m_Handlers.emplace_back(++m_LastId, std::move(handler));
        return m_LastId;
    }

    bool Unsubscribe(SubscriptionId id) override {
        std::lock_guard lock(m_Mutex);
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
            if (it->first == id) {
                m_Handlers.erase(it);
                return true;
            }
        }
        return false;
    }

    // Calls every handler subscribed when the raise began, in subscription order, outside the
    // lock, so a handler may subscribe or unsubscribe.
    void Raise(Args... args) {
        std::vector<std::pair<SubscriptionId, Handler>> handlers;
        {
            std::lock_guard lock(m_Mutex);
            handlers = m_Handlers;
        }
        for (auto& [id, handler] : handlers) handler(args...);
    }

    std::weak_ptr<const void> Life() const override { return m_Life; }

    std::size_t SubscriberCount() const {
        std::lock_guard lock(m_Mutex);
        return m_Handlers.size();
    }

private:
    mutable std::mutex m_Mutex;
    std::shared_ptr<const int> m_Life = std::make_shared<const int>(0);
    SubscriptionId m_LastId = 0;
    std::vector<std::pair<SubscriptionId, Handler>> m_Handlers;
};

}  // namespace Velmo::Platform
