// A 128-bit identifier. The bytes are kept in the system's byte-array order (first group and the
// two 16-bit groups little-endian, the last eight bytes as written), which is also the wire form.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo {

class Guid {
public:
    constexpr Guid() = default;
    constexpr explicit Guid(const std::array<uint8_t, 16>& bytes) : m_Bytes(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // A random (version 4) identifier from the operating system's random source.
    static Guid NewGuid();
    // Accepts the 32-hex-digit form with or without hyphens and braces; none on anything else.
    static std::optional<Guid> TryParse(std::string_view text);
    // Throws FormatException when the text is not an identifier.
    static Guid Parse(std::string_view text);

    constexpr const std::array<uint8_t, 16>& ToByteArray() const { return m_Bytes; }
    // Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string ToString() const;
    constexpr bool IsEmpty() const { return *this == Guid(); }

    constexpr bool operator==(const Guid&) const = default;
    // Orders by the byte-array form; only for use as a map key.
    constexpr auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> m_Bytes{};
};

struct GuidHash {
    size_t operator()(const Guid& g) const noexcept;
};

}  // namespace Velmo
