// Operations over sequences, lists, dictionaries and sorted maps that the game applies to message
// records and tables.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/System/Errors.h"
#include "core/Utilities/Probability.h"
#include "core/Utilities/Random.h"

namespace Velmo::Utilities {

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A sorted key-value container searched by its own key order (std::map and its kin).
template <typename M>
concept SortedMap = requires(const M& m, const typename M::key_type& k) {
    typename M::mapped_type;
    m.key_comp();
    m.lower_bound(k);
    m.upper_bound(k);
};

}  // namespace detail

// Three-way result of a comparer: negative, zero or positive.
template <typename T>
using Comparer = std::function<int(const T&, const T&)>;

class EnumerableExtensions {
public:
    EnumerableExtensions() = delete;

    // Calls action on every element in order. A vector must not change its length during the walk
    // (InvalidOperationException, as a growable list's own enumerator reports); another indexable
    // container is walked by index while the index is below its current size; anything else by
    // its iterators.
    template <typename Source, typename Action>
    static void ForEach(Source& source, Action&& action) {
        using S = std::remove_const_t<Source>;
        if constexpr (detail::IsVector<S>::value) {
            const auto count = source.size();
            for (std::size_t i = 0; i < source.size(); ++i) {
                std::invoke(action, source[i]);
                if (source.size() != count)
                    throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
            }
        } else if constexpr (std::ranges::random_access_range<Source> && std::ranges::sized_range<Source> &&
                             requires(Source & s, std::size_t i) { s[i]; }) {
            for (std::size_t i = 0; i < std::ranges::size(source); ++i) std::invoke(action, source[i]);
        } else {
            for (auto&& element : source) std::invoke(action, element);
        }
    }

    // A new list holding func of each element, in order.
    template <std::ranges::input_range Source, typename Func>
    static auto ForEachTo(const Source& source, Func&& func) {
        using Result = std::decay_t<std::invoke_result_t<Func&, std::ranges::range_reference_t<const Source>>>;
        std::vector<Result> result;
        if constexpr (std::ranges::sized_range<const Source>) result.reserve(std::ranges::size(source));
        for (auto&& element : source) result.push_back(std::invoke(func, element));
        return result;
    }

    // The value under key; when absent a default-constructed value is stored and returned.
    template <typename Dict, typename Key>
    static auto& GetOrCreate(Dict& dict, const Key& key) {
        return dict.try_emplace(key).first->second;
    }

    // Index of an element equal to value within list[index .. index + length - 1], else the
    // bitwise complement of the insertion point. An index outside the list or a length below 1
    // gives the complement of the count; a length reaching past the end is shortened.
    template <typename List, typename T>
    static int32_t BinarySearch(const List& list, const T& value, int32_t index, int32_t length,
                                const Comparer<T>& comparer) {
        const auto count = static_cast<int32_t>(std::ranges::size(list));
        if (index >= count || index < 0 || length <= 0) return ~count;
        if (length > count - index) length = count - index;
        int32_t lo = index;
        int32_t hi = index + length - 1;
        while (lo <= hi) {
            const int32_t mid = lo + ((hi - lo) >> 1);
            const int c = comparer(list[static_cast<std::size_t>(mid)], value);
            if (c == 0) return mid;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return ~lo;
    }

    template <typename List, typename T>
    static int32_t BinarySearch(const List& list, const T& value, int32_t index, int32_t length) {
        return BinarySearch<List, T>(list, value, index, length, [](const T& a, const T& b) {
            const auto order = a <=> b;
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        });
    }

    // The pairs with lower <= key <= upper in key order, by the map's own key order; nothing when
    // upper is below lower.
    template <detail::SortedMap Map>
    static std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>>
    Range(const Map& sortedList, const typename Map::key_type& lower, const typename Map::key_type& upper) {
        std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> result;
        for (auto it = First(sortedList, lower, upper); it != Last(sortedList, lower, upper); ++it)
            result.emplace_back(it->first, it->second);
        return result;
    }

    template <detail::SortedMap Map>
    static std::vector<typename Map::key_type> RangeKey(const Map& sortedList, const typename Map::key_type& lower,
                                                        const typename Map::key_type& upper) {
        std::vector<typename Map::key_type> result;
        for (auto it = First(sortedList, lower, upper); it != Last(sortedList, lower, upper); ++it)
            result.push_back(it->first);
        return result;
    }

    template <detail::SortedMap Map>
    static std::vector<typename Map::mapped_type> RangeValue(const Map& sortedList, const typename Map::key_type& lower,
                                                             const typename Map::key_type& upper) {
        std::vector<typename Map::mapped_type> result;
        for (auto it = First(sortedList, lower, upper); it != Last(sortedList, lower, upper); ++it)
            result.push_back(it->second);
        return result;
    }

    // Reorders list[start .. start + count - 1] in place: for each position i of that window in
    // turn, one draw GetRandomInt(random, count) picks the partner start + r to swap with. The
    // window must lie inside the list.
    template <typename List>
    static void Shuffle(List& list, int32_t start, int32_t count, Random& random) {
        if (start < 0) throw ArgumentOutOfRangeException("Non-negative number required.", "start");
        if (count < 0) throw ArgumentOutOfRangeException("Non-negative number required.", "count");
        if (static_cast<int64_t>(start) + count > static_cast<int64_t>(std::ranges::size(list)))
            throw ArgumentException(
                "Offset and length were out of bounds for the array or count is greater than the number of "
                "elements from index to the end of the source collection.",
                "count");
        using std::swap;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t r = Probability::GetRandomInt(random, count);
            swap(list[static_cast<std::size_t>(start + i)], list[static_cast<std::size_t>(start + r)]);
        }
    }

private:
    template <typename Map>
    static auto First(const Map& m, const typename Map::key_type& lower, const typename Map::key_type& upper) {
        return m.key_comp()(upper, lower) ? m.end() : m.lower_bound(lower);
    }
    template <typename Map>
    static auto Last(const Map& m, const typename Map::key_type& lower, const typename Map::key_type& upper) {
        return m.key_comp()(upper, lower) ? m.end() : m.upper_bound(upper);
    }
};

}  // namespace Velmo::Utilities
