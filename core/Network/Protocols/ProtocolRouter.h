// Routers that hand a received message to the one handler registered for its exact run-time type.
// ProtocolRouter<> is the plain router the client uses; ProtocolRouter<TEndPoint> also passes the
// end point the message came from. Routers are used from one thread and take no lock.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Network/Protocols/ProtocolBase.h"
#include "core/System/Errors.h"

namespace Velmo::Network::Protocols {

namespace Detail {

// The registration table shared by every router: exact type -> wrapped handler and the object the
// handler belongs to (none for a free function or a lambda registered without a target).
template <class Handle>
class RouterTable {
public:
    struct Entry {
        Handle Function;
        const void* Target = nullptr;
    };

    std::unordered_map<const Serialization::TypeInfo*, Entry> Handlers;

    template <class T>
    void Add(Handle handle, const void* target, const char* duplicateSuffix) {
        const Serialization::TypeInfo* type = &T::StaticType();
        if (Handlers.contains(type)) throw ArgumentException(type->FullName + duplicateSuffix, "handle");
        Handlers.emplace(type, Entry{std::move(handle), target});
    }

    template <class T>
    void Remove() {
        Handlers.erase(&T::StaticType());
    }

    void RemoveTarget(const void* target) {
        if (!target) throw ArgumentNullException("target");
        std::vector<const Serialization::TypeInfo*> owned;
        for (const auto& [type, entry] : Handlers)
            if (entry.Target == target) owned.push_back(type);
        for (const Serialization::TypeInfo* type : owned) Handlers.erase(type);
    }

    const Entry* Find(const ProtocolBase& receive) const {
        auto it = Handlers.find(&receive.GetType());
        return it == Handlers.end() ? nullptr : &it->second;
    }
};

template <class F>
bool IsEmptyHandler(const F& f) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>)
        return f == nullptr;
    else if constexpr (requires { static_cast<bool>(f); })
        return !static_cast<bool>(f);
    else
        return false;
}

template <class T>
concept Message = std::derived_from<T, ProtocolBase>;

}  // namespace Detail

template <class TEndPoint = void>
class ProtocolRouter;

// The plain router: handlers take the message.
template <>
class ProtocolRouter<void> {
public:
    using Handle = std::function<void(ProtocolBase&)>;

    ProtocolRouter() = default;

    // `handle` takes a T& (or const T&). Fails when T already has a handler; the first one stays.
    template <Detail::Message T, class F>
    requires std::invocable<F&, T&>
    void Register(F handle, const void* target = nullptr) {
        if (Detail::IsEmptyHandler(handle)) throw ArgumentNullException("handle");
        m_Table.Add<T>([f = std::move(handle)](ProtocolBase& m) mutable { f(static_cast<T&>(m)); }, target,
                       " handler already registered");
    }
    // A member function of `owner`; UnregisterTarget(owner) removes it.
    template <Detail::Message T, class Owner>
    void Register(Owner* owner, void (Owner::*method)(const T&)) {
        if (!owner) throw ArgumentNullException("target");
        if (!method) throw ArgumentNullException("handle");
        Register<T>([owner, method](T& m) { (owner->*method)(m); }, owner);
    }

    // Removes whatever is registered under T; the handler given only has to be present.
    template <Detail::Message T, class F>
    void Unregister(const F& handle) {
        if (Detail::IsEmptyHandler(handle)) throw ArgumentNullException("handle");
        m_Table.Remove<T>();
    }
    template <Detail::Message T, class Owner>
    void Unregister(Owner* owner, void (Owner::*method)(const T&)) {
        if (!owner || !method) throw ArgumentNullException("handle");
        m_Table.Remove<T>();
    }

    // Removes every registration whose handler belongs to `target`.
    void UnregisterTarget(const void* target) { m_Table.RemoveTarget(target); }
    void UnregisterAll() { m_Table.Handlers.clear(); }

    // Calls the handler of the message's exact run-time type on this thread; false when there is
    // none. A handler's error reaches the caller.
    bool Dispatch(ProtocolBase& receive) const {
        const auto* entry = m_Table.Find(receive);
        if (!entry) return false;
        entry->Function(receive);
        return true;
    }
    bool Dispatch(const std::shared_ptr<ProtocolBase>& receive) const {
        if (!receive) throw ArgumentNullException("receive");
        return Dispatch(*receive);
    }

    size_t Count() const { return m_Table.Handlers.size(); }

private:
    Detail::RouterTable<Handle> m_Table;
};

// The router for code that serves several connections: handlers also take the end point.
template <class TEndPoint>
class ProtocolRouter {
public:
    using Handle = std::function<void(ProtocolBase&, const TEndPoint&)>;

    ProtocolRouter() = default;

    template <Detail::Message T, class F>
    requires std::invocable<F&, T&, const TEndPoint&>
    void Register(F handle, const void* target = nullptr) {
        if (Detail::IsEmptyHandler(handle)) throw ArgumentNullException("handle");
        m_Table.template Add<T>(
            [f = std::move(handle)](ProtocolBase& m, const TEndPoint& e) mutable { f(static_cast<T&>(m), e); }, target,
            " handler already registered");
    }
    template <Detail::Message T, class Owner>
    void Register(Owner* owner, void (Owner::*method)(const T&, const TEndPoint&)) {
        if (!owner) throw ArgumentNullException("target");
        if (!method) throw ArgumentNullException("handle");
        Register<T>([owner, method](T& m, const TEndPoint& e) { (owner->*method)(m, e); }, owner);
    }

    template <Detail::Message T, class F>
    void Unregister(const F& handle) {
        if (Detail::IsEmptyHandler(handle)) throw ArgumentNullException("handle");
        m_Table.template Remove<T>();
    }

    void UnregisterTarget(const void* target) { m_Table.RemoveTarget(target); }
    void UnregisterAll() { m_Table.Handlers.clear(); }

    bool Dispatch(ProtocolBase& receive, const TEndPoint& endPoint) const {
        const auto* entry = m_Table.Find(receive);
        if (!entry) return false;
        entry->Function(receive, endPoint);
        return true;
    }
    bool Dispatch(const std::shared_ptr<ProtocolBase>& receive, const TEndPoint& endPoint) const {
        if (!receive) throw ArgumentNullException("receive");
        return Dispatch(*receive, endPoint);
    }

    size_t Count() const { return m_Table.Handlers.size(); }

private:
    Detail::RouterTable<Handle> m_Table;
};

}  // namespace Velmo::Network::Protocols
