// A handle an interface asset binds (a part, a widget, a template's component) and a list of them:
// each reads like the `Ref<T>` (or list of refs) it is, and a read while no builder line and no
// code has ever set it is reported once to the asset audit as "handle never bound: <Component>.<Field>",
// as an editor reports a missing reference. A handle whose target has since been destroyed was
// bound, and reads as none without a report. A handle the asset may leave empty is declared
// Optional where it is declared; one the code fills at run time is a plain `Ref<T>`.
#pragma once

#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetField.h"
#include "engine/Scene/Object.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmo::Engine {

namespace detail {
inline void ReportUnbound(const char* name) { AssetAudit::Report(std::string("handle never bound: ") + name); }
}  // namespace detail

template <class T>
class AssetRef : public Ref<T> {
public:
    explicit AssetRef(const char* name, AssetNeed need = AssetNeed::Required)
        : m_Name(name), m_Optional(need == AssetNeed::Optional) {}
    AssetRef(const AssetRef&) = default;
    // Takes the other's target and whether it was bound; keeps its own name.
    AssetRef& operator=(const AssetRef& other) {
        Ref<T>::operator=(other);
        m_Bound = other.m_Bound;
        return *this;
    }
    AssetRef& operator=(const Ref<T>& other) {
        Ref<T>::operator=(other);
        m_Bound = true;
        return *this;
    }
    AssetRef& operator=(T* target) { return *this = Ref<T>(target); }
    AssetRef& operator=(T& target) { return *this = Ref<T>(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> &&(!std::is_same_v<U, T>)AssetRef& operator=(U* target) {
        return *this = Ref<T>(static_cast<T*>(target));
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> &&(!std::is_same_v<U, T>)AssetRef& operator=(const Ref<U>& other) {
        return *this = Ref<T>(static_cast<T*>(other.get()));
    }
    AssetRef& operator=(std::nullptr_t) { return *this = Ref<T>(); }

    T* get() const {
        if (!m_Bound && !m_Optional) detail::ReportUnbound(m_Name);
        return Ref<T>::get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    const char* name() const { return m_Name; }

private:
    const char* m_Name;
    bool m_Optional;
    bool m_Bound = false;
};

// A list of handles an asset fills (`WindowBuilder::append`); reading it while nothing was ever put
// in it is reported as for a handle.
template <class T>
class AssetRefs : public std::vector<Ref<T>> {
    using Base = std::vector<Ref<T>>;

public:
    explicit AssetRefs(const char* name, AssetNeed need = AssetNeed::Required)
        : m_Name(name), m_Optional(need == AssetNeed::Optional) {}
    AssetRefs(const AssetRefs&) = default;
    AssetRefs& operator=(const AssetRefs& other) {
        Base::operator=(other);
        m_Bound = other.m_Bound;
        return *this;
    }
    AssetRefs& operator=(Base other) {
        Base::operator=(std::move(other));
        m_Bound = true;
        return *this;
    }

    // Marks the list filled by its asset (the builder's append, a code that fills it).
    void markBound() { m_Bound = true; }
    const char* name() const { return m_Name; }

    template <class... Args>
    decltype(auto) emplace_back(Args&&... args) {
        m_Bound = true;
        return Base::emplace_back(std::forward<Args>(args)...);
    }
    void push_back(const Ref<T>& ref) {
        m_Bound = true;
        Base::push_back(ref);
    }

    // Reads.
    const Base& all() const {
        if (!m_Bound && !m_Optional) detail::ReportUnbound(m_Name);
        return *this;
    }
    Base& all() {
        if (!m_Bound && !m_Optional) detail::ReportUnbound(m_Name);
        return *this;
    }
    auto begin() { return all().begin(); }
    auto end() { return Base::end(); }
    auto begin() const { return all().begin(); }
    auto end() const { return Base::end(); }
    std::size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    decltype(auto) operator[](std::size_t i) { return all()[i]; }
    decltype(auto) operator[](std::size_t i) const { return all()[i]; }
    decltype(auto) at(std::size_t i) { return all().at(i); }
    decltype(auto) at(std::size_t i) const { return all().at(i); }
    decltype(auto) front() { return all().front(); }
    decltype(auto) front() const { return all().front(); }
    decltype(auto) back() { return all().back(); }
    decltype(auto) back() const { return all().back(); }

private:
    const char* m_Name;
    bool m_Optional;
    bool m_Bound = false;
};

}  // namespace Velmo::Engine
