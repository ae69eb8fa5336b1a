// The settings of one object serializer, read by its type resolver and by every formatter that the
// resolver creates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Serialization/TypeModule.h"

namespace Velmo::Serialization {

struct ObjectSerializerOptions {
    // First capacity of the output buffer when the formatter knows no size.
    uint16_t InitBufferCapacity = 512;
    // Cap of the size an object formatter learns from earlier output.
    uint16_t MaxBufferCapacity = 0x8000;
    // Registered types whose namespace begins with one of these are not known types.
    std::vector<std::string> IgnoreNamespace = DefaultIgnoreNamespace();
    // Modules whose full name begins with one of these contribute no known types.
    std::vector<std::string> IgnoreAssembly = DefaultIgnoreAssembly();
    // The modules whose types are known, in this order; the core module brings the base types.
    std::vector<const TypeModule*> Modules = {&CoreModule()};
    // When set, the resolver and the object formatters report what they do.
    std::function<void(std::string_view)> DebugOutput;

    static std::vector<std::string> DefaultIgnoreNamespace();
    static std::vector<std::string> DefaultIgnoreAssembly();
};

}  // namespace Velmo::Serialization
