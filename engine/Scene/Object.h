// Base of everything that lives in the scene (scene objects and components) and the weak handle
// `Ref<T>` that reads as none once its target is destroyed.
#pragma once

#include <memory>
#include <vector>

namespace Velmo::Engine {

class Object;

namespace detail {
// Shared by an object and every handle to it; the object clears `target` when it dies.
struct Life {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object() : m_Life(std::make_shared<detail::Life>(detail::Life{this})) {}
    // A copy is a new identity: handles to the original keep pointing at the original.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { m_Life->target = nullptr; }

    const std::shared_ptr<detail::Life>& life() const { return m_Life; }

private:
    std::shared_ptr<detail::Life> m_Life;
};

// Untyped weak handle; the copier of templates rebinds these to the copied targets.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* target) : m_Life(target ? target->life() : nullptr) {}

    Object* object() const { return m_Life ? m_Life->target : nullptr; }
    void rebind(const Object* target) { m_Life = target ? target->life() : nullptr; }
    void reset() { m_Life.reset(); }

private:
    std::shared_ptr<detail::Life> m_Life;
};

// Weak handle to an object or component. After the target is destroyed (at the end of the frame
// in which destruction was asked for) `get()` returns nullptr and the handle tests false.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object() == other.object();
    }
};

template <class... Args>
class UIEvent;

// Components list their handle fields to this visitor so that copying a template can point
// handles that aim inside the template at the matching objects of the copy.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    virtual void visit(RefBase& ref) = 0;

    void operator()(RefBase& ref) { visit(ref); }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& r : refs) visit(r);
    }
    template <class... Args>
    void operator()(UIEvent<Args...>& event) {
        event.visitRefs(*this);
    }
};

}  // namespace Velmo::Engine
