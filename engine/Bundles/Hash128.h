// A 128-bit content hash, written as 32 lower-case hexadecimal digits; the version key of a
// bundle in the manifest and in the bundle cache.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmo::Engine {

class Hash128 {
public:
    Hash128() = default;
    explicit Hash128(std::array<std::uint8_t, 16> bytes) : m_Bytes(bytes) {}

    // MD5 of the bytes.
    static Hash128 compute(std::span<const std::uint8_t> bytes);
    // Null unless the text is exactly 32 hexadecimal digits.
    static std::optional<Hash128> parse(std::string_view text);

    // The all-zero hash stands for "no such bundle".
    bool isValid() const;
    std::string toString() const;
    bool operator==(const Hash128&) const = default;

private:
    std::array<std::uint8_t, 16> m_Bytes{};
};

}  // namespace Velmo::Engine
