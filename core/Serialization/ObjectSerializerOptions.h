// The settings of one object serializer, read by its type resolver and by every formatter that the
// resolver creates.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Serialization/TypeModule.h"

namespace Velmo::Serialization {

// Name prefixes. Copies share one list until one of them is changed, so that options copied into
// every context and serializer do not copy the default lists' strings each time.
class PrefixList {
public:
    PrefixList() = default;
    PrefixList(std::initializer_list<std::string> items) : PrefixList(std::vector<std::string>(items)) {}
    explicit PrefixList(std::vector<std::string> items)
        : m_Items(std::make_shared<const std::vector<std::string>>(std::move(items))) {}

    size_t size() const { return Items().size(); }
    // Changes this copy only.
    void push_back(std::string prefix);
    bool AnyStarts(std::string_view text) const;

    friend bool operator==(const PrefixList& a, const PrefixList& b) {
        return a.m_Items == b.m_Items || a.Items() == b.Items();
    }

private:
    const std::vector<std::string>& Items() const;
    std::shared_ptr<const std::vector<std::string>> m_Items;
};

struct ObjectSerializerOptions {
    // First capacity of the output buffer when the formatter knows no size.
    uint16_t InitBufferCapacity = 512;
    // Cap of the size an object formatter learns from earlier output.
    uint16_t MaxBufferCapacity = 0x8000;
    // Registered types whose namespace begins with one of these are not known types.
    PrefixList IgnoreNamespace = DefaultIgnoreNamespace();
    // Modules whose full name begins with one of these contribute no known types.
    PrefixList IgnoreAssembly = DefaultIgnoreAssembly();
    // The modules whose types are known, in this order; the core module brings the base types.
    std::vector<const TypeModule*> Modules = {&CoreModule()};
    // When set, the resolver and the object formatters report what they do.
    std::function<void(std::string_view)> DebugOutput;

    static PrefixList DefaultIgnoreNamespace();
    static PrefixList DefaultIgnoreAssembly();
};

}  // namespace Velmo::Serialization
