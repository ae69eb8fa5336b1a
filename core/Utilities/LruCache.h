// A cache of values bounded by a total size that evicts the least recently used entries first.
// Subclasses decide how a missing value is created, how large an entry is and what happens to
// entries that leave.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "core/System/Errors.h"
#include "core/Utilities/IsMissing.h"

namespace Velmo::Utilities {

namespace detail {

inline std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace detail

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class LruCache {
public:
    struct Element {
        TKey Key;
        TValue Value;

        friend bool operator==(const Element& a, const Element& b) { return a.Key == b.Key && a.Value == b.Value; }
    };
    struct ElementHash {
        std::size_t operator()(const Element& e) const { return Hash{}(e.Key) ^ std::hash<TValue>{}(e.Value); }
    };

    explicit LruCache(int32_t maxSize) {
        CheckMaxSize(maxSize);
        m_MaxSize = maxSize;
    }
    virtual ~LruCache() = default;
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The cached value, refreshed to most recent; on a miss the value Create gives, then cached.
    std::optional<TValue> Get(const TKey& key) {
        if (detail::IsMissing(key)) throw ArgumentNullException("key");
        if (auto it = m_CacheMap.find(key); it != m_CacheMap.end()) {
            ++m_HitCount;
            m_LruList.splice(m_LruList.end(), m_LruList, it->second);
            return it->second->Value;
        }
        ++m_MissCount;
        std::optional<TValue> created = Create(key);
        if (!created) return std::nullopt;
        ++m_CreateCount;
        Append(key, *created);
        TrimToSize(m_MaxSize);
        return created;
    }

    // Caches value as most recent; answers the value it replaced.
    std::optional<TValue> Put(const TKey& key, const TValue& value) {
        if (detail::IsMissing(key)) throw ArgumentNullException("key");
        if (detail::IsMissing(value)) throw ArgumentNullException("value");
        // Sized before anything changes, so a refused size leaves the cache as it was.
        const int64_t size = SafeSizeOf(key, value);
        std::optional<TValue> previous;
        if (auto it = m_CacheMap.find(key); it != m_CacheMap.end()) {
            m_Size -= SafeSizeOf(key, it->second->Value);
            previous = std::move(it->second->Value);
            Unlink(it);
        }
        ++m_PutCount;
        Append(key, value, size);
        if (previous) EntryRemoved(false, key, *previous, value);
        TrimToSize(m_MaxSize);
        return previous;
    }

    std::optional<TValue> Remove(const TKey& key) {
        if (detail::IsMissing(key)) throw ArgumentNullException("key");
        auto it = m_CacheMap.find(key);
        if (it == m_CacheMap.end()) return std::nullopt;
        m_Size -= SafeSizeOf(key, it->second->Value);
        TValue value = std::move(it->second->Value);
        Unlink(it);
        EntryRemoved(false, key, value, std::nullopt);
        return value;
    }

    void Resize(int32_t maxSize) {
        CheckMaxSize(maxSize);
        m_MaxSize = maxSize;
        TrimToSize(maxSize);
    }

    // Evicts least recently used entries until Size is at most maxSize.
    void TrimToSize(int32_t maxSize) {
        for (;;) {
            if (m_Size < 0 || (m_LruList.empty() && m_Size != 0))
                throw InvalidOperationException(detail::TypeName(typeid(*this)) +
                                                ".SizeOf() is reporting inconsistent results!");
            if (m_Size <= maxSize || m_LruList.empty()) return;
            auto it = m_CacheMap.find(m_LruList.front().Key);
            TKey key = m_LruList.front().Key;
            m_Size -= SafeSizeOf(key, m_LruList.front().Value);
            TValue value = std::move(m_LruList.front().Value);
            Unlink(it);
            ++m_EvictionCount;
            EntryRemoved(true, key, value, std::nullopt);
        }
    }

    void EviceAll() { TrimToSize(-1); }

    int32_t MaxSize() const { return m_MaxSize; }
    int64_t Size() const { return m_Size; }
    int32_t PutCount() const { return m_PutCount; }
    int32_t EvictionCount() const { return m_EvictionCount; }
    int32_t CreateCount() const { return m_CreateCount; }
    int32_t HitCount() const { return m_HitCount; }
    int32_t MissCount() const { return m_MissCount; }
    // Least recently used first.
    const std::list<Element>& LruList() const { return m_LruList; }

    std::string ToString() const {
        const int64_t lookups = int64_t{m_HitCount} + m_MissCount;
        const int64_t hitRate = lookups != 0 ? 100 * int64_t{m_HitCount} / lookups : 0;
        return "[LruCache: { PutCount = " + std::to_string(m_PutCount) +
               ", EvictionCount = " + std::to_string(m_EvictionCount) +
               ", CreateCount = " + std::to_string(m_CreateCount) + ", HitCount = " + std::to_string(m_HitCount) +
               ", MissCount = " + std::to_string(m_MissCount) + ", MaxSize = " + std::to_string(m_MaxSize) +
               ", Size = " + std::to_string(m_Size) + ", hitRate = " + std::to_string(hitRate) + " }]";
    }

protected:
    // The value for a key that is not cached; none leaves the cache unchanged.
    virtual std::optional<TValue> Create(const TKey&) { return std::nullopt; }
    // An entry's share of MaxSize; 0 is allowed, a negative size is refused.
    virtual int32_t SizeOf(const TKey&, const TValue&) { return 1; }
    // evicted is true when the entry left to make room; false when replaced (newValue set) or
    // removed.
    virtual void EntryRemoved(bool /*evicted*/, const TKey&, const TValue& /*oldValue*/,
                              const std::optional<TValue>& /*newValue*/) {}

private:
    using Node = typename std::list<Element>::iterator;
    using Map = std::unordered_map<TKey, Node, Hash, KeyEqual>;

    static void CheckMaxSize(int32_t maxSize) {
        if (maxSize <= 0) throw ArgumentException("maxSize <= 0", "maxSize");
    }

    int64_t SafeSizeOf(const TKey& key, const TValue& value) {
        const int32_t size = SizeOf(key, value);
        if (size < 0) throw InvalidOperationException("SizeOf result must > 0");
        return size;
    }

    void Append(const TKey& key, const TValue& value) { Append(key, value, SafeSizeOf(key, value)); }

    void Append(const TKey& key, const TValue& value, int64_t size) {
        m_LruList.push_back(Element{key, value});
        m_CacheMap.insert_or_assign(key, std::prev(m_LruList.end()));
        m_Size += size;
    }

    void Unlink(typename Map::iterator it) {
        Node node = it->second;
        m_CacheMap.erase(it);
        m_LruList.erase(node);
    }

    Map m_CacheMap;
    std::list<Element> m_LruList;
    int32_t m_MaxSize = 0;
    int64_t m_Size = 0;
    int32_t m_PutCount = 0;
    int32_t m_EvictionCount = 0;
    int32_t m_CreateCount = 0;
    int32_t m_HitCount = 0;
    int32_t m_MissCount = 0;
};

}  // namespace Velmo::Utilities
