/*
 * Computes an MD5 digest through OpenSSL and converts hashes to and from hexadecimal, high digit
 * first both ways, so parsing the output of toString gives back an equal hash.
 */
#include "engine/Bundles/Hash128.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Velmo::Engine {

Hash128 Hash128::compute(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 16> out{};
    unsigned int len = 0;
    // EVP_Digest returns 1 on success; the length check makes sure that all 16 bytes were filled.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_md5(), nullptr) != 1 || len != out.size())
        throw std::runtime_error("Hash128: MD5 digest failed.");
    return Hash128(out);
}

std::optional<Hash128> Hash128::parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        // Upper-case digits are accepted too, although toString writes lower case, so compare
        // hashes rather than their texts.
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::array<std::uint8_t, 16> out{};
    for (std::size_t i = 0; i < 16; ++i) {
        const int hi = nibble(text[2 * i]);
        const int lo = nibble(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For example "7f" becomes 7 * 16 + 15 = 127.
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Hash128(out);
}

bool Hash128::isValid() const {
    for (auto b : m_Bytes)
        if (b != 0) return true;
    return false;
}

std::string Hash128::toString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(32);
    for (auto b : m_Bytes) {
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 0xF]);
    }
    return s;
}

}  // namespace Velmo::Engine
