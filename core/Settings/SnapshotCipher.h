// The symmetric ciphers a snapshot can pass through when its context has a secret: Triple DES (the
// snapshot's default) and AES-256, both CBC with PKCS#7 padding, keyed by Utility::Secret2KV.
// A snapshot is enciphered as one whole message, which gives the same bytes as a cipher stream.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Utilities/Utility.h"

namespace Velmo::Settings {

class SnapshotCipher {
public:
    virtual ~SnapshotCipher() = default;
    // Key and block sizes in bits, for the key derivation.
    virtual Utilities::SymmetricAlgorithm Sizes() const = 0;
    virtual std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> plain) const = 0;
    // Throws Utilities::CryptographicException for data that is not whole blocks or whose padding
    // is wrong (as a wrong secret gives).
    virtual std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> data) const = 0;

    static std::unique_ptr<SnapshotCipher> TripleDES();
    static std::unique_ptr<SnapshotCipher> Aes256();
};

}  // namespace Velmo::Settings
