/*
 * Enciphers and deciphers whole messages in CBC mode through OpenSSL's EVP interface. Each factory
 * pairs an EVP cipher getter with its key and block sizes in one cipher class, whose Encrypt and
 * Decrypt both end in RunCbc with a different direction flag. Every run makes its own EVP context,
 * so a cipher object carries no state from one message to the next.
 */
#include "core/Settings/SnapshotCipher.h"

#include <openssl/evp.h>

#include "core/System/Errors.h"

namespace Velmo::Settings {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<uint8_t> RunCbc(const EVP_CIPHER* cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                            std::span<const uint8_t> input, bool encrypt) {
    // EVP takes bare pointers and reads as many bytes as the cipher needs, so a shorter span would
    // be read past its end.
    if (key.size() != static_cast<size_t>(EVP_CIPHER_key_length(cipher)) ||
        iv.size() != static_cast<size_t>(EVP_CIPHER_iv_length(cipher)))
        throw ArgumentException("Specified key or initialization vector is not a valid size for this algorithm.");
    size_t block = static_cast<size_t>(EVP_CIPHER_block_size(cipher));
    // An empty input passes this test, as 0 is a multiple of the block size; the final step then
    // rejects it with the same message.
    if (!encrypt && input.size() % block != 0)
        throw Utilities::CryptographicException("Padding is invalid and cannot be removed.");
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw Utilities::CryptographicException("The cipher could not be initialised.");
    // Padding adds at least one byte and at most a whole block: 16 bytes under AES become 32. The
    // extra block leaves room for that, and the resize at the end trims the buffer to what was
    // written.
    std::vector<uint8_t> out(input.size() + block);
    size_t written = 0, done = 0;
    // EVP counts in int: feed large inputs in pieces.
    while (done < input.size()) {
        // A piece of 1 << 30 bytes fits an int. The context carries the chaining over from one
        // update to the next, so the pieces still form one message.
        int piece = static_cast<int>(std::min<size_t>(input.size() - done, 1 << 30));
        int n = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &n, input.data() + done, piece) != 1)
            throw Utilities::CryptographicException("The cipher failed.");
        written += static_cast<size_t>(n);
        done += static_cast<size_t>(piece);
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        if (!encrypt) throw Utilities::CryptographicException("Padding is invalid and cannot be removed.");
        throw Utilities::CryptographicException("The cipher failed.");
    }
    out.resize(written + static_cast<size_t>(last));
    return out;
}

class CbcCipher final : public SnapshotCipher {
public:
    CbcCipher(const EVP_CIPHER* (*cipher)(), Utilities::SymmetricAlgorithm sizes) : m_Cipher(cipher), m_Sizes(sizes) {}
    Utilities::SymmetricAlgorithm Sizes() const override { return m_Sizes; }
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 std::span<const uint8_t> plain) const override {
        return RunCbc(m_Cipher(), key, iv, plain, true);
    }
    std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 std::span<const uint8_t> data) const override {
        return RunCbc(m_Cipher(), key, iv, data, false);
    }

private:
    const EVP_CIPHER* (*m_Cipher)();
    Utilities::SymmetricAlgorithm m_Sizes;
};

}  // namespace

std::unique_ptr<SnapshotCipher> SnapshotCipher::TripleDES() {
    return std::make_unique<CbcCipher>(&EVP_des_ede3_cbc, Utilities::SymmetricAlgorithm::TripleDES());
}

std::unique_ptr<SnapshotCipher> SnapshotCipher::Aes256() {
    return std::make_unique<CbcCipher>(&EVP_aes_256_cbc, Utilities::SymmetricAlgorithm::Aes256());
}

}  // namespace Velmo::Settings
