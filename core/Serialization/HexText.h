// A type code as eight upper-case hex digits, the form every message and dump shows it in.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Velmo::Serialization {

inline std::string Hex8(uint32_t v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

}  // namespace Velmo::Serialization
