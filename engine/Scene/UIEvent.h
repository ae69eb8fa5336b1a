// An event with persistent bindings (a target object and what to call on it, copied with the
// template and remapped into the copy) and runtime listeners (not copied).
#pragma once

#include "engine/Scene/Object.h"

#include <functional>
#include <utility>
#include <vector>

namespace Velmo::Engine {

template <class... Args>
class UIEvent {
public:
    UIEvent() = default;
    // Copies keep the bindings an asset made; listeners added at run time stay with the original.
    UIEvent(const UIEvent& other) : m_Bindings(other.m_Bindings) {}
    UIEvent& operator=(const UIEvent& other) {
        m_Bindings = other.m_Bindings;
        m_Listeners.clear();
        return *this;
    }

    // Persistent binding to a member function of a component or object.
    template <class T>
    void bind(T& target, void (T::*method)(Args...)) {
        m_Bindings.push_back(
            {RefBase(&target), [method](Object& o, Args... args) { (static_cast<T&>(o).*method)(args...); }});
    }
    // Persistent binding with a callable that receives the (possibly remapped) target first. The
    // callable must not capture scene pointers: it is shared by every copy.
    template <class T, class F>
    requires std::is_invocable_v<F, T&, Args...>
    void bind(T& target, F call) {
        m_Bindings.push_back({RefBase(&target), [call](Object& o, Args... args) { call(static_cast<T&>(o), args...); }});
    }
    void clearBindings() { m_Bindings.clear(); }
    std::size_t bindingCount() const { return m_Bindings.size(); }

    int addListener(std::function<void(Args...)> listener) {
        const int id = ++m_NextId;
        m_Listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void removeListener(int id) {
        std::erase_if(m_Listeners, [id](const auto& l) { return l.first == id; });
    }
    void removeAllListeners() { m_Listeners.clear(); }

    // Bindings whose target is gone are skipped.
    void invoke(Args... args) {
        const auto bindings = m_Bindings;
        for (const auto& b : bindings)
            if (Object* target = b.target.object()) b.call(*target, args...);
        const auto listeners = m_Listeners;
        for (const auto& l : listeners)
            if (l.second) l.second(args...);
    }

    void visitRefs(RefVisitor& visitor) {
        for (auto& b : m_Bindings) visitor.visit(b.target);
    }

private:
    struct Binding {
        RefBase target;
        std::function<void(Object&, Args...)> call;
    };
    std::vector<Binding> m_Bindings;
    std::vector<std::pair<int, std::function<void(Args...)>>> m_Listeners;
    int m_NextId = 0;
};

}  // namespace Velmo::Engine
