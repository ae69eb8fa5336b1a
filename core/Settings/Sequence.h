// A lazy, re-walkable sequence: nothing runs until it is walked, and every walk starts afresh from
// the first element. The loaders hand such sequences to the tables so that each row's load check
// runs exactly when the table reaches it.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace Velmo::Settings {

template <class T>
class Sequence {
public:
    // Gives the next element, or none at the end.
    using Generator = std::function<std::optional<T>()>;
    // Starts one walk.
    using Factory = std::function<Generator()>;

    Sequence() : m_Factory([] { return Generator([] { return std::optional<T>(); }); }) {}
    explicit Sequence(Factory factory) : m_Factory(std::move(factory)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(std::shared_ptr<Generator> gen) : m_Gen(std::move(gen)) { Advance(); }

        reference operator*() const { return *m_Current; }
        pointer operator->() const { return &*m_Current; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return !m_Current.has_value(); }

    private:
        void Advance() { m_Current = (*m_Gen)(); }

        std::shared_ptr<Generator> m_Gen;
        std::optional<T> m_Current;
    };

    iterator begin() const { return iterator(std::make_shared<Generator>(m_Factory())); }
    std::default_sentinel_t end() const { return {}; }

private:
    Factory m_Factory;
};

}  // namespace Velmo::Settings
