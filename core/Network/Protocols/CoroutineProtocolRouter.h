// A router whose handlers return a resumable routine for the caller to run. The routine type is a
// parameter so that the core library stays free of any particular scheduler: the default holds any
// copyable object; a caller with its own routine type names it as TRoutine.
#pragma once

#include <any>
#include <optional>

#include "core/Network/Protocols/ProtocolRouter.h"

namespace Velmo::Network::Protocols {

template <class TEndPoint, class TRoutine = std::any>
class CoroutineProtocolRouter {
public:
    using Handle = std::function<TRoutine(ProtocolBase&, const TEndPoint&)>;

    CoroutineProtocolRouter() = default;

    template <Detail::Message T, class F>
    requires std::invocable<F&, T&, const TEndPoint&> &&
        std::convertible_to<std::invoke_result_t<F&, T&, const TEndPoint&>, TRoutine>
    void Register(F handle, const void* target = nullptr) {
        if (Detail::IsEmptyHandler(handle)) throw ArgumentNullException("handle");
        m_Table.template Add<T>(
            [f = std::move(handle)](ProtocolBase& m, const TEndPoint& e) mutable -> TRoutine {
                return f(static_cast<T&>(m), e);
            },
            target, " handle already registered");
    }
    template <Detail::Message T, class Owner, class R>
    requires std::convertible_to<R, TRoutine>
    void Register(Owner* owner, R (Owner::*method)(const T&, const TEndPoint&)) {
        if (!owner) throw ArgumentNullException("target");
        if (!method) throw ArgumentNullException("handle");
        Register<T>([owner, method](T& m, const TEndPoint& e) -> TRoutine { return (owner->*method)(m, e); }, owner);
    }

    template <Detail::Message T, class F>
    void Unregister(const F& handle) {
        if (Detail::IsEmptyHandler(handle)) throw ArgumentNullException("handle");
        m_Table.template Remove<T>();
    }

    void UnregisterTarget(const void* target) { m_Table.RemoveTarget(target); }
    void UnregisterAll() { m_Table.Handlers.clear(); }

    // The routine the handler returned, or none when the message's type has no handler.
    std::optional<TRoutine> Dispatch(ProtocolBase& receive, const TEndPoint& endPoint) const {
        const auto* entry = m_Table.Find(receive);
        if (!entry) return std::nullopt;
        return entry->Function(receive, endPoint);
    }
    std::optional<TRoutine> Dispatch(const std::shared_ptr<ProtocolBase>& receive, const TEndPoint& endPoint) const {
        if (!receive) throw ArgumentNullException("receive");
        return Dispatch(*receive, endPoint);
    }

    size_t Count() const { return m_Table.Handlers.size(); }

private:
    Detail::RouterTable<Handle> m_Table;
};

}  // namespace Velmo::Network::Protocols
