// A lazily filtered sequence: every walk reads the underlying range as it stands then and caches
// nothing, so a sequence kept by a caller follows later changes of the range (unlike a filter
// view, which remembers its first match).
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace Velmo::Collections {

template <class Range, class Pred>
class WhereView {
    using BaseIt = decltype(std::declval<const Range&>().begin());

public:
    class iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = typename std::iterator_traits<BaseIt>::value_type;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(BaseIt it, BaseIt end, const Pred* pred) : m_It(it), m_End(end), m_Pred(pred) { Skip(); }
        decltype(auto) operator*() const { return *m_It; }
        iterator& operator++() {
            ++m_It;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const iterator& o) const { return m_It == o.m_It; }

    private:
        void Skip() {
            while (m_It != m_End && !(*m_Pred)(*m_It)) ++m_It;
        }
        BaseIt m_It{}, m_End{};
        const Pred* m_Pred = nullptr;
    };

    WhereView(Range range, Pred pred) : m_Range(std::move(range)), m_Pred(std::move(pred)) {}
    iterator begin() const { return iterator(m_Range.begin(), m_Range.end(), &m_Pred); }
    iterator end() const { return iterator(m_Range.end(), m_Range.end(), &m_Pred); }

private:
    Range m_Range;  // a view (cheap to copy, refers to the live container)
    Pred m_Pred;
};

// `range` is held by value, so pass a view over the container, e.g. a dictionary's Values().
template <class Range, class Pred>
WhereView<Range, Pred> Where(Range range, Pred pred) {
    return WhereView<Range, Pred>(std::move(range), std::move(pred));
}

}  // namespace Velmo::Collections
