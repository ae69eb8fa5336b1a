#include "core/Utilities/Utility.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Velmo::Utilities {
namespace {

template <size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* md, std::span<const uint8_t> bytes) {
    std::array<uint8_t, N> out{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, md, nullptr) != 1 || size != N)
        throw std::runtime_error("Digest computation failed.");
    return out;
}

}  // namespace

std::array<uint8_t, 16> Utility::MD5Hash(std::span<const uint8_t> bytes) { return Digest<16>(EVP_md5(), bytes); }
std::array<uint8_t, 32> Utility::SHA256Hash(std::span<const uint8_t> bytes) { return Digest<32>(EVP_sha256(), bytes); }

}  // namespace Velmo::Utilities
