/*
 * Creates, parses, prints and hashes 128-bit identifiers. Text and stored bytes differ in order
 * within the first three groups, and one index table translates both ways because it is its own
 * inverse. New identifiers come from a replaceable process-wide source when one is set, otherwise
 * from OpenSSL's random generator.
 */
#include "core/System/Guid.h"

#include <openssl/rand.h>

#include <cstring>

#include "core/System/Errors.h"
#include "core/System/GuidSource.h"

namespace Velmo {
namespace {

// Text position of each byte-array index: the first three groups are reversed.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace {
std::function<Guid()>& Source() {
    // Built on first use, so it is ready even for a call made during static initialisation. Access
    // to the function object itself is not locked.
    static std::function<Guid()> source;
    return source;
}
}  // namespace

void SetNewGuidSource(std::function<Guid()> source) { Source() = std::move(source); }

Guid Guid::NewGuid() {
    // An identifier from a replacement source is returned as it is, without the version and
    // variant bits being set.
    if (const std::function<Guid()>& source = Source()) return source();
    std::array<uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw InvalidOperationException("No random source for a new Guid.");
    // Index 7 holds the high byte of the third group, which the text shows first: 0x3C becomes
    // 0x4C, so that group starts with 4.
    bytes[7] = static_cast<uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4 (high nibble of group 3)
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    // Braces are removed only around the hyphenated form, 36 characters plus 2.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    std::string digits;
    if (text.size() == 36) {
        for (size_t i = 0; i < text.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            // Rejects both a missing hyphen at these four places and a hyphen anywhere else, so
            // exactly 32 characters are left to decode.
            if (dash != (text[i] == '-')) return std::nullopt;
            if (!dash) digits.push_back(text[i]);
        }
    } else if (text.size() == 32) {
        digits.assign(text);
    } else {
        return std::nullopt;
    }
    uint8_t textBytes[16];
    for (int i = 0; i < 16; ++i) {
        int hi = HexValue(digits[2 * i]), lo = HexValue(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        textBytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    std::array<uint8_t, 16> bytes{};
    // Text starting "00112233" is stored as 33 22 11 00.
    for (int i = 0; i < 16; ++i) bytes[i] = textBytes[kTextOrder[i]];
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    auto g = TryParse(text);
    if (!g)
        throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    return *g;
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        uint8_t b = m_Bytes[kTextOrder[i]];
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

size_t GuidHash::operator()(const Guid& g) const noexcept {
    // Copying avoids unaligned reads. The multiplication keeps equal halves from cancelling to
    // zero, as a plain XOR would. The words use the machine's byte order, so hashes may differ
    // between platforms.
    uint64_t a, b;
    std::memcpy(&a, g.ToByteArray().data(), 8);
    std::memcpy(&b, g.ToByteArray().data() + 8, 8);
    return static_cast<size_t>(a ^ (b * 0x9E3779B97F4A7C15ULL));
}

}  // namespace Velmo
