// The value forms that the object encoding tells apart from "empty": an array that may be absent,
// and a string that may be absent. Absent and empty differ on the wire, so both are explicit here.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Velmo {

// A text that may be absent (the system's null string). Empty and absent are different values.
using String = std::optional<std::string>;

// The text of a possibly absent string, empty when absent.
inline const std::string& StrOrEmpty(const String& s) {
    static const std::string kEmpty;
    return s ? *s : kEmpty;
}

// An array that may be absent. Default-constructed it is present and empty, which is what the
// system's messages start with; `Array<T>::Null()` is the absent array. bool elements live in a
// deque so that each element is addressable like every other element type.
template <class T>
class Array {
public:
    using Container = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;
    using value_type = T;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;

    Array() = default;
    Array(std::initializer_list<T> items) : m_Items(items) {}
    explicit Array(Container items) : m_Items(std::move(items)) {}
    template <class It>
    Array(It first, It last) : m_Items(first, last) {}

    static Array Null() {
        Array a;
        a.m_HasValue = false;
        return a;
    }

    bool IsNull() const { return !m_HasValue; }
    bool HasValue() const { return m_HasValue; }
    void SetNull() {
        m_Items.clear();
        m_HasValue = false;
    }
    // Present with exactly `count` default elements.
    void Assign(size_t count) {
        m_Items = Container(count);
        m_HasValue = true;
    }

    // Element access reads an absent array as empty; every change makes it present.
    size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    T& operator[](size_t i) { return m_Items[i]; }
    const T& operator[](size_t i) const { return m_Items[i]; }
    iterator begin() { return m_Items.begin(); }
    iterator end() { return m_Items.end(); }
    const_iterator begin() const { return m_Items.begin(); }
    const_iterator end() const { return m_Items.end(); }
    T& front() { return m_Items.front(); }
    T& back() { return m_Items.back(); }
    const T& front() const { return m_Items.front(); }
    const T& back() const { return m_Items.back(); }
    void push_back(T v) {
        m_HasValue = true;
        m_Items.push_back(std::move(v));
    }
    template <class... A>
    T& emplace_back(A&&... a) {
        m_HasValue = true;
        return m_Items.emplace_back(std::forward<A>(a)...);
    }
    void clear() {
        m_HasValue = true;
        m_Items.clear();
    }
    void reserve(size_t n) {
        if constexpr (!std::is_same_v<T, bool>) m_Items.reserve(n);
    }
    iterator erase(const_iterator it) { return m_Items.erase(it); }
    iterator erase(const_iterator first, const_iterator last) { return m_Items.erase(first, last); }
    Container& Items() { return m_Items; }
    const Container& Items() const { return m_Items; }

    bool operator==(const Array& o) const { return m_HasValue == o.m_HasValue && m_Items == o.m_Items; }

private:
    Container m_Items;
    bool m_HasValue = true;
};

}  // namespace Velmo
