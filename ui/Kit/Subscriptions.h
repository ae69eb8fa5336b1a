// A window's subscriptions to the events it hears (replies, store changes). They end with the
// set, so with the window that holds it (an event gone first is left alone); a handler never runs once its set has ended, not even
// in a raise that began before (an event calls the handlers it had when the raise began). A copy
// (a window copied from its asset) starts with none.
//
//     Kit::Subscriptions m_Events;                                   // a window member
//     m_Events.Listen(HeroProtocolHandle::RankupResponse(), *this, &HeroRankupWnd::Refresh);
//     m_Events.Listen(Replies<M2C_UpdateCrystal>::Refused, [this] { ... });
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/EventSource.h"

namespace Kit {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
    ~Subscriptions() { Clear(); }

    template <class... A, class F>
    void Listen(Velmo::Platform::IEvent<A...>& event, F handler) {
        std::weak_ptr<bool> alive = Token();
        const auto id = event.Subscribe([alive, handler = std::move(handler)](A... args) mutable {
            if (alive.expired()) return;
            handler(std::forward<A>(args)...);
        });
        // An event destroyed first (a store removed before the window) has nothing left to end.
        std::weak_ptr<const void> life = event.Life();
        const bool tracked = !life.expired();
        m_Ends.push_back([&event, id, life = std::move(life), tracked] {
            if (tracked && life.expired()) return;
            event.Unsubscribe(id);
        });
    }
    template <class W, class... A, class... P>
    void Listen(Velmo::Platform::IEvent<A...>& event, W& window, void (W::*method)(P...)) {
        Listen(event, [&window, method](A... args) { (window.*method)(std::forward<A>(args)...); });
    }

    // Ends every subscription of the set; it may listen again afterwards.
    void Clear() {
        m_Alive.reset();
        auto ends = std::move(m_Ends);
        m_Ends.clear();
        for (auto& end : ends) end();
    }
    size_t Count() const { return m_Ends.size(); }

private:
    const std::shared_ptr<bool>& Token() {
        if (!m_Alive) m_Alive = std::make_shared<bool>(true);
        return m_Alive;
    }

    std::shared_ptr<bool> m_Alive;
    std::vector<std::function<void()>> m_Ends;
};

}  // namespace Kit
