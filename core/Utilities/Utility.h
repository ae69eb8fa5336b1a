// Small shared operations: digests, hex text, key derivation, clamps, integer interpolation,
// data-size texts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Velmo::Utilities {

class Utility {
public:
    static std::array<uint8_t, 16> MD5Hash(std::span<const uint8_t> bytes);
    static std::array<uint8_t, 32> SHA256Hash(std::span<const uint8_t> bytes);
    static std::array<uint8_t, 16> MD5Hash(std::string_view text) {
        return MD5Hash(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

}  // namespace Velmo::Utilities
